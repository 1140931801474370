#include "sequencer/traced_platform.h"

#include <cstdio>

#include "platform/window_messages.h"
#include "sequencer/pat_words.h"

namespace velmora::sequencer {
namespace {

std::string Hex(platform::WindowHandle window) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(window));
  return text;
}

std::string KeyName(std::uintptr_t key) {
  switch (key) {
    case platform::kVkTab:
      return "VK_TAB";
    case platform::kVkReturn:
      return "VK_RETURN";
    case platform::kVkLeft:
      return "VK_LEFT";
    case platform::kVkUp:
      return "VK_UP";
    case platform::kVkRight:
      return "VK_RIGHT";
    case platform::kVkDown:
      return "VK_DOWN";
    default:
      return "key " + std::to_string(key);
  }
}

std::string MessageName(unsigned message, std::uintptr_t wparam, const ActionTrail& trail) {
  switch (message) {
    case platform::kWmSetFocus:
      return "WM_SETFOCUS";
    case platform::kBmClick:
      return "BM_CLICK";
    case platform::kWmKeyDown:
      return "WM_KEYDOWN " + KeyName(wparam);
    case platform::kWmPaste:
      return "WM_PASTE " + (trail.clipboard.empty() ? std::string("(空)") : trail.clipboard);
    default: {
      char text[16];
      std::snprintf(text, sizeof text, "0x%04x", message);
      return text;
    }
  }
}

std::string Named(std::string_view class_name, std::optional<std::string_view> caption) {
  std::string text = class_name.empty() ? std::string("(どのクラスでも)") : std::string(class_name);
  if (caption) text += "「" + std::string(*caption) + "」";
  return text;
}

