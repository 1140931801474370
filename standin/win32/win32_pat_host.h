#pragma once
// The stand-in's host in Pat98.exe: real Win32 windows of PAT's classes, one per node of a
// screen, created in node order (so that FindWindowEx sees the controls in PAT's order),
// their messages — sent or posted, from Velmora or from a person's mouse and keyboard —
// routed to PatStandIn, painted by pat_screen_painter. Delays run on timers of a hidden
// window.

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/win32/scoped_win.h"
#include "platform/win32/windows_api.h"
#include "standin/pat_standin.h"
#include "standin/standin_host.h"

namespace velmora::standin::win32 {

class Win32PatHost : public StandInHost {
 public:
  // `clock`: the stand-in's clock, which AtClockTime follows.
  Win32PatHost(HINSTANCE instance, platform::Clock& clock);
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
  void After(int delay_ms, std::function<void()> action) override;
  void AtClockTime(int seconds, std::function<void()> action) override;
  void Quit() override;

  // The last failure (window creation, timers), for diagnostics.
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

  HINSTANCE instance_;
  platform::Clock& clock_;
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
