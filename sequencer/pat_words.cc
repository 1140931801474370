#include "sequencer/pat_words.h"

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

bool SpeaksOfCredentials(std::string_view words) {
  for (std::string_view word : {"暗証", "加入者", "パスワード", "ＩＤ", "ID"}) {
    if (words.find(word) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace velmora::sequencer
