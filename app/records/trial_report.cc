#include "app/records/trial_report.h"

#include <cstdio>

#include "app/records/help_explanation.h"
#include "state/secret_mask.h"

namespace velmora::app {
namespace {

constexpr std::string_view kProgramLine = "PAT のプログラム: ";
constexpr std::string_view kNoDifference = "結果: 違いはありませんでした。";
constexpr std::string_view kTitle = "Velmora PAT試走（購入しない）の報告";

std::string Indent(std::string_view text) {
  std::string out = "    ";
  for (char c : text) {
    out += c;
    if (c == '\n') out += "    ";
  }
  return out;
}

// What to check, in help.html's words, for a step that differed.
std::string WhatToCheck(const sequencer::TrialStepRecord& step, std::string_view help_html) {
  const std::optional<state::Stop> stop =
      step.timed_out ? std::optional<state::Stop>(state::TimeOut(step.day_step)) : step.day_stop;
  if (!stop) return {};
  const std::string entry = HelpEntryOf(*stop);
  const std::string explanation = HelpExplanation(help_html, *stop);
  std::string text;
  if (!explanation.empty()) text += "確かめること: " + explanation + "\n";
  text += "（一日の自動実行なら「" + entry +
          "」で止まるところです。画面説明 help.html に同じ説明があります）";
  return text;
}

std::string StepText(const sequencer::TrialStepRecord& step, std::string_view help_html,
                     const state::Settings& settings) {
  std::string text = step.difference.empty() ? "[OK] " : "[違い] ";
  text += step.title;
  if (step.title != "PAT の起動") text += "（一日の手順 " + std::to_string(step.day_step) + "）";
  text += "\n";
  for (const sequencer::TrialLook& look : step.looks) {
    text +=
        Indent("探したもの: " + look.what + " → " + (look.found ? "ありました" : "ありません")) +
        "\n";
  }
  for (const std::string& done : step.done) {
    // What it did holds PAT's words where it answered a box.
    text += Indent("したこと: " + state::MaskSecrets(done, settings)) + "\n";
  }
  if (!step.pat_words.empty()) {
    text += Indent("PAT の表示: 「" + state::MaskSecrets(step.pat_words, settings) + "」") + "\n";
  }
  if (!step.difference.empty()) {
    // An error's own text may quote what it read from PAT.
    text += Indent("違い: " + state::MaskSecrets(step.difference, settings)) + "\n";
    const std::string check = WhatToCheck(step, help_html);
    if (!check.empty()) text += Indent(check) + "\n";
  }
  return text;
}

std::string TicketText(const sequencer::TrialTicket& ticket) {
  std::string text = ticket.course + " " + std::to_string(ticket.race) + "レース " +
                     std::string(state::BetTypeWords(ticket.bet_type)) + " ";
  text += ticket.horse > 0 ? std::to_string(ticket.horse) + "番" : "馬番なし";
  char units[8];
  std::snprintf(units, sizeof units, "%03d", ticket.units);
  text += " 掛け金 " + std::to_string(ticket.stake_yen) + "円（口数 " + units + "）";
  if (!ticket.why.empty()) text += "\n" + ticket.why;
  return text;
}

}  // namespace

int TrialDifferences(const TrialReportFacts& facts) {
  int count = 0;
  for (const sequencer::TrialStepRecord& step : facts.record.steps) {
    if (!step.difference.empty()) ++count;
  }
  for (const TrialFile& file : facts.files) {
    if (file.needed && !file.readable) ++count;
  }
  return count;
}

std::string TrialReportText(const TrialReportFacts& facts, std::string_view help_html,
                            const state::Settings& settings) {
  const int differences = TrialDifferences(facts);
  std::string text = std::string(kTitle) + "\n";
  text += "記録した時刻: " + facts.written_at + "\n";
  text += "プログラム: " + facts.program + "\n";
  text += "PAT のフォルダー: " + facts.pat_dir + "\n";
  text +=
      std::string(kProgramLine) + facts.pat_program + "（" +
      (facts.pat_program_stamp.empty() ? std::string("見つかりません") : facts.pat_program_stamp) +
      "）\n";
  text += differences == 0 ? std::string(kNoDifference)
                           : "結果: 違いが " + std::to_string(differences) + " 件ありました。";
  text += "\n購入はしていません（「投  票」「通常投票」と投票の通信の「ＯＫ」は押しません）。\n";

  text += "\n■ 手順（一日の自動実行が通る順。時刻は待ちません）\n";
  for (const sequencer::TrialStepRecord& step : facts.record.steps) {
    text += StepText(step, help_html, settings);
  }
  if (!facts.record.ticket) {
    text += "（ここで PAT の操作をやめました。この先の手順は確かめていません）\n";
  }

  text += "\n■ 入力した馬券（投票はしていません）\n";
  if (facts.record.ticket) {
    text += TicketText(*facts.record.ticket) + "\n";
    text += "「Ｃ」で口数を消し、投票の画面は開いたままにしました。\n";
  } else {
    text += "（入力していません）\n";
  }
  text +=
      "投票金額確認「投票金額確認」（金額の欄、「通常投票」）、投票の「通信」、投票結果「投票結果」"
      "は、「投  票」を押したあとにしか出ないため、試走では確かめません。\n";

  text += "\n■ PAT のファイル（" + facts.pat_dir + "。一日の自動実行が読むもの）\n";
  if (facts.files.empty()) text += "（読むファイルが分かりませんでした）\n";
  for (const TrialFile& file : facts.files) {
    const bool ok = file.readable || !file.needed;
    text += std::string(ok ? "[OK] " : "[違い] ") + file.name + "（" + file.what + "）";
    if (file.exists) {
      text += "  " + std::to_string(file.size) + " bytes  " + file.modified;
    }
    text += "  " + state::MaskSecrets(file.reading, settings) + "\n";
  }

  text +=
      "\nPAT はログインしたまま、投票の画面も開いたままです。「AUTO実行」はログイン画面から"
      "始めるため、その前に PAT を終了してください。\n";
  return text;
}

std::string TrialReportPath(std::string_view settings_file, const platform::LocalTime& at) {
  std::string stem(settings_file);
  const std::size_t dot = stem.rfind('.');
  const std::size_t slash = stem.find_last_of("\\/");
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) stem.resize(dot);
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, "-trial-%04d%02d%02d-%02d%02d%02d.txt", at.year, at.month,
                at.day, at.hour, at.minute, at.second);
  return stem + stamp;
}

bool IsTrialReportName(std::string_view name) {
  return name.starts_with("Velmora-trial-") && name.ends_with(".txt");
}

bool TrialPassedFor(std::string_view report, std::string_view pat_program,
                    std::string_view pat_program_stamp) {
  if (pat_program_stamp.empty() || !report.starts_with(kTitle)) return false;
  const std::string line = "\n" + std::string(kProgramLine) + std::string(pat_program) + "（" +
                           std::string(pat_program_stamp) + "）\n";
  const std::size_t at = report.find(line);
  if (at == std::string_view::npos) return false;
  return report.substr(at + line.size()).starts_with(kNoDifference);
}

std::string TrialEndMessage(int differences, std::string_view report_path) {
  return "PAT試走が終わりました。購入はしていません。\n違い: " + std::to_string(differences) +
         "件\n報告: " + std::string(report_path);
}

}  // namespace velmora::app
