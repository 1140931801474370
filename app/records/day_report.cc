#include "app/records/day_report.h"

#include <algorithm>
#include <cstdio>

#include "patdata/course_codes.h"
#include "state/run_table.h"
#include "state/secret_mask.h"

namespace velmora::app {
namespace {

using Kind = state::JournalEntry::Kind;

std::string Escaped(std::string_view text) {
  std::string html;
  for (char c : text) {
    switch (c) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '"':
        html += "&quot;";
        break;
      default:
        html += c;
    }
  }
  return html;
}

// A CSV field: quoted when it holds a separator, a quote or a line end.
std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string OddsText(std::int32_t tenths) {
  if (tenths < 0) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "%d.%d", tenths / 10, tenths % 10);
  return text;
}

std::string PostTimeText(std::string_view hhmm) {
  if (hhmm.size() != 4) return std::string(hhmm);
  return std::string(hhmm.substr(0, 2)) + ":" + std::string(hhmm.substr(2, 2));
}

std::string RuleText(std::int32_t buy_method) {
  return buy_method == 1 ? "指定追い上げ" : "人気追い上げ";
}

// Why the horse was chosen, or why none was.
std::string LookText(const state::JournalEntry& look) {
  if (look.horse == 0) {
    return "見送り" + (look.reason.empty() ? std::string() : "（" + look.reason + "）");
  }
  std::string text = std::to_string(look.horse) + "番を選択（" + RuleText(look.buy_method);
  if (look.popularity_rank > 0) text += "、" + std::to_string(look.popularity_rank) + "番人気";
  text += "、単勝オッズ " + OddsText(look.odds_tenths) + "）";
  return text;
}

std::string ReturnText(const std::optional<std::int32_t>& return_yen) {
  return return_yen ? state::YenText(*return_yen) : "不明（複勝の払戻金はPATで確認してください）";
}

// What the user must know of a ticket still to be proved or judged. One of an earlier life
// of the program is not followed by this one (its ladder started again): PAT must tell.
std::string OpenTicketText(state::TicketStage stage, bool this_life) {
  switch (stage) {
    case state::TicketStage::kSent:
      return "購入されたか確かめられていません。PATの投票履歴を確認してください";
    case state::TicketStage::kSold:
      return this_life ? "購入済み、結果はまだ確認していません（次の実行で確認します）"
                       : "購入済み、Velmora を起動し直したため結果は確かめません。PATで確認して"
                         "ください";
    case state::TicketStage::kMismatch:
      return "指定した内容と異なる馬券が購入されました。PATの投票履歴を確認してください";
    default:
      return "購入されていません";
  }
}

std::string RunEndText(const state::RunNote& run) {
  if (!run.ended) return "記録がここで途切れています（プログラムが終了しました）";
  if (run.by_user) return "停止ボタンで停止しました";
  return run.message.empty() ? "終了しました" : run.message;
}

std::string EndText(const state::DayJournal& journal, const std::vector<state::RunNote>& runs) {
  if (journal.running()) return "実行中";
  if (runs.empty()) return "本日はまだ自動実行していません";
  return RunEndText(runs.back());
}

// Every run of the day: how it started and how it ended.
std::string RunsHtml(const std::vector<state::RunNote>& runs) {
  if (runs.empty()) return {};
  std::string html =
      "<h2>実行</h2>\n<table id=\"runs\">\n"
      "<tr><th>開始</th><th>始め方</th><th>終了</th><th>終わり方</th></tr>\n";
  for (const state::RunNote& run : runs) {
    html += "<tr><td>" + Escaped(run.started_at) + "</td><td>" +
            (run.resumed_from.empty() ? std::string("AUTO実行") : std::string("自動再開")) +
            "</td><td>" + Escaped(run.ended_at) + "</td><td>" + Escaped(RunEndText(run)) +
            "</td></tr>\n";
  }
  return html + "</table>\n";
}

