#pragma once
// help.html, the page of the screen's parts and every stop message, as built into the
// program: what the program says of a step quotes the page's own words.

#include <string_view>

namespace velmora::resources {

// The bytes of resources/documents/help.html (UTF-8).
std::string_view HelpDocument();

}  // namespace velmora::resources
