#include "app/records/stop_record.h"

#include <algorithm>
#include <cstdio>

#include "sequencer/pat_words.h"
#include "state/secret_mask.h"

namespace velmora::app {
namespace {

std::string Hex(platform::WindowHandle window) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(window));
  return text;
}

std::string HandlerOf(const StopFacts& facts, std::int32_t step) {
  for (const auto& [number, name] : facts.handlers) {
    if (number == step) return name;
  }
  return {};
}

std::string StepName(const StopFacts& facts, std::int32_t step) {
  const std::string handler = HandlerOf(facts, step);
  return "手順 " + std::to_string(step) + (handler.empty() ? "" : " (" + handler + ")");
}

std::string ActionLine(const sequencer::TrailEntry& entry) {
  std::string line = sequencer::TrailTime(entry.time);
  if (entry.repeats > 1) line += "～" + sequencer::TrailTime(entry.last_time);
  line += " [" + std::to_string(entry.step) + (entry.at_stop ? " 停止時" : "") + "] " +
          entry.action + " " + entry.target;
  if (!entry.outcome.empty()) line += " → " + entry.outcome;
  if (entry.waited_ms > 0) line += "、" + std::to_string(entry.waited_ms) + "ms待ち";
  if (entry.repeats > 1) line += " (" + std::to_string(entry.repeats) + "回)";
  return line;
}

std::string WindowLine(const StopFacts::Window& window, const state::Settings& settings) {
  const platform::WindowFacts& facts = window.facts;
  const platform::Rect& rect = facts.rect;
  char place[96];
  std::snprintf(place, sizeof place, " (%d,%d)-(%d,%d) %dx%d", rect.left, rect.top, rect.right,
                rect.bottom, rect.Width(), rect.Height());
  return std::string(static_cast<std::size_t>(window.depth) * 2, ' ') + facts.class_name + "「" +
         sequencer::ShownCaption(facts, settings) + "」 " + Hex(window.handle) + place +
         (facts.visible ? " 表示" : " 非表示") + (facts.enabled ? " 有効" : " 無効");
}

}  // namespace

std::string StopRecordText(const StopFacts& facts, const state::Settings& settings) {
  const auto from_pat = [&](std::string_view text) { return state::MaskSecrets(text, settings); };
  std::string text = "Velmora 停止の記録\n";
  text += "記録した時刻: " + facts.written_at + "\n";
  text += "プログラム: " + facts.program + "\n";
  text += "PATのディレクトリ: " + facts.pat_dir + "\n";
  text += "停止のメッセージ:\n  ";
  for (char c : facts.message) {
    text += c;
    if (c == '\n') text += "  ";
  }
  text += "\n\n■ 停止した手順\n" + StepName(facts, facts.step) + "\n";
  // Where PAT first stopped answering, when it did.
  for (const sequencer::TrailEntry& entry : facts.actions) {
    if (entry.action != "send" || !entry.failed) continue;
    text += "PATが応答しなくなったところ: " + StepName(facts, entry.step) + "、ウインドウ「" +
            entry.window + "」\n";
    break;
  }

  text += "待っていたもの（最後の試みで見つからなかったウインドウ・コントロール・ファイル）:\n";
  // The step's last try: what it looked for then and did not find.
  std::uint64_t last_call = 0;
  for (const sequencer::TrailEntry& entry : facts.actions) {
    if (entry.step == facts.step && !entry.at_stop) last_call = std::max(last_call, entry.call);
  }
  bool any = false;
  for (auto it = facts.actions.rbegin(); it != facts.actions.rend(); ++it) {
    if (it->step != facts.step || it->call != last_call || !it->failed || it->at_stop ||
        it->action == "send") {
      continue;
    }
    text += "  " + it->action + " " + it->target + " → " + it->outcome + "\n";
    any = true;
  }
  if (!any) text += "  （最後の操作に見当たりません）\n";

  text += "PATが応答しなかった操作:\n";
  any = false;
  for (const sequencer::TrailEntry& entry : facts.actions) {
    if (entry.action != "send" || !entry.failed) continue;
    text += "  " + StepName(facts, entry.step) + ": " + entry.target + " (" +
            sequencer::TrailTime(entry.time) +
            (entry.repeats > 1 ? ", " + std::to_string(entry.repeats) + "回" : "") + ")\n";
    any = true;
  }
  if (!any) text += "  （なし）\n";

  text += "\n■ PATの表示（この実行で答えたPATのメッセージボックス）\n";
  if (facts.pat_boxes.empty()) text += "（なし）\n";
  for (const state::PatBoxNote& box : facts.pat_boxes) {
    text += box.time + " 手順 " + std::to_string(box.step) + " 「" + from_pat(box.caption) +
            "」: " + from_pat(box.text) + "\n";
  }

  text += "\n■ PATのウインドウ（子ウインドウは作られた順）\n";
  if (facts.windows.empty()) text += "（PATのウインドウはありません）\n";
  for (const StopFacts::Window& window : facts.windows) {
    text += WindowLine(window, settings) + "\n";
  }

  text += "\n■ 最後の操作（古い順、最大" + std::to_string(sequencer::ActionTrail::kKept) +
          "件。[ ]は手順）\n";
  if (facts.actions.empty()) text += "（なし）\n";
  for (const sequencer::TrailEntry& entry : facts.actions) text += ActionLine(entry) + "\n";

  text += "\n■ PATのファイル（" + facts.pat_dir + "）\n";
  if (facts.files.empty()) text += "（PATのデータファイルはありません）\n";
  for (const StopFacts::File& file : facts.files) {
    text += file.name + "  " + std::to_string(file.size) + " bytes  " + file.modified + "  " +
            file.reading + "\n";
  }

  text += "\n■ 画面\n" + facts.screenshot + "\n";
  return text;
}

std::string StopRecordPath(std::string_view settings_file, const platform::LocalTime& at,
                           std::string_view extension) {
  std::string stem(settings_file);
  const std::size_t dot = stem.rfind('.');
  const std::size_t slash = stem.find_last_of("\\/");
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) stem.resize(dot);
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, "-stop-%04d%02d%02d-%02d%02d%02d", at.year, at.month, at.day,
                at.hour, at.minute, at.second);
  return stem + stamp + std::string(extension);
}

}  // namespace velmora::app