// PAT's boxes the runs answered (PAT's words masked), the runs started again by the
// program and why, and the records of the stops, linked: they lie beside the report.
std::string PatWordsAndStopsHtml(const state::DayJournal& journal,
                                 const std::vector<state::RunNote>& runs,
                                 const state::Settings& account) {
  std::string html;
  std::string boxes;
  for (const state::JournalEntry& box : journal.entries()) {
    if (box.kind != Kind::kPatBox) continue;
    boxes += "<tr><td>" + Escaped(box.time) + "</td><td class=\"n\">" + std::to_string(box.step) +
             "</td><td>" +
             Escaped("「" + state::MaskSecrets(box.caption, account) + "」 " +
                     state::MaskSecrets(box.text, account)) +
             "</td></tr>\n";
  }
  if (!boxes.empty()) {
    html +=
        "<h2>PATの表示</h2>\n<table id=\"pat-boxes\">\n"
        "<tr><th>時刻</th><th>手順</th><th>表示</th></tr>\n" +
        boxes + "</table>\n";
  }
  std::string resumes;
  int resumed = 0;
  for (const state::RunNote& run : runs) {
    if (run.resumed_from.empty()) continue;
    resumes += "<tr><td>" + Escaped(run.started_at) + "</td><td class=\"n\">" +
               std::to_string(++resumed) + "</td><td>" + Escaped(run.resumed_from) + "</td></tr>\n";
  }
  if (!resumes.empty()) {
    html +=
        "<h2>自動再開</h2>\n<table id=\"resumes\">\n"
        "<tr><th>時刻</th><th>回</th><th>理由（停止したときの表示）</th></tr>\n" +
        resumes + "</table>\n";
  }
  const std::vector<std::string> records = journal.StopRecords();
  if (!records.empty()) {
    html += "<h2>停止の記録</h2>\n<ul id=\"stop-records\">\n";
    for (const std::string& record : records) {
      html += "<li><a href=\"" + Escaped(record) + "\">" + Escaped(record) + "</a></li>\n";
    }
    html += "</ul>\n";
  }
  return html;
}

// The tickets whose outcome PAT must still tell: sent and not proved, sold and not judged,
// or not what was keyed. A life of the program that ended left them so.
std::string OpenTicketsHtml(const state::DayJournal& journal) {
  std::string items;
  for (const state::JournalTicket& ticket : journal.Tickets()) {
    if (ticket.stage != state::TicketStage::kSent && ticket.stage != state::TicketStage::kSold &&
        ticket.stage != state::TicketStage::kMismatch) {
      continue;
    }
    items += "<li>" +
             state::TicketWords(ticket.race.race, ticket.bet_type, ticket.horse, ticket.stake_yen) +
             "（" + std::to_string(ticket.ladder_step.number()) + "段目）：" +
             OpenTicketText(ticket.stage, ticket.this_life) + "</li>\n";
  }
  if (items.empty()) return {};
  return "<h2>未確定の馬券</h2>\n<ul id=\"open-tickets\">\n" + items + "</ul>\n";
}

// The journal's file, and what could not be read of it or written to it.
std::string JournalHtml(const state::DayJournal& journal, const DayReportContext& context) {
  std::string html = "<h2>本日の記録</h2>\n<p id=\"journal\">" + Escaped(context.journal_file);
  if (journal.problems().empty() && journal.write_error().empty()) {
    return html + "（このレポートはこのファイルから作られます）</p>\n";
  }
  html += "</p>\n<ul id=\"journal-problems\">\n";
  for (const std::string& problem : journal.problems()) {
    html += "<li>読めなかったところ：" + Escaped(problem) + "</li>\n";
  }
  if (!journal.write_error().empty()) {
    html += "<li>書き込めなかった記録があります：" + Escaped(journal.write_error()) + "</li>\n";
  }
  return html + "</ul>\n";
}

}  // namespace

JournalTotals TotalsOf(const state::DayJournal& journal) {
  JournalTotals totals;
  int losing = 0;
  for (const state::JournalEntry& entry : journal.entries()) {
    if (entry.kind == Kind::kTicket) {
      ++totals.tickets;
      totals.invested_yen += entry.stake_yen;
      totals.deepest_step = std::max(totals.deepest_step, entry.ladder_step.number());
    } else if (entry.kind == Kind::kResult) {
      totals.returned_yen += entry.return_yen.value_or(0);
      if (!entry.return_yen) ++totals.returns_not_known;
      if (entry.hit) {
        ++totals.hits;
        losing = 0;
      } else {
        totals.longest_losing_run = std::max(totals.longest_losing_run, ++losing);
      }
    }
  }
  return totals;
}

