// The stop list, one row per way a run can end: its pattern, its kind (which decides the
// resume, the record, the notification and the campaign), its entry in help.html, and
// what the program does with it (the box, the journal, the stop record). A stop's words
// are stated in this table and in the list alone: no other test compares them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness/program_on_sim_test_support.h"
#include "platform/sim/sim_test_support.h"
#include "resources/main_form_design.h"
#include "sequencer/racing_day.h"
#include "state/stop.h"

namespace velmora::app {
namespace {

namespace fs = std::filesystem;
using state::Stop;
using state::StopId;
using state::StopKind;

struct Row {
  StopId id;
  StopKind kind;
  const char* pattern;
  std::vector<std::string> parts;  // an example of its parts
  const char* text;                // the example's words, where the filling is the point
  bool record;                     // a stop record is written for it
};

const Row kRows[] = {
    {StopId::kNoPin,
     StopKind::kStartRefused,
     "JRA PAT98/95 "
     "パスワードを入力してください。(「オプション」－「初期設定」を設定してください。)",
     {},
     nullptr,
     true},
    {StopId::kNoPat,
     StopKind::kStartRefused,
     "JRA PAT98/95 がありません。(「オプション」－「起動ディレクトリ」を設定してください。)",
     {},
     nullptr,
     true},
    {StopId::kRehearsalRefusesPat,
     StopKind::kStartRefused,
     "リハーサルでは、Velmoraの練習用プログラムではないPat98.exeは起動しません。（{}）",
     {"C:\\PAT\\Pat98.Exe"},
     "リハーサルでは、Velmoraの練習用プログラムではないPat98.exeは起動しません。（C:\\PAT\\Pat98."
     "Exe）",
     true},
    {StopId::kUnreadableClock,
     StopKind::kGuard,
     "時計の表示「{}」から時刻を読み取れないため、自動実行を終了しました。",
     {"9時"},
     nullptr,
     true},
    {StopId::kLoginRefused,
     StopKind::kAccount,
     "PATがログインを受け付けませんでした。暗証番号を何度も誤ると口座が使えなくなることがあるため、"
     "もう一度は入力しません。PATの表示と、「オプション」－「Pat98 for Win "
     "初期設定」の加入者番号と暗証番号を確かめてから、PATを終了して「AUTO実行」を押してください。",
     {},
     nullptr,
     true},
    {StopId::kLoginInterrupted,
     StopKind::kPatFailed,
     "PATのログイン画面への入力が途中で終わりました。PATを終了してから、もう一度「AUTO実行」を押し"
     "て"
     "ください。",
     {},
     nullptr,
     true},
    {StopId::kMeetingDataNotFetched,
     StopKind::kPatFailed,
     "開催情報データが獲得できませんでした。",
     {},
     nullptr,
     true},
    {StopId::kMeetingFilesUnreadable,
     StopKind::kPatFailed,
     "PATの開催情報ファイル（Uy-A.jra～Uy-F.jra）を読めないため、競馬場を選べませんでした。自動実行"
     "を終了しました。",
     {},
     nullptr,
     true},
    {StopId::kBalanceTooLow,
     StopKind::kAccount,
     "最低金額6000円が必要です。PAT口座に振込んでください。",
     {},
     nullptr,
     true},
    {StopId::kRaceCardsNotFetched,
     StopKind::kPatFailed,
     "出走データが獲得できませんでした。",
     {},
     nullptr,
     true},
    {StopId::kBadRaceCount,
     StopKind::kGuard,
     "レース数（{}）が1～12ではないため、自動実行を終了しました。",
     {"13"},
     nullptr,
     true},
    {StopId::kOddsNotFetched,
     StopKind::kPatFailed,
     "オッズデータが獲得できませんでした。",
     {},
     nullptr,
     true},
    {StopId::kBadHorse,
     StopKind::kGuard,
     "選んだ馬番（{}）が1～18ではないため、自動実行を終了しました。",
     {"19"},
     nullptr,
     true},
    {StopId::kBadLadderStep,
     StopKind::kGuard,
     "掛け金の段（{}）が1～12ではないため、自動実行を終了しました。",
     {"13"},
     nullptr,
     true},
    {StopId::kStakeRefused,
     StopKind::kGuard,
     "掛け金 {}円 は投票画面で入力できません（100円から99,900円まで、100円単位）。「単複勝 "
     "買い目登録」で掛け金を直してください。",
     {"150"},
     nullptr,
     true},
    {StopId::kTotalFull,
     StopKind::kGuard,
     "投資額の合計（{}円）がこれ以上記録できないため、自動実行を終了しました。",
     {"2147483600"},
     nullptr,
     true},
    {StopId::kVoteNotProved,
     StopKind::kPatFailed,
     "投票データが獲得できませんでした。",
     {},
     nullptr,
     true},
    {StopId::kTicketMismatch,
     StopKind::kOpenTicket,
     "購入された馬券が指定した内容と異なります（{}"
     "）。PATの投票履歴を確認してください。自動実行を終了"
     "しました。",
     {"馬番（購入 3／記録 5）"},
     nullptr,
     true},
    {StopId::kTicketUnknown,
     StopKind::kOpenTicket,
     "{}"
     "の馬券は、PATの投票履歴から購入されたか確かめられませんでした。購入された可能性があります。PA"
     "T"
     "の投票履歴を確認してください。この馬券が確かめられるまで次の馬券は購入しません（掛け金は投資"
     "額に"
     "含めたままです）。自動実行を終了しました。",
     {"阪神 9R 単勝 3番 200円"},
     nullptr,
     true},
    {StopId::kInvestLimit,
     StopKind::kLimit,
     "本日の投資額の上限 {}円 "
     "を超えるため、{}レースの馬券（{}円）は購入しませんでした（本日の投資額 "
     "{}円）。自動実行を終了しました。",
     {"1000", "5", "400", "900"},
     "本日の投資額の上限 1000円 "
     "を超えるため、5レースの馬券（400円）は購入しませんでした（本日の投資額 "
     "900円）。自動実行を終了しました。",
     true},
    {StopId::kLossLimit,
     StopKind::kLimit,
     "本日の損失が上限 {}円 に達したため、自動実行を終了しました（本日の損失 {}円）。",
     {"500", "600"},
     nullptr,
     true},
    {StopId::kOtherMeeting,
     StopKind::kOpenTicket,
     "{}"
     "の馬券の結果をまだ確認していませんが、選ばれた開催が異なるため結果を取得できません。PATで結果"
     "を"
     "確認してください。自動実行を終了しました。",
     {"阪神 9R 単勝 3番 200円"},
     nullptr,
     true},
    {StopId::kNoTicketToJudge,
     StopKind::kGuard,
     "結果を確認する馬券がありません。自動実行を終了しました。",
     {},
     nullptr,
     true},
    {StopId::kResultNotFetched,
     StopKind::kPatFailed,
     "結果データが獲得できませんでした。",
     {},
     nullptr,
     true},
    {StopId::kLadderRunOut,
     StopKind::kLadderEnd,
     "追い上げの12段目まで外れました。掛け金を1段目に戻して自動実行を終了しました。続けるときはもう"
     "一度"
     "「AUTO実行」を押してください。",
     {},
     nullptr,
     true},
    // The digits after "No." are "00" and the step with no zeros added: 005, 0013.
    {StopId::kTimeOut,
     StopKind::kPatFailed,
     "ウインドウ間通信異常(エラーコードNo.00{})",
     {"5"},
     "ウインドウ間通信異常(エラーコードNo.005)",
     true},
    {StopId::kErrorInStep,
     StopKind::kError,
     "{}",
     {"De-53b.jra を開けません"},
     "De-53b.jra を開けません",
     true},
    {StopId::kJournalNotWritten,
     StopKind::kGuard,
     "本日の記録に書き込めないため、自動実行を終了しました。記録できるまで馬券は購入しません。（{}"
     "）",
     {"ディスクがいっぱいです"},
     nullptr,
     true},
    {StopId::kDayOver, StopKind::kDayOver, "本日は終了しました。", {}, nullptr, false},
    {StopId::kByUser, StopKind::kByUser, "停止ボタンで自動実行を止めました。", {}, nullptr, false},
};

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(StopListTest, EveryStopHasARowInTheOrderADayMeetsThem) {
  const auto stops = state::AllStops();
  ASSERT_EQ(stops.size(), std::size(kRows));
  for (std::size_t i = 0; i < stops.size(); ++i) {
    EXPECT_EQ(stops[i], kRows[i].id) << "row " << i << ": " << state::StopName(stops[i]);
  }
  EXPECT_THROW((void)Stop(StopId::kBadHorse), std::logic_error);  // its part is missing
  EXPECT_THROW((void)Stop(StopId::kDayOver, {"x"}), std::logic_error);
}

class StopTableTest : public testing_support::ProgramOnSim,
                      public ::testing::WithParamInterface<Row> {};

TEST_P(StopTableTest, ItsPatternKindHelpEntryAndRecord) {
  const Row& row = GetParam();
  const Stop stop(row.id, row.parts);
  EXPECT_EQ(state::StopPattern(row.id), row.pattern);
  EXPECT_EQ(state::KindOf(row.id), row.kind);
  if (row.text) {
    EXPECT_EQ(stop.Text(), row.text);
  }
  EXPECT_EQ(state::Resumable(row.id), row.kind == StopKind::kPatFailed);
  EXPECT_EQ(state::WritesStopRecord(row.id), row.record);

  const std::string help = Read(fs::path(VELMORA_SOURCE_DIR) / "resources/documents/help.html");
  const std::string entry = "<dt id=\"stop-" + std::string(state::StopName(row.id)) + "\">" +
                            state::HelpText(row.id) + "</dt>";
  EXPECT_NE(help.find(entry), std::string::npos) << "help.html does not explain it: " << entry;
  if (row.id == StopId::kTimeOut) {
    // And the time-out of every step a racing day declares, each in its own words.
    platform::sim::ScratchWorld sim;
    ui::Form main(resources::MainFormDesign());
    state::ProgramState program_state;
    sequencer::Context context{sim.world.platform(), main, program_state, "Velmora"};
    sequencer::Sequencer day(context);
    sequencer::AddRacingDayPhases(day);
    ASSERT_FALSE(day.steps().empty());
    for (const auto& [number, step] : day.steps()) {
      EXPECT_NE(help.find("<dt>" + state::TimeOut(number).Text() + "</dt>"), std::string::npos)
          << "help.html does not explain the time-out of step " << number << " ("
          << step.handler_name << ")";
    }
  }

  // The program ends a run with it: the box (none for the user's own stop), the journal,
  // and the stop record named below the box.
  Install("date 2026-03-01\nmeeting 阪神 kai=2 nichi=6\n  fill races=11 seed=1 first-post=10:00\n");
  form().Click("AutoBut");
  ASSERT_TRUE(sequencer().Running());
  if (row.id == StopId::kByUser) {
    form().Click("AutoBut");
  } else {
    sequencer().Decide(sequencer::StepResult::EndRun(stop));
  }
  ASSERT_TRUE(RunToStop(60'000));
  EXPECT_EQ(state().journal.stop, stop);
  const std::vector<std::string> records = state().journal.StopRecords();
  if (row.id == StopId::kByUser) {
    EXPECT_TRUE(MessageTexts().empty());
  } else {
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{stop.Text()});
  }
  ASSERT_EQ(records.size(), row.record ? 1u : 0u);
  if (row.record) {
    const std::string path = "C:\\Velmora\\" + records[0];
    EXPECT_EQ(world().message_boxes().back().note, "停止の記録: " + path);
    const std::vector<std::uint8_t> bytes =
        world().platform().files.ReadPrefix(path, 1 << 20).bytes;
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find(stop.Text()), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Stops, StopTableTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& param) {
                           std::string name(state::StopName(param.param.id));
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });

}  // namespace
}  // namespace velmora::app
