#include "sequencer/pat_words.h"

#include <cctype>

#include "state/secret_mask.h"

namespace velmora::sequencer {

std::string BoxText(platform::Desktop& desktop, platform::WindowHandle box) {
  std::string text;
  if (box == platform::kNoWindow) return text;
  for (platform::WindowHandle child : desktop.Children(box)) {
    if (desktop.GetClassName(child) != "Static") continue;
    const std::string caption = desktop.GetCaption(child);
    if (caption.empty()) continue;  // the box's icon
    if (!text.empty()) text += ' ';
    text += caption;
  }
  return text;
}

std::string PatWordsNote(std::string_view words) {
  if (words.empty()) return {};
  return "PATの表示：「" + std::string(words) + "」";
}

std::string ShownCaption(const platform::WindowFacts& facts, const state::Settings& settings) {
  // PAT's text boxes and the system's edit controls, whatever their letter case.
  std::string lower(facts.class_name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower.find("textbox") != std::string::npos || lower.find("edit") != std::string::npos) {
    return {};
  }
  return state::MaskSecrets(facts.caption, settings);
}

}  // namespace velmora::sequencer
