#include "app/pin_protection.h"

#include <array>
#include <cstdint>

namespace velmora::app {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const std::uint32_t n = (static_cast<unsigned char>(bytes[i]) << 16) |
                            (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                            static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::array<int, 256> value;
  value.fill(-1);
  for (int k = 0; k < 64; ++k) value[static_cast<unsigned char>(kAlphabet[k])] = k;
  std::string out;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    std::uint32_t n = 0;
    int padding = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      const char c = text[i + j];
      if (c == '=' && i + 4 == text.size() && j >= 2) {
        ++padding;
        n <<= 6;
        continue;
      }
      if (padding > 0 || value[static_cast<unsigned char>(c)] < 0) return std::nullopt;
      n = (n << 6) | static_cast<std::uint32_t>(value[static_cast<unsigned char>(c)]);
    }
    out += static_cast<char>((n >> 16) & 0xFF);
    if (padding < 2) out += static_cast<char>((n >> 8) & 0xFF);
    if (padding < 1) out += static_cast<char>(n & 0xFF);
  }
  return out;
}

}  // namespace

std::optional<std::string> ProtectPin(platform::SecretStore& secrets, std::string_view pin) {
  const std::optional<std::string> blob = secrets.Protect(pin);
  if (!blob) return std::nullopt;
  return std::string(kProtectedPinPrefix) + Base64Encode(*blob);
}

std::string RecoverPin(platform::SecretStore& secrets, std::string_view stored) {
  if (!stored.starts_with(kProtectedPinPrefix)) return std::string(stored);
  const std::optional<std::string> blob = Base64Decode(stored.substr(kProtectedPinPrefix.size()));
  if (!blob) return {};
  return secrets.Unprotect(*blob).value_or(std::string());
}

}  // namespace velmora::app
