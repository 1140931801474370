#include "app/help_explanation.h"

#include "sequencer/stop_messages.h"

namespace velmora::app {

std::string HelpExplanation(std::string_view help_html, std::string_view entry) {
  const std::string dt = "<dt>" + std::string(entry) + "</dt>";
  const std::size_t at = help_html.find(dt);
  if (at == std::string_view::npos) return {};
  std::size_t begin = help_html.find_first_not_of(" \t\r\n", at + dt.size());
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

std::string HelpEntryOf(std::string_view message) {
  if (sequencer::IsTimeOutMessage(message)) return std::string(message);
  if (const sequencer::StopMessage* known = sequencer::FindStopMessage(message)) {
    return sequencer::HelpText(*known);
  }
  return std::string(message);
}

}  // namespace velmora::app
