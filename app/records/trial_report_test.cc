// The trial's report from its facts: each step and file as found, what to check in
// help.html's words, PAT's words masked, the differences counted; and the record of a
// passed trial that PAT接続チェック looks for.
#include "app/records/trial_report.h"

#include <gtest/gtest.h>

#include "resources/help_document.h"
#include "sequencer/login_phase.h"
#include "sequencer/step_numbers.h"

namespace velmora::app {
namespace {

const state::Settings kSettings{"73519046", "8147", "C:\\Pat98"};

TrialReportFacts Passed() {
  TrialReportFacts facts;
  facts.written_at = "2026-04-12 09:40:00";
  facts.program = "Velmora Ver1.0d";
  facts.pat_dir = "C:\\Pat98";
  facts.pat_program = "C:\\Pat98\\Pat98.Exe";
  facts.pat_program_stamp = "1234567 bytes, 2026-02-01 10:00:00";
  sequencer::TrialStepRecord login{sequencer::step::kInputIDPW, "ログイン"};
  login.looks = {{"ウインドウ ThunderRT6FormDC「JRA PAT  for  Win 98/95」（ログイン）", true}};
  login.done = {"加入者番号の欄に <subscriber number> を貼り付けました。"};
  facts.record.steps = {login};
  facts.record.ticket =
      sequencer::TrialTicket{"阪神", 1, state::BetType::kWin, 2, 100, 1, "指定追い上げ型：2番"};
  TrialFile meeting("Uy-A.jra", "開催情報");
  meeting.exists = true;
  meeting.size = 652;
  meeting.modified = "2026-04-12 09:35:01";
  meeting.reading = "meeting, 652 bytes: read (the program reads 652)";
  meeting.readable = true;
  TrialFile log("Lg-File.jra", "投票履歴");
  log.reading = "ありません";
  log.needed = false;
  facts.files = {meeting, log};
  return facts;
}

TEST(TrialReportTest, AReportWithoutADifference) {
  const TrialReportFacts facts = Passed();
  EXPECT_EQ(TrialDifferences(facts), 0);  // a missing log is noted, not a difference
  const std::string text = TrialReportText(facts, resources::HelpDocument(), kSettings);
  for (const char* part : {
           "PAT のプログラム: C:\\Pat98\\Pat98.Exe（1234567 bytes, 2026-02-01 10:00:00）\n"
           "結果: 違いはありませんでした。",
           "[OK] ログイン（一日の手順 0）\n",
           "    探したもの: ウインドウ ThunderRT6FormDC「JRA PAT  for  Win 98/95」（ログイン） → "
           "ありました\n",
           "    したこと: 加入者番号の欄に <subscriber number> を貼り付けました。\n",
           "阪神 1レース 単勝 2番 掛け金 100円（口数 001）\n指定追い上げ型：2番\n",
           "[OK] Uy-A.jra（開催情報）  652 bytes  2026-04-12 09:35:01  meeting, 652 bytes",
           "[OK] Lg-File.jra（投票履歴）  ありません",
       }) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n---\n" << text;
  }
  EXPECT_EQ(text.find("[違い]"), std::string::npos);
}

TEST(TrialReportTest, DifferencesSayWhatToCheckInHelpsWordsAndPatsWordsAreMasked) {
  TrialReportFacts facts = Passed();
  // Timed out at the vote window, PAT's box quoting the number in full width, a file
  // whose summary holds the PIN as a whole number, and a needed file missing.
  sequencer::TrialStepRecord vote{sequencer::step::kTouhyouGet, "馬券の入力（投票はしません）"};
  vote.looks = {{"MSFlexGridWndClass（枠「馬番／枠番」の中）", false}};
  vote.timed_out = true;
  vote.difference = "この手順の待ち時間のうちに見つかりませんでした：MSFlexGridWndClass";
  vote.pat_words = "加入者番号 ７３５１９０４６ を確認しました。";
  sequencer::TrialStepRecord refused{sequencer::step::kData1Get, "問い合わせ"};
  refused.difference = "ログインの後、PAT がエラーを出しました。";
  refused.day_stop = state::Stop(state::StopId::kLoginRefused);
  facts.record.steps.push_back(refused);
  facts.record.steps.push_back(vote);
  facts.record.ticket.reset();
  facts.files[0].reading = "meeting: note 8147 and 81470";
  TrialFile card("De-961.jra", "1レースの出馬表");
  card.reading = "ありません";
  facts.files.push_back(card);
  EXPECT_EQ(TrialDifferences(facts), 3);

  const std::string text = TrialReportText(facts, resources::HelpDocument(), kSettings);
  for (const char* part : {
           "結果: 違いが 3 件ありました。",
           "[違い] 馬券の入力（投票はしません）（一日の手順 21）\n",
           "    探したもの: MSFlexGridWndClass（枠「馬番／枠番」の中） → ありません\n",
           "    確かめること: 手順 21。投票の画面「投票」（場名、レース、式別、馬番、口数、「投  "
           "票」"
           "）が来ませんでした。\n",
           "「ウインドウ間通信異常(エラーコードNo.0021)」で止まるところです",
           "    PAT の表示: 「加入者番号 <subscriber number> を確認しました。」\n",
           "    確かめること: ログインの後、PAT がエラーを出しました",
           "meeting: note <PIN> and 81470",
           "[違い] De-961.jra（1レースの出馬表）  ありません",
           "（ここで PAT の操作をやめました。この先の手順は確かめていません）",
           "（入力していません）",
       }) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n---\n" << text;
  }
  EXPECT_EQ(text.find("73519046"), std::string::npos);
  EXPECT_EQ(text.find("７３５１９０４６"), std::string::npos);
}

