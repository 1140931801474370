#pragma once
// The three web pages of the menus: the update page, the partner site's home page and
// the maker's home page. They are settings ("Web" section of the settings file) so that
// a move of the pages needs no new program; the defaults stand until the file names
// others.

#include <string>
#include <string_view>

#include "app/settings/settings_file.h"

namespace velmora::app {

namespace web_page_defaults {
inline constexpr std::string_view kUpdatePage =
    "https://www.orvane.example/people/Orvane/Velmora/update/update.html";
inline constexpr std::string_view kPartnerPage = "https://www.brevik.example/";
inline constexpr std::string_view kMakerPage =
    "https://www.orvane.example/people/Orvane/index.html";
}  // namespace web_page_defaults

struct WebPages {
  std::string update{web_page_defaults::kUpdatePage};
  std::string partner{web_page_defaults::kPartnerPage};
  std::string maker{web_page_defaults::kMakerPage};
};

// Whether `address` is a web address (http or https) that the shell may be asked to open.
bool IsWebAddress(std::string_view address);

// Reads the three addresses. A missing key, or a value that is no web address, gives the
// default: the shell opens whatever it is given, and a settings file must not be able to
// make a menu item start a program.
WebPages LoadWebPages(SettingsFile& file);

}  // namespace velmora::app
