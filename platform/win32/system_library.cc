#include "platform/win32/system_library.h"

#include "platform/win32/win32_error.h"

namespace velmora::platform::win32 {

SystemLibrary::SystemLibrary(const wchar_t* name, Lifetime lifetime)
    : module_(LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)), lifetime_(lifetime) {
  if (!module_) error_ = LastErrorText("LoadLibraryExW");
}

SystemLibrary::~SystemLibrary() {
  if (module_ && lifetime_ == Lifetime::kWhileHeld) FreeLibrary(module_);
}

FARPROC SystemLibrary::Address(const char* name) {
  if (!module_) return nullptr;
  FARPROC address = GetProcAddress(module_, name);
  if (!address) error_ = LastErrorText("GetProcAddress") + " " + name;
  return address;
}

}  // namespace velmora::platform::win32
