#include <iconv.h>

#include <cerrno>

#include "platform/text_codec.h"

namespace velmora::platform {
namespace {

// One conversion descriptor per direction and thread, opened once: opening one costs
// far more than converting a name.
class Descriptor {
 public:
  Descriptor(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Descriptor() {
    if (ok()) iconv_close(cd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

// Converts with iconv, replacing what cannot be converted by `replacement` and going on.
std::string Convert(const Descriptor& descriptor, const char* from, std::string_view input,
                    std::string_view replacement, std::size_t skip_on_error) {
  if (!descriptor.ok()) return std::string(replacement);
  iconv_t cd = descriptor.get();
  std::string output;
  char buffer[256];
  char* in = const_cast<char*>(input.data());
  std::size_t in_left = input.size();
  while (in_left > 0) {
    char* out = buffer;
    std::size_t out_left = sizeof buffer;
    std::size_t result = iconv(cd, &in, &in_left, &out, &out_left);
    output.append(buffer, out - buffer);
    if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
      output.append(replacement);
      std::size_t skip = errno == EINVAL ? in_left : std::min(in_left, skip_on_error);
      if (errno == EILSEQ && from == std::string_view("UTF-8")) {
        // Skip one whole UTF-8 sequence.
        skip = 1;
        while (skip < in_left && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) ++skip;
      }
      in += skip;
      in_left -= skip;
    }
  }
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  return output;
}

}  // namespace

std::string Cp932ToUtf8(std::span<const std::uint8_t> bytes) {
  thread_local const Descriptor to_utf8("UTF-8", "CP932");
  return Convert(to_utf8, "CP932",
                 std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                 "\xEF\xBF\xBD", 1);
}

std::string Utf8ToCp932(std::string_view utf8) {
  thread_local const Descriptor to_cp932("CP932", "UTF-8");
  return Convert(to_cp932, "UTF-8", utf8, "?", 1);
}

}  // namespace velmora::platform
