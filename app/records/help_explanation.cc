#include "app/records/help_explanation.h"

namespace velmora::app {

std::string HelpExplanationAfter(std::string_view help_html, std::string_view dt_open) {
  if (dt_open.empty()) return {};
  const std::size_t at = help_html.find(dt_open);
  if (at == std::string_view::npos) return {};
  const std::size_t dt_end = help_html.find("</dt>", at);
  if (dt_end == std::string_view::npos) return {};
  std::size_t begin = help_html.find_first_not_of(" \t\r\n", dt_end + 5);
  if (begin == std::string_view::npos || help_html.substr(begin, 4) != "<dd>") return {};
  begin += 4;
  const std::size_t end = help_html.find("</dd>", begin);
  if (end == std::string_view::npos) return {};

  std::string text;
  const std::string_view html = help_html.substr(begin, end - begin);
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&amp;", '&'}};
  for (std::size_t i = 0; i < html.size();) {
    if (html[i] == '<') {
      const std::size_t close = html.find('>', i);
      if (close == std::string_view::npos) break;
      i = close + 1;
      continue;
    }
    bool decoded = false;
    for (const auto& [name, character] : kEntities) {
      if (html.substr(i, name.size()) == name) {
        text += character;
        i += name.size();
        decoded = true;
        break;
      }
    }
    if (!decoded) text += html[i++];
  }
  return text;
}

std::string HelpExplanation(std::string_view help_html, const state::Stop& stop) {
  if (stop.id == state::StopId::kTimeOut) {
    return HelpExplanationAfter(help_html, "<dt>" + stop.Text() + "</dt>");
  }
  return HelpExplanationAfter(help_html,
                              "<dt id=\"stop-" + std::string(state::StopName(stop.id)) + "\">");
}

std::string HelpEntryOf(const state::Stop& stop) {
  if (stop.id == state::StopId::kTimeOut) return stop.Text();
  return state::HelpText(stop.id);
}

}  // namespace velmora::app
