// Velmora.exe: the program on the real Windows desktop.

#include <exception>

#include "app/velmora_main.h"
#include "platform/win32/resource_log.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_form_host.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/windows_api.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace velmora::platform::win32;
  int exit_code = 1;
  try {
    Win32FormHost host;
    Win32Platform platform(&host);
    auto resource_log = ResourceLog::FromEnvironment(platform.platform().environment);
    exit_code = velmora::app::VelmoraMain(platform.platform(), host);
  } catch (const std::exception& error) {
    // Only a failure to make the windows gets here; the handlers report their own.
    MessageBoxW(nullptr, ToWide(error.what()).c_str(), L"Velmora", MB_OK | MB_ICONERROR);
  }
  return exit_code;
}