std::string LadderPath(const state::DayJournal& journal) {
  std::string path;
  for (const state::JournalEntry& entry : journal.entries()) {
    if (entry.kind != Kind::kTicket) continue;
    if (!path.empty()) path += "→";
    path += std::to_string(entry.ladder_step.number());
  }
  return path;
}

std::string MeetingText(const state::ProgramState& state) {
  const state::ChosenMeeting& meeting = state.meeting;
  if (meeting.kaisai_kai <= 0) return "";
  char text[64];
  std::snprintf(text, sizeof text, " 第%02d回%02d日", static_cast<int>(meeting.kaisai_kai),
                static_cast<int>(meeting.kaisai_nichi));
  return std::string(patdata::CourseName(meeting.keibajou_code)) + text;
}

DayReportContext ReportContextOf(const state::ProgramState& state) {
  namespace index = state::run_index;
  DayReportContext context;
  context.meeting = MeetingText(state);
  context.bet_kind = state.run[index::kBetKind];
  context.buy_method = state.run[index::kBuyMethod];
  context.popularity_rank = state.run[index::kPopularityRank];
  context.min_odds = state.run[index::kMinOdds];
  for (int step = 1; step <= state::kLadderSteps; ++step) {
    context.stakes[static_cast<std::size_t>(step - 1)] = state.run.ChaseStake(step);
  }
  context.account = state.settings;
  return context;
}

std::string DayReportHtml(const state::DayJournal& journal, const DayReportContext& context) {
  const JournalTotals totals = TotalsOf(journal);
  const std::vector<state::RunNote> runs = journal.Runs();
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>Velmora 本日のレポート</title>\n<style>\n"
      "body{font-family:sans-serif;margin:2em}table{border-collapse:collapse}"
      "td,th{border:1px solid #999;padding:2px 8px}td.n{text-align:right}"
      ".hit{background:#fde9a9}.miss{color:#555}.unknown{background:#f8d0d0}\n</style>\n</"
      "head>\n<body>\n"
      "<h1>Velmora 本日のレポート</h1>\n";
  html += "<p>開始 " + Escaped(runs.empty() ? std::string() : runs.front().started_at) +
          " ／ 終了 " + Escaped(runs.empty() ? std::string() : runs.back().ended_at) +
          (context.meeting.empty() ? "" : " ／ " + Escaped(context.meeting)) + "</p>\n";
  html += "<p>買い方: " + RuleText(context.buy_method) + "、" +
          std::string(state::BetTypeWords(state::BetTypeOfSetting(context.bet_kind)));
  if (context.buy_method != 1) {
    html += "、" + std::to_string(context.popularity_rank + 1) + "番人気、最低オッズ " +
            OddsText(context.min_odds);
  }
  html += "</p>\n<p>掛け金の段: ";
  for (std::size_t i = 0; i < context.stakes.size(); ++i) {
    html += (i ? " / " : "") + std::to_string(context.stakes[i]);
  }
  html += "</p>\n";

  html += "<h2>集計</h2>\n<table>\n";
  html += "<tr><th>投資</th><td class=\"n\" id=\"invested\">" +
          state::YenText(totals.invested_yen) + "</td></tr>\n";
  html += "<tr><th>回収</th><td class=\"n\" id=\"returned\">" +
          state::YenText(totals.returned_yen) +
          (totals.returns_not_known > 0
               ? "（ほかに払戻金不明の的中 " + std::to_string(totals.returns_not_known) + "件）"
               : "") +
          "</td></tr>\n";
  html += "<tr><th>収支</th><td class=\"n\" id=\"profit\">" + state::YenText(totals.profit_yen()) +
          "</td></tr>\n";
  html += "<tr><th>購入 / 的中</th><td class=\"n\">" + std::to_string(totals.tickets) + " / " +
          std::to_string(totals.hits) + "</td></tr>\n";
  html += "<tr><th>最長連敗</th><td class=\"n\">" + std::to_string(totals.longest_losing_run) +
          "</td></tr>\n";
  html += "<tr><th>最深の段</th><td class=\"n\">" + std::to_string(totals.deepest_step) +
          "</td></tr>\n";
  html += "<tr><th>段の推移</th><td>" + LadderPath(journal) + "</td></tr>\n</table>\n";

  html += RunsHtml(runs);
  html += "<h2>経過</h2>\n<table>\n<tr><th>時刻</th><th>レース</th><th>内容</th></tr>\n";
  for (const state::JournalEntry& entry : journal.entries()) {
    std::string what;
    std::string row_class;
    switch (entry.kind) {
      case Kind::kProgramStarted:
      case Kind::kRunStarted:
      case Kind::kRunEnded:
      case Kind::kTicketMoved:
      case Kind::kPatBox:
      case Kind::kStopRecord:
        continue;
      case Kind::kRaceLooked:
        what = "発走 " + PostTimeText(entry.post_time) + "：" + LookText(entry);
        break;
      case Kind::kTicket:
        what = "購入 " +
               state::TicketWords(entry.race, entry.bet_type, entry.horse, entry.stake_yen) + "（" +
               std::to_string(entry.ladder_step.number()) + "段目）";
        break;
      case Kind::kResult:
        row_class = entry.hit ? "hit" : "miss";
        what = std::string(entry.hit ? "的中" : "不的中") + " 払戻 " +
               ReturnText(entry.return_yen) + "（次は" +
               std::to_string(entry.ladder_step_after.number()) + "段目）";
        break;
      case Kind::kPassedOver:
        what = "見送り：" + entry.reason;
        break;
      case Kind::kTicketUnknown:
        row_class = "unknown";
        what = "未確認 " +
               state::TicketWords(entry.race, entry.bet_type, entry.horse, entry.stake_yen) + "（" +
               std::to_string(entry.ladder_step.number()) +
               "段目）：PATの投票履歴で購入を確かめられません";
        break;
    }
    html += "<tr" + (row_class.empty() ? "" : " class=\"" + row_class + "\"") + "><td>" +
            Escaped(entry.time) + "</td><td class=\"n\">" + std::to_string(entry.race) +
            "R</td><td>" + Escaped(what) + "</td></tr>\n";
  }
  html += "</table>\n";
  html += OpenTicketsHtml(journal);
  if (!context.notifications.empty()) {
    html += "<h2>通知</h2>\n<ul id=\"notifications\">\n";
    for (const std::string& note : context.notifications)
      html += "<li>" + Escaped(note) + "</li>\n";
    html += "</ul>\n";
  }
  html += "<h2>終了</h2>\n<p id=\"end\">" + Escaped(EndText(journal, runs)) + "</p>\n";
  html += PatWordsAndStopsHtml(journal, runs, context.account);
  html += JournalHtml(journal, context);
  html += "</body>\n</html>\n";
  return html;
}

