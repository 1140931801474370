#include "app/main_window/web_pages.h"

namespace velmora::app {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

std::string ReadAddress(SettingsFile& file, std::string_view key, std::string_view fallback) {
  std::string address = file.ReadText(settings_keys::kWeb, key, fallback);
  return IsWebAddress(address) ? address : std::string(fallback);
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (StartsWithIgnoringCase(address, scheme) && address.size() > scheme.size() &&
        address.find_first_of(" \t\"") == std::string_view::npos) {
      return true;
    }
  }
  return false;
}

WebPages LoadWebPages(SettingsFile& file) {
  namespace keys = settings_keys;
  namespace defaults = web_page_defaults;
  WebPages pages;
  pages.update = ReadAddress(file, keys::kUpdatePage, defaults::kUpdatePage);
  pages.partner = ReadAddress(file, keys::kPartnerPage, defaults::kPartnerPage);
  pages.maker = ReadAddress(file, keys::kMakerPage, defaults::kMakerPage);
  return pages;
}

}  // namespace velmora::app
