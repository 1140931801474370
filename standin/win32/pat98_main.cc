// Pat98.exe: the PAT stand-in with real windows. It plays the racing day of a scenario
// file — named by its first command-line argument, else by VELMORA_STANDIN_SCENARIO, else
// "standin.scn" in its working directory — and writes PAT's files into its working
// directory. Its time of day follows the demo clock (VELMORA_CLOCK) when that is set.
//
// With VELMORA_STANDIN_HANG set to a window's caption (for example "パドック"), the
// stand-in stops answering its messages for good once it has shown that window: a hung
// PAT, to rehearse what Velmora does then.
//
// "Pat98.exe --install [scenario]" only writes patwin.def for the scenario's subscriber
// into the working directory and ends, as installing PAT leaves that file behind before
// any program reads it.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/scoped_win.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_environment.h"
#include "platform/win32/win32_error.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/windows_api.h"
#include "standin/pat_directory.h"
#include "standin/pat_files.h"
#include "standin/pat_standin.h"
#include "standin/scenario_location.h"
#include "standin/scenario_parser.h"
#include "standin/win32/win32_pat_host.h"

namespace {

using velmora::platform::win32::ToUtf8;
using velmora::platform::win32::ToWide;

constexpr wchar_t kTitle[] = L"Pat98 (PAT stand-in)";
constexpr std::string_view kHangVariable = "VELMORA_STANDIN_HANG";
// Like PAT, one stand-in runs at a time: two would write the same files.
constexpr wchar_t kInstanceMutex[] = L"Local\\VelmoraPat98StandIn";

int Fail(const std::string& text) {
  std::fprintf(stderr, "Pat98: %s\n", text.c_str());
  std::fflush(stderr);
  MessageBoxW(nullptr, ToWide(text).c_str(), kTitle, MB_OK | MB_ICONERROR);
  return 1;
}

// The command line as the C runtime split it (a Unicode program has __wargv).
std::vector<std::string> Arguments() {
  std::vector<std::string> arguments;
  for (int i = 1; __wargv && i < __argc; ++i) arguments.push_back(ToUtf8(__wargv[i]));
  return arguments;
}

std::wstring CurrentDirectory() {
  DWORD size = GetCurrentDirectoryW(0, nullptr);
  std::wstring directory(size, L'\0');
  DWORD length = GetCurrentDirectoryW(size, directory.data());
  directory.resize(length);
  return directory;
}

// Closes the instance mutex at exit.
class InstanceLock {
 public:
  InstanceLock() : mutex_(CreateMutexW(nullptr, FALSE, kInstanceMutex)) {
    already_running_ = mutex_.valid() && GetLastError() == ERROR_ALREADY_EXISTS;
  }
  bool already_running() const { return already_running_; }

 private:
  velmora::platform::win32::ScopedHandle mutex_;
  bool already_running_ = false;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  InstanceLock lock;
  if (lock.already_running()) return 0;

  velmora::platform::win32::Win32Environment environment;
  std::vector<std::string> arguments = Arguments();
  const bool install = !arguments.empty() && arguments.front() == "--install";
  if (install) arguments.erase(arguments.begin());
  std::string path = velmora::standin::ChooseScenarioPath(
      arguments, environment.Get(velmora::standin::kScenarioVariable));
  velmora::standin::ScenarioParseResult parsed =
      velmora::standin::LoadScenarioFile(std::filesystem::path(ToWide(path)));
  if (!parsed.ok()) return Fail("シナリオを読めません (" + path + "): " + parsed.error);
  // PAT's files go to the working directory, through the platform's file system.
  velmora::platform::win32::Win32FileSystem files;
  const std::string directory = ToUtf8(CurrentDirectory());
  if (install) {
    velmora::standin::PatDirectory pat(files, directory);
    std::string error;
    if (!pat.Write(velmora::standin::kPatwinDefFileName,
                   velmora::standin::PatwinDefBytes(parsed.scenario->account.subscriber), error)) {
      return Fail("patwin.def を書けません: " + pat.PathOf(velmora::standin::kPatwinDefFileName));
    }
    return 0;
  }

  velmora::platform::win32::Win32Clock clock(environment);
  // A day whose post times would not rise once its relative times are resolved (one
  // started too late, running past midnight) cannot be played.
  const velmora::platform::LocalTime now = clock.Now();
  const std::string order = velmora::standin::PostTimeOrderError(
      *parsed.scenario, now.hour * 3600 + now.minute * 60 + now.second);
  if (!order.empty()) return Fail("シナリオを使えません (" + path + "): " + order);
  velmora::platform::win32::Win32Clipboard clipboard;
  velmora::standin::win32::Win32PatHost host(instance, clock);
  std::string error;
  if (!host.Initialize(error)) return Fail(error);
  host.HangWhenShown(environment.Get(kHangVariable).value_or(""));

  velmora::standin::PatStandIn standin(std::move(*parsed.scenario), host,
                                       {files, clock, clipboard, directory});
  host.Attach(&standin);
  standin.Start();

  MSG message;
  BOOL got;
  while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  host.Attach(nullptr);
  if (got < 0) return Fail(velmora::platform::win32::LastErrorText("GetMessageW"));
  return 0;
}