std::string DayTicketsCsv(const state::DayJournal& journal) {
  std::string csv = "\xEF\xBB\xBF時刻,レース,式別,馬番,段,掛け金,結果,払戻\r\n";
  // Each ticket with the result that followed it for the same race.
  const std::vector<state::JournalEntry>& entries = journal.entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const state::JournalEntry& ticket = entries[i];
    if (ticket.kind != Kind::kTicket) continue;
    std::string outcome = "未確定";
    std::optional<std::int32_t> returned = 0;
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      const state::JournalEntry& later = entries[j];
      if (later.kind == Kind::kResult && later.race == ticket.race) {
        outcome = later.hit ? "的中" : "不的中";
        returned = later.return_yen;
        break;
      }
    }
    csv += CsvField(ticket.time) + "," + std::to_string(ticket.race) + "," +
           std::string(state::BetTypeWords(ticket.bet_type)) + "," + std::to_string(ticket.horse) +
           "," + std::to_string(ticket.ladder_step.number()) + "," +
           std::to_string(ticket.stake_yen) + "," + outcome + "," +
           (returned ? std::to_string(*returned) : std::string("不明")) + "\r\n";
  }
  return csv;
}

namespace {

std::string WithoutSetExtension(std::string_view settings_file) {
  std::string stem(settings_file);
  const std::size_t dot = stem.rfind('.');
  const std::size_t slash = stem.find_last_of("\\/");
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) stem.resize(dot);
  return stem;
}

}  // namespace

std::string DayReportPath(std::string_view settings_file) {
  return WithoutSetExtension(settings_file) + "-report.html";
}

std::string DayTicketsPath(std::string_view settings_file) {
  return WithoutSetExtension(settings_file) + "-tickets.csv";
}

std::string DayJournalPath(std::string_view settings_file, std::int32_t date) {
  return WithoutSetExtension(settings_file) + "-journal-" + std::to_string(date) + ".txt";
}

}  // namespace velmora::app
