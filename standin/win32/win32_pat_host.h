#pragma once
// The stand-in's host in Pat98.exe: real Win32 windows of PAT's classes, one per node of a
// screen, created in node order (so that FindWindowEx sees the controls in PAT's order),
// their messages — sent or posted, from Velmora or from a person's mouse and keyboard —
// routed to PatStandIn, painted plainly with Japanese text. Delays run on timers of a
// hidden window; files go to the working directory (PAT's directory).

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/win32/scoped_win.h"
#include "platform/win32/windows_api.h"
#include "standin/pat_standin.h"
#include "standin/standin_host.h"

namespace velmora::standin::win32 {

class Win32PatHost : public StandInHost {
 public:
  Win32PatHost(HINSTANCE instance, platform::Clock& clock, platform::Clipboard& clipboard,
               std::wstring directory);
  ~Win32PatHost() override;
  Win32PatHost(const Win32PatHost&) = delete;
  Win32PatHost& operator=(const Win32PatHost&) = delete;

  // Registers PAT's window classes and makes the host's hidden window. On failure,
  // `error` names the function and the system's reason.
  bool Initialize(std::string& error);
  void Attach(PatStandIn* standin) { standin_ = standin; }
  // Once the screen captioned `caption` has been shown, the host stops answering for
  // good: its one thread waits on nothing, as a PAT stuck on its line would, with the
  // window up for Velmora to find. For rehearsing a hung PAT; empty: never.
  void HangWhenShown(std::string caption) { hang_caption_ = std::move(caption); }

  void Show(const Screen& screen) override;
  void Close(const Screen& screen) override;
  void Refresh(const Screen& screen) override;
  platform::LocalTime Now() override;
  void After(int delay_ms, std::function<void()> action) override;
  std::optional<std::string> ClipboardText() override;
  bool WriteFile(std::string_view name, std::span<const std::uint8_t> bytes) override;
  std::optional<std::string> ReadFile(std::string_view name) override;
  std::optional<std::uintmax_t> FileSize(std::string_view name) override;
  std::filesystem::path PathOf(std::string_view name) override;
  void Quit() override;

  // The last failure (file writes, window creation), for diagnostics.
  const std::string& last_error() const { return last_error_; }

 private:
  struct Slot {
    ScreenId screen = 0;
    int node = 0;
  };

  static LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK ButtonProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  LRESULT OnControlMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnButtonMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  bool OnDialogMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void RunPending(UINT_PTR id);

  HWND CreateRoot(const Screen& screen);
  HWND CreateChild(const Screen& screen, int index, HWND parent);
  void Paint(HWND window, const Screen& screen, int index);
  const Slot* SlotOf(HWND window) const;
  const Screen* ScreenOf(ScreenId id) const;
  std::wstring WidePathOf(std::string_view name) const;

  HINSTANCE instance_;
  platform::Clock& clock_;
  platform::Clipboard& clipboard_;
  std::wstring directory_;
  PatStandIn* standin_ = nullptr;
  HWND host_window_ = nullptr;
  platform::win32::ScopedFont font_;
  platform::win32::ScopedFont bold_font_;
  WNDPROC button_proc_ = nullptr;
  std::map<ScreenId, std::vector<HWND>> windows_;
  std::map<ScreenId, const Screen*> screens_;
  std::unordered_map<HWND, Slot> slots_;
  std::map<UINT_PTR, std::function<void()>> pending_;
  UINT_PTR next_pending_ = 1;
  std::string last_error_;
  std::string hang_caption_;
};

}  // namespace velmora::standin::win32
