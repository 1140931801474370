#pragma once
// A DLL of the system loaded only while it is needed, so that the program at rest does
// not carry the libraries it uses seldom (and those the system loads with them): crypt32
// only while the PIN is read or saved, shell32 and ole32 from the first document or
// program opened.
//
//   SystemLibrary crypt32(L"crypt32.dll");
//   auto* protect = crypt32.Function<decltype(CryptProtectData)>("CryptProtectData");
//   if (!protect) ... crypt32.error() ...

#include <string>

#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {

class SystemLibrary {
 public:
  enum class Lifetime {
    kWhileHeld,  // unloaded with this object
    kProcess,    // never unloaded: code it started (the shell's threads) may still run
  };
  // Loads `name` from the system directory only, never from the program's own or the
  // working directory.
  explicit SystemLibrary(const wchar_t* name, Lifetime lifetime = Lifetime::kWhileHeld);
  ~SystemLibrary();
  SystemLibrary(const SystemLibrary&) = delete;
  SystemLibrary& operator=(const SystemLibrary&) = delete;

  bool loaded() const { return module_ != nullptr; }
  // The library's function `name` as a pointer of type F*; nullptr (with the reason in
  // error()) when the library or the function is not there.
  template <typename F>
  F* Function(const char* name) {
    // Through the generic function pointer type, which any function pointer converts to.
    return reinterpret_cast<F*>(reinterpret_cast<void (*)()>(Address(name)));
  }
  // The system's reason for the last failure: "LoadLibraryExW: ..." or "GetProcAddress: ...".
  const std::string& error() const { return error_; }

 private:
  FARPROC Address(const char* name);

  HMODULE module_ = nullptr;
  Lifetime lifetime_;
  std::string error_;
};

}  // namespace velmora::platform::win32
