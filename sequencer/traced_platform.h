#pragma once
// The platform as the sequencer and its phases see it: the real one, with every action on
// PAT's windows, the clipboard and PAT's files noted in the run's ActionTrail on the way.
// The subscriber number and the PIN are noted by name only; of PAT's windows the trail
// keeps the captions masked and never the text of a box typed into.

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/platform.h"
#include "sequencer/action_trail.h"
#include "state/program_state.h"

namespace velmora::sequencer {

class TracedDesktop final : public platform::Desktop {
 public:
  TracedDesktop(platform::Desktop& real, ActionTrail& trail, const state::Settings& settings)
      : real_(real), trail_(trail), settings_(settings) {}

  platform::WindowHandle FindTopLevel(std::string_view class_name,
                                      std::string_view caption) override;
  platform::WindowHandle FindChild(platform::WindowHandle parent, platform::WindowHandle after,
                                   std::string_view class_name,
                                   std::optional<std::string_view> caption) override;
  std::optional<platform::Rect> GetRect(platform::WindowHandle window) override {
    return real_.GetRect(window);
  }
  bool Move(platform::WindowHandle window, int left, int top, int width, int height,
            bool repaint) override;
  bool BringToForeground(platform::WindowHandle window) override;
  std::optional<std::intptr_t> Send(platform::WindowHandle window, unsigned message,
                                    std::uintptr_t wparam, std::intptr_t lparam) override;
  bool Post(platform::WindowHandle window, unsigned message, std::uintptr_t wparam,
            std::intptr_t lparam) override;
  bool IsWindow(platform::WindowHandle window) override { return real_.IsWindow(window); }
  std::string GetCaption(platform::WindowHandle window) override {
    return real_.GetCaption(window);
  }
  std::string GetClassName(platform::WindowHandle window) override {
    return real_.GetClassName(window);
  }
  std::vector<platform::WindowHandle> TopLevelWindows() override { return real_.TopLevelWindows(); }
  std::vector<platform::WindowHandle> Children(platform::WindowHandle parent) override {
    return real_.Children(parent);
  }
  std::optional<platform::WindowFacts> Facts(platform::WindowHandle window) override {
    return real_.Facts(window);
  }
  std::string ScreenPicture() override { return real_.ScreenPicture(); }

 private:
  struct Described {
    std::string text;    // "ThunderRT6TextBox「」 0x10024 in 「JRA PAT  for  Win 98/95」"
    std::string window;  // the top-level window's caption
  };
  // What `window` is, read without a message to it.
  const Described& Describe(platform::WindowHandle window);

  platform::Desktop& real_;
  ActionTrail& trail_;
  const state::Settings& settings_;
  // Descriptions by window, made once: most actions go to a few windows again and again.
  std::unordered_map<platform::WindowHandle, Described> described_;
};

class TracedClipboard final : public platform::Clipboard {
 public:
  TracedClipboard(platform::Clipboard& real, ActionTrail& trail) : real_(real), trail_(trail) {}
  bool SetText(std::string_view utf8, platform::ClipboardContent content) override;
  bool Empty() override;
  std::optional<std::string> GetText() override { return real_.GetText(); }

 private:
  platform::Clipboard& real_;
  ActionTrail& trail_;
};

class TracedFiles final : public platform::FileSystem {
 public:
  TracedFiles(platform::FileSystem& real, ActionTrail& trail) : real_(real), trail_(trail) {}
  bool Exists(std::string_view path) override;
  platform::ReadResult ReadPrefix(std::string_view path, std::size_t count) override;
  std::vector<platform::DirectoryEntry> List(std::string_view pattern) override {
    return real_.List(pattern);
  }
  std::optional<std::uint32_t> Attributes(std::string_view path) override {
    return real_.Attributes(path);
  }
  bool SetCurrentDirectory(std::string_view path) override {
    return real_.SetCurrentDirectory(path);
  }
  std::string ProgramPath() override { return real_.ProgramPath(); }
  bool WriteWholeFile(std::string_view path, std::string_view bytes, std::string& error) override {
    return real_.WriteWholeFile(path, bytes, error);
  }
  bool CreateDirectories(std::string_view path, std::string& error) override {
    return real_.CreateDirectories(path, error);
  }
  platform::VersionStrings ProgramVersionStrings(std::string_view path) override {
    return real_.ProgramVersionStrings(path);
  }
  std::optional<platform::LocalTime> WrittenAt(std::string_view path) override {
    return real_.WrittenAt(path);
  }
  bool SetWrittenAt(std::string_view path, const platform::LocalTime& time,
                    std::string& error) override {
    return real_.SetWrittenAt(path, time, error);
  }

 private:
  platform::FileSystem& real_;
  ActionTrail& trail_;
};

// The real platform with the desktop, the clipboard and the files traced.
class TracedPlatform {
 public:
  TracedPlatform(platform::Platform& real, const state::Settings& settings);
  TracedPlatform(const TracedPlatform&) = delete;
  TracedPlatform& operator=(const TracedPlatform&) = delete;

  platform::Platform& platform() { return platform_; }
  ActionTrail& trail() { return trail_; }

 private:
  ActionTrail trail_;
  TracedDesktop desktop_;
  TracedClipboard clipboard_;
  TracedFiles files_;
  platform::Platform platform_;
};

// What a paste of `text` shows in the trail: by the `name` its paster gave it ("<PIN>"),
// else private text as "<private>" and ordinary text quoted. The text is never compared
// with a secret: a secret is named by the one who pastes it.
std::string ClipboardLabel(std::string_view text, platform::ClipboardContent content,
                           std::string_view name);

}  // namespace velmora::sequencer
