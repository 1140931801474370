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
  auto* execute = Load() ? shell32_->Function<decltype(ShellExecuteW)>("ShellExecuteW") : nullptr;
  if (!execute) return SE_ERR_DLLNOTFOUND;
  HINSTANCE result = execute(ToHwnd(owner), L"open", wide_file.c_str(),
                             parameters.empty() ? nullptr : wide_parameters.c_str(),
                             directory.empty() ? nullptr : wide_directory.c_str(), show_mode);
  // The result is a code dressed as a handle; above 32 means success.
  return static_cast<int>(reinterpret_cast<std::intptr_t>(result));
}

}  // namespace velmora::platform::win32
