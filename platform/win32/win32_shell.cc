#include "platform/win32/win32_shell.h"

#include <cstdint>
#include <string>

#include "platform/win32/wide_text.h"
#include "platform/win32/window_handle.h"
#include "platform/win32/windows_api.h"
// clang-format off
#include <objbase.h>
#include <shellapi.h>
// clang-format on

namespace velmora::platform::win32 {
namespace {

bool IsBareName(std::wstring_view file) {
  return file.find_first_of(L"\\/:") == std::wstring_view::npos;
}

bool IsDirectory(const std::wstring& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

Win32Shell::~Win32Shell() {
  if (!com_begun_) return;
  if (auto* end_com = ole32_->Function<decltype(CoUninitialize)>("CoUninitialize")) end_com();
}

bool Win32Shell::Load() {
  if (shell32_) return shell32_->loaded();
  // The shell may run extensions when it opens documents; they expect COM on this thread.
  ole32_ = std::make_unique<SystemLibrary>(L"ole32.dll", SystemLibrary::Lifetime::kProcess);
  if (auto* begin_com = ole32_->Function<decltype(CoInitializeEx)>("CoInitializeEx")) {
    com_begun_ = SUCCEEDED(begin_com(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
  }
  shell32_ = std::make_unique<SystemLibrary>(L"shell32.dll", SystemLibrary::Lifetime::kProcess);
  return shell32_->loaded();
}

int Win32Shell::Open(std::string_view file, std::string_view parameters, std::string_view directory,
                     WindowHandle owner, int show_mode) {
  std::wstring wide_file = ToWide(file);
  std::wstring wide_parameters = ToWide(parameters);
  std::wstring wide_directory = ToWide(directory);
  // A bare name is opened from the working directory only. The shell would also look
  // in our own directory, the system directories and PATH, and could start another
  // program of the same name than the one the user set up.
  if (!wide_directory.empty() && IsBareName(wide_file)) {
    if (!IsDirectory(wide_directory)) return SE_ERR_PNF;
    std::wstring full = wide_directory;
    if (full.back() != L'\\' && full.back() != L'/') full += L'\\';
    full += wide_file;
    if (GetFileAttributesW(full.c_str()) == INVALID_FILE_ATTRIBUTES) return SE_ERR_FNF;
    wide_file = std::move(full);
  }
  last_started_ = kNoProcess;
  auto* execute =
      Load() ? shell32_->Function<decltype(ShellExecuteExW)>("ShellExecuteExW") : nullptr;
  if (!execute) return SE_ERR_DLLNOTFOUND;
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  // The process handle is kept: a run that starts PAT may have to end that PAT again.
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.hwnd = ToHwnd(owner);
  info.lpVerb = L"open";
  info.lpFile = wide_file.c_str();
  info.lpParameters = parameters.empty() ? nullptr : wide_parameters.c_str();
  info.lpDirectory = directory.empty() ? nullptr : wide_directory.c_str();
  info.nShow = show_mode;
  execute(&info);
  if (info.hProcess) {
    ScopedHandle process(info.hProcess);
    const DWORD id = GetProcessId(process.get());
    if (id != 0) {
      last_started_ = id;
      started_[id] = std::move(process);
    }
  }
  // The result is a code dressed as a handle; above 32 means success.
  return static_cast<int>(reinterpret_cast<std::intptr_t>(info.hInstApp));
}

bool Win32Shell::Running(ProcessId process) {
  auto it = started_.find(process);
  if (it == started_.end()) return false;
  if (WaitForSingleObject(it->second.get(), 0) == WAIT_TIMEOUT) return true;
  // Ended: its id may be given to another process from now on.
  started_.erase(it);
  return false;
}

bool Win32Shell::End(ProcessId process) {
  auto it = started_.find(process);
  if (it == started_.end()) return false;
  if (WaitForSingleObject(it->second.get(), 0) == WAIT_TIMEOUT) {
    TerminateProcess(it->second.get(), 1);
    // Ending is asynchronous; a moment is enough for a process that is not stuck in the
    // kernel.
    if (WaitForSingleObject(it->second.get(), 2000) == WAIT_TIMEOUT) return false;
  }
  started_.erase(it);
  return true;
}

}  // namespace velmora::platform::win32
