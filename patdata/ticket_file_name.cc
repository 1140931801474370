#include "patdata/ticket_file_name.h"

#include <array>

#include "patdata/pat_paths.h"
#include "patdata/text_field.h"
#include "platform/text_codec.h"

namespace velmora::patdata {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD: a byte that did not decode
constexpr std::string_view kRefusedCharacters = "\\/:<>\"|?*";

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Windows opens these as devices in every directory, whatever extension follows.
bool IsDeviceName(std::string_view name) {
  std::string_view base = name.substr(0, name.find('.'));
  while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  std::string upper;
  for (char c : base) upper += AsciiUpper(c);
  static constexpr std::array<std::string_view, 4> kFixed = {"CON", "PRN", "AUX", "NUL"};
  for (std::string_view device : kFixed) {
    if (upper == device) return true;
  }
  return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
         upper[3] >= '0' && upper[3] <= '9';
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    if (static_cast<unsigned char>(c) < 32) return false;
  }
  if (name.find_first_of(kRefusedCharacters) != std::string_view::npos) return false;
  // "." and ".." name directories, and Windows drops the dots that end a name.
  if (name.find("..") != std::string_view::npos) return false;
  if (name.find_first_not_of('.') == std::string_view::npos) return false;
  if (name.find(kReplacement) != std::string_view::npos) return false;
  return !IsDeviceName(name);
}

std::optional<std::string> TicketFilePath(std::string_view pat_dir, std::string_view raw_name) {
  const std::string name = platform::Cp932ToUtf8(TrimControls(raw_name));
  if (!IsPlainFileName(name)) return std::nullopt;
  return PatFilePath(pat_dir, name + std::string(kTicketFileExtension));
}

}  // namespace velmora::patdata
