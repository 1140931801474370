#include "platform/win32/win32_secret_store.h"

#include <algorithm>
#include <vector>

// clang-format off
#include "platform/win32/windows_api.h"
#include <wincrypt.h>
#include <dpapi.h>
// clang-format on

#include "platform/win32/system_library.h"
#include "platform/win32/wide_text.h"

namespace velmora::platform::win32 {
namespace {

// Frees what DPAPI hands back.
class LocalBlob {
 public:
  LocalBlob() = default;
  ~LocalBlob() {
    if (blob.pbData) {
      SecureZeroMemory(blob.pbData, blob.cbData);
      LocalFree(blob.pbData);
    }
  }
  LocalBlob(const LocalBlob&) = delete;
  LocalBlob& operator=(const LocalBlob&) = delete;
  DATA_BLOB blob{0, nullptr};
};

}  // namespace

std::optional<std::string> Win32SecretStore::Protect(std::string_view plain) {
  // crypt32, and what the system loads with it, stays loaded only while the PIN is saved.
  SystemLibrary crypt32(L"crypt32.dll");
  auto* protect = crypt32.Function<decltype(CryptProtectData)>("CryptProtectData");
  auto* to_text = crypt32.Function<decltype(CryptBinaryToStringW)>("CryptBinaryToStringW");
  if (!protect || !to_text) return std::nullopt;
  // Never a null pointer, not even for an empty secret: the system refuses one.
  std::vector<BYTE> bytes(plain.size() + 1, 0);
  std::copy(plain.begin(), plain.end(), bytes.begin());
  DATA_BLOB in{static_cast<DWORD>(plain.size()), bytes.data()};
  LocalBlob out;
  if (!protect(&in, L"Velmora", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out.blob)) {
    SecureZeroMemory(bytes.data(), bytes.size());
    return std::nullopt;
  }
  SecureZeroMemory(bytes.data(), bytes.size());
  DWORD length = 0;
  const DWORD flags = CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF;
  if (!to_text(out.blob.pbData, out.blob.cbData, flags, nullptr, &length)) return std::nullopt;
  std::wstring text(length, L'\0');
  if (!to_text(out.blob.pbData, out.blob.cbData, flags, text.data(), &length)) {
    return std::nullopt;
  }
  text.resize(length);
  return ToUtf8(text);
}

std::optional<std::string> Win32SecretStore::Unprotect(std::string_view blob) {
  std::wstring text = ToWide(blob);
  if (text.empty()) return std::nullopt;
  // crypt32, and what the system loads with it, stays loaded only while the PIN is read.
  SystemLibrary crypt32(L"crypt32.dll");
  auto* to_binary = crypt32.Function<decltype(CryptStringToBinaryW)>("CryptStringToBinaryW");
  auto* unprotect = crypt32.Function<decltype(CryptUnprotectData)>("CryptUnprotectData");
  if (!to_binary || !unprotect) return std::nullopt;
  DWORD length = 0;
  if (!to_binary(text.c_str(), static_cast<DWORD>(text.size()), CRYPT_STRING_BASE64, nullptr,
                 &length, nullptr, nullptr)) {
    return std::nullopt;
  }
  std::vector<BYTE> bytes(length);
  if (!to_binary(text.c_str(), static_cast<DWORD>(text.size()), CRYPT_STRING_BASE64, bytes.data(),
                 &length, nullptr, nullptr)) {
    return std::nullopt;
  }
  DATA_BLOB in{length, bytes.data()};
  LocalBlob out;
  if (!unprotect(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out.blob)) {
    return std::nullopt;
  }
  return std::string(reinterpret_cast<const char*>(out.blob.pbData), out.blob.cbData);
}

}  // namespace velmora::platform::win32
