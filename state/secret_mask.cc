#include "state/secret_mask.h"

#include <cstddef>
#include <vector>

namespace velmora::state {
namespace {

// One character of a UTF-8 text: where its bytes lie, and what it is compared as: a half-
// or full-width letter or digit as its ASCII form, anything else as its own bytes.
struct Unit {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string key;
  bool digit = false;
};

std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The full-width forms: ０-９ U+FF10-FF19, Ａ-Ｚ U+FF21-FF3A, ａ-ｚ U+FF41-FF5A.
char FullWidthAscii(unsigned char second, unsigned char third) {
  if (second == 0xBC && third >= 0x90 && third <= 0x99)
    return static_cast<char>('0' + third - 0x90);
  if (second == 0xBC && third >= 0xA1 && third <= 0xBA)
    return static_cast<char>('A' + third - 0xA1);
  if (second == 0xBD && third >= 0x81 && third <= 0x9A)
    return static_cast<char>('a' + third - 0x81);
  return 0;
}

std::vector<Unit> Units(std::string_view text) {
  std::vector<Unit> units;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t size = Utf8Length(lead);
    if (at + size > text.size()) size = text.size() - at;
    Unit unit{at, at + size, std::string(text.substr(at, size)), false};
    if (lead == 0xEF && size == 3) {
      if (const char ascii = FullWidthAscii(static_cast<unsigned char>(text[at + 1]),
                                            static_cast<unsigned char>(text[at + 2]))) {
        unit.key = std::string(1, ascii);
      }
    }
    unit.digit = unit.key.size() == 1 && unit.key[0] >= '0' && unit.key[0] <= '9';
    units.push_back(std::move(unit));
    at += size;
  }
  return units;
}

bool AllDigits(const std::vector<Unit>& units) {
  for (const Unit& unit : units) {
    if (!unit.digit) return false;
  }
  return !units.empty();
}

bool SameAt(const std::vector<Unit>& text, std::size_t at, const std::vector<Unit>& secret) {
  if (at + secret.size() > text.size()) return false;
  for (std::size_t i = 0; i < secret.size(); ++i) {
    if (text[at + i].key != secret[i].key) return false;
  }
  return true;
}

std::string Masked(std::string_view text, std::string_view secret, std::string_view name) {
  const std::vector<Unit> secret_units = Units(secret);
  if (secret_units.empty()) return std::string(text);
  const std::vector<Unit> units = Units(text);
  const bool whole_numbers = AllDigits(secret_units);
  std::string masked;
  std::size_t copied = 0;  // bytes of `text` already in `masked`
  std::size_t at = 0;
  while (at < units.size()) {
    std::size_t length = 0;
    if (whole_numbers) {
      if (units[at].digit) {
        std::size_t run = at;
        while (run < units.size() && units[run].digit) ++run;
        length = run - at;
        if (length != secret_units.size() || !SameAt(units, at, secret_units)) {
          at = run;  // a number that is not the secret, whole: nothing inside it is masked
          continue;
        }
      }
    } else if (SameAt(units, at, secret_units)) {
      length = secret_units.size();
    }
    if (length == 0) {
      ++at;
      continue;
    }
    masked.append(text.substr(copied, units[at].begin - copied));
    masked.append(name);
    copied = units[at + length - 1].end;
    at += length;
  }
  masked.append(text.substr(copied));
  return masked;
}

}  // namespace

std::string MaskSecrets(std::string_view text, const Settings& settings) {
  // The subscriber number first: it is the longer, and a PIN may be part of it.
  std::string masked = Masked(text, settings.pat_id, kMaskedSubscriberNumber);
  return Masked(masked, settings.pat_password, kMaskedPin);
}

}  // namespace velmora::state