std::string FileName(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

std::string ClipboardLabel(std::string_view text, platform::ClipboardContent content,
                           std::string_view name) {
  if (!name.empty()) return std::string(name);
  if (content == platform::ClipboardContent::kPrivate) return "<private>";
  return "\"" + std::string(text) + "\"";
}

const TracedDesktop::Described& TracedDesktop::Describe(platform::WindowHandle window) {
  if (auto known = described_.find(window); known != described_.end()) return known->second;
  // A handle the system may give again to another window later: the cache stays small.
  if (described_.size() > 512) described_.clear();
  const std::optional<platform::WindowFacts> facts = real_.Facts(window);
  if (!facts) {
    static const Described gone{"(なくなったウインドウ)", ""};
    return gone;
  }
  std::string text =
      facts->class_name + "「" + ShownCaption(*facts, settings_) + "」 " + Hex(window);
  // The top-level window it belongs to, by its caption.
  std::optional<platform::WindowFacts> top = facts;
  for (int depth = 0; top && top->parent != platform::kNoWindow && depth < 16; ++depth) {
    top = real_.Facts(top->parent);
  }
  std::string top_caption =
      facts->parent == platform::kNoWindow ? ShownCaption(*facts, settings_) : std::string();
  if (top && top->parent == platform::kNoWindow && facts->parent != platform::kNoWindow) {
    top_caption = ShownCaption(*top, settings_);
    text += " in 「" + top_caption + "」";
  }
  return described_.emplace(window, Described{std::move(text), std::move(top_caption)})
      .first->second;
}

platform::WindowHandle TracedDesktop::FindTopLevel(std::string_view class_name,
                                                   std::string_view caption) {
  const platform::WindowHandle found = real_.FindTopLevel(class_name, caption);
  trail_.Record("find", Named(class_name, caption),
                found == platform::kNoWindow ? "なし" : Hex(found), found == platform::kNoWindow);
  return found;
}

platform::WindowHandle TracedDesktop::FindChild(platform::WindowHandle parent,
                                                platform::WindowHandle after,
                                                std::string_view class_name,
                                                std::optional<std::string_view> caption) {
  const platform::WindowHandle found = real_.FindChild(parent, after, class_name, caption);
  std::string target = Named(class_name, caption) + " in " + Hex(parent);
  if (after != platform::kNoWindow) target += " after " + Hex(after);
  trail_.Record("child", std::move(target), found == platform::kNoWindow ? "なし" : Hex(found),
                found == platform::kNoWindow);
  return found;
}

bool TracedDesktop::Move(platform::WindowHandle window, int left, int top, int width, int height,
                         bool repaint) {
  const bool moved = real_.Move(window, left, top, width, height, repaint);
  const Described& described = Describe(window);
  trail_.Record(
      "move", described.text,
      "(" + std::to_string(left) + "," + std::to_string(top) + ")" + (moved ? "" : " できません"),
      !moved, described.window);
  return moved;
}

bool TracedDesktop::BringToForeground(platform::WindowHandle window) {
  const bool done = real_.BringToForeground(window);
  const Described& described = Describe(window);
  trail_.Record("foreground", described.text, done ? "前面" : "前面にならず", false,
                described.window);
  return done;
}

std::optional<std::intptr_t> TracedDesktop::Send(platform::WindowHandle window, unsigned message,
                                                 std::uintptr_t wparam, std::intptr_t lparam) {
  const Described described = Describe(window);
  const std::string what = MessageName(message, wparam, trail_) + " → " + described.text;
  const std::optional<std::intptr_t> answer = real_.Send(window, message, wparam, lparam);
  trail_.Record("send", what, answer ? "応答あり" : "応答なし（PATが応答しません）", !answer,
                described.window);
  return answer;
}

bool TracedDesktop::Post(platform::WindowHandle window, unsigned message, std::uintptr_t wparam,
                         std::intptr_t lparam) {
  const bool posted = real_.Post(window, message, wparam, lparam);
  const Described& described = Describe(window);
  trail_.Record("post", MessageName(message, wparam, trail_) + " → " + described.text,
                posted ? "送信" : "ウインドウなし", !posted, described.window);
  return posted;
}

bool TracedClipboard::SetText(std::string_view utf8, platform::ClipboardContent content) {
  const std::string label = ClipboardLabel(utf8, content, trail_.TakeClipboardName());
  const bool set = real_.SetText(utf8, content);
  if (set) trail_.clipboard = label;
  trail_.Record("clipboard", label, set ? "セット" : "使えません（他のプログラムが使用中）", !set);
  return set;
}

bool TracedClipboard::Empty() {
  const bool emptied = real_.Empty();
  if (emptied) trail_.clipboard.clear();
  trail_.Record("clipboard", "空にする", emptied ? "済み" : "使えません（他のプログラムが使用中）",
                !emptied);
  return emptied;
}

bool TracedFiles::Exists(std::string_view path) {
  const bool there = real_.Exists(path);
  trail_.Record("exists", FileName(path), there ? "あり" : "なし", !there);
  return there;
}

platform::ReadResult TracedFiles::ReadPrefix(std::string_view path, std::size_t count) {
  platform::ReadResult read = real_.ReadPrefix(path, count);
  std::string outcome;
  switch (read.status) {
    case platform::ReadStatus::kOk:
      outcome = std::to_string(read.bytes.size()) + "バイト";
      break;
    case platform::ReadStatus::kMissing:
      outcome = "なし";
      break;
    case platform::ReadStatus::kCannotOpen:
      outcome = "開けません（" + read.error + "）";
      break;
  }
  trail_.Record("read", FileName(path), std::move(outcome),
                read.status != platform::ReadStatus::kOk);
  return read;
}

TracedPlatform::TracedPlatform(platform::Platform& real, const state::Settings& settings)
    : trail_(&real.clock),
      desktop_(real.desktop, trail_, settings),
      clipboard_(real.clipboard, trail_),
      files_(real.files, trail_),
      platform_{desktop_,  clipboard_,         real.shell,   real.profile,     files_,  real.clock,
                real.loop, real.message_boxes, real.secrets, real.environment, real.web} {}

}  // namespace velmora::sequencer