TEST(TrialReportTest, APassedTrialIsKnownByItsReportForTheProgramAsItIs) {
  const TrialReportFacts passed = Passed();
  const std::string report = TrialReportText(passed, resources::HelpDocument(), kSettings);
  TrialReportFacts differing = Passed();
  differing.files[0].readable = false;
  const std::string failed = TrialReportText(differing, resources::HelpDocument(), kSettings);
  const struct {
    const char* what;
    const std::string& report;
    const char* program;
    const char* stamp;
    bool passed;
  } cases[] = {
      {"the same program", report, "C:\\Pat98\\Pat98.Exe", "1234567 bytes, 2026-02-01 10:00:00",
       true},
      {"the program changed since", report, "C:\\Pat98\\Pat98.Exe",
       "1234999 bytes, 2026-05-01 10:00:00", false},
      {"another PAT", report, "D:\\PAT\\Pat98.Exe", "1234567 bytes, 2026-02-01 10:00:00", false},
      {"no program now", report, "C:\\Pat98\\Pat98.Exe", "", false},
      {"a trial with a difference", failed, "C:\\Pat98\\Pat98.Exe",
       "1234567 bytes, 2026-02-01 10:00:00", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TrialPassedFor(c.report, c.program, c.stamp), c.passed);
  }
  EXPECT_FALSE(TrialPassedFor("結果: 違いはありませんでした。", "C:\\Pat98\\Pat98.Exe",
                              "1234567 bytes, 2026-02-01 10:00:00"));
}

TEST(TrialReportTest, ItsNameAndItsBox) {
  EXPECT_EQ(TrialReportPath("C:\\Velmora\\Velmora.set", {2026, 4, 12, 9, 5, 7, 0}),
            "C:\\Velmora\\Velmora-trial-20260412-090507.txt");
  EXPECT_TRUE(IsTrialReportName("Velmora-trial-20260412-090507.txt"));
  EXPECT_FALSE(IsTrialReportName("Velmora-stop-20260412-090507.txt"));
  EXPECT_EQ(TrialEndMessage(2, "C:\\Velmora\\Velmora-trial-20260412-090507.txt"),
            "PAT試走が終わりました。購入はしていません。\n違い: 2件\n報告: "
            "C:\\Velmora\\Velmora-trial-20260412-090507.txt");
}

}  // namespace
}  // namespace velmora::app
