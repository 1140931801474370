// The trial of PAT that buys nothing, from the menu, on simulated days with the stand-in
// as PAT: the demo day, generated days where PAT behaves as impolitely as its interface
// allows, and a PAT whose vote window lacks a control. Every message the program sends or
// posts is looked at: none reaches "投  票", "通常投票" or a communication's "ＯＫ" once the
// vote window is open, the stand-in's ledger gains no ticket, and the program's ladder,
// money, journal and limits are as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window/main_form.h"
#include "harness/simulated_day.h"
#include "platform/text_codec.h"
#include "platform/window_messages.h"
#include "resources/main_form_controls.h"
#include "standin/ledger.h"
#include "standin/scenario_generator.h"
#include "standin/scenario_parser.h"
#include "state/run_table.h"

namespace velmora::app {
namespace {

using platform::kNoWindow;
using platform::WindowHandle;

constexpr char kSubscriber[] = "73519046";
constexpr char kPin[] = "8147";
constexpr platform::LocalTime kMorning{2026, 4, 12, 9, 34, 0, 0};
constexpr std::int64_t kTrialBoundMs = 30 * 60 * 1000;
constexpr std::string_view kEnded = "PAT試走が終わりました。購入はしていません。";

// Horse 2 in race 1 at 100 yen, win tickets, the odds nine minutes before the post.
std::string DesignatedSettings() {
  return platform::Utf8ToCp932(
      std::string("[Option]\r\nPat98_ID=") + kSubscriber + "\r\nPat98_PW=" + kPin +
      "\r\nPat98_Dir=C:\\Pat98\r\n[買い目]\r\n1Race=2\r\n[買い方]\r\n方法=1\r\n購入勝式=1\r\n"
      "[掛け金]\r\n1Race=100\r\n[その他]\r\n獲得時刻=9\r\n");
}

// The favourite of every race, place tickets, a ladder of stakes unlike each other.
std::string FavouriteSettings() {
  std::string text = std::string("[Option]\r\nPat98_ID=") + kSubscriber + "\r\nPat98_PW=" + kPin +
                     "\r\nPat98_Dir=C:\\Pat98\r\n[買い方]\r\n方法=2\r\n購入勝式=2\r\n馬人気=0\r\n"
                     "条件倍率=0\r\n[掛け金]\r\n";
  for (int step = 1; step <= 12; ++step) {
    text += std::to_string(step) + "Race=" + std::to_string(step * 300) + "\r\n";
  }
  return platform::Utf8ToCp932(text);
}

standin::Scenario Demo() {
  const standin::ScenarioParseResult parsed =
      standin::LoadScenarioFile(std::filesystem::path(VELMORA_SCENARIO_DIR) / "demo.scn");
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  standin::Scenario scenario = parsed.ok() ? *parsed.scenario : standin::Scenario{};
  scenario.account.subscriber = kSubscriber;
  scenario.account.pin = kPin;
  return scenario;
}

// A file of PAT's directory as it stands ("" when there is none).
std::string PatFile(SimulatedDay& day, std::string_view name) {
  return day.world().ReadFile(day.pat().PathOf(name)).value_or("");
}

int LedgerTickets(SimulatedDay& day) {
  const standin::LedgerReadResult ledger = day.pat().Ledger();
  EXPECT_TRUE(ledger.ok()) << ledger.error;
  int tickets = 0;
  for (const standin::LedgerEntry& entry : ledger.entries) {
    if (entry.kind == standin::LedgerKind::kTicket) ++tickets;
  }
  return tickets;
}

// Everything of the program's state a trial must leave as it was.
std::string Fingerprint(const state::ProgramState& state) {
  std::string text;
  for (int index = state::run_index::kFirst; index <= state::run_index::kLast; ++index) {
    text += std::to_string(state.run[index]) + ",";
  }
  text += "|meeting " + std::to_string(state.meeting.keibajou_code) + "," +
          std::to_string(state.meeting.kaisai_slot) + "," +
          std::to_string(state.meeting.race_count) + "|balance " +
          std::to_string(state.bank_balance) + "|data " + state.data_date;
  for (const std::string& post : state.post_time) text += "," + post;
  text += "|limits " + std::to_string(state.day_limits.invest_yen) + "," +
          std::to_string(state.day_limits.loss_yen);
  for (const state::MoneyTicket& ticket : state.money.tickets()) {
    text += "|ticket " + std::to_string(ticket.race.race) + "," + std::to_string(ticket.horse) +
            "," + std::to_string(ticket.stake_yen) + "," +
            std::string(state::TicketStageName(ticket.stage)) + "," +
            std::to_string(ticket.votes_sent);
  }
  const state::DayJournal& journal = state.journal;
  text += "|journal " + journal.started_at() + "," + std::to_string(journal.entries().size()) +
          "," + (journal.stop ? journal.stop->Text() : std::string("-")) + "," +
          std::to_string(journal.PatBoxesSinceStart().size()) + "," +
          std::to_string(journal.StopRecords().size()) + "," +
          std::to_string(journal.resumes_since_start()) + "," +
          (journal.running() ? "open" : "ended") + "," + journal.ended_at();
  return text;
}

// A trial played from the menu to its end, with what it left behind.
struct TrialPlay {
  bool ended = false;
  std::string box;                  // the box it ended with
  std::string report;               // the report's text
  std::string report_name;          // as the box names it
  WindowHandle vote = kNoWindow;    // the vote window, once it was there
  std::size_t messages_before = 0;  // messages delivered before the trial
  std::size_t messages_at_vote = 0;
};

TrialPlay PlayTrial(SimulatedDay& day) {
  TrialPlay play;
  platform::sim::SimWorld& world = day.world();
  platform::Desktop& desktop = world.platform().desktop;
  play.messages_before = world.messages().size();
  const std::size_t boxes_before = world.message_boxes().size();
  day.program().form().MenuClick(controls::kPatTrial);
  play.ended = day.RunUntil(
      [&] {
        if (play.vote == kNoWindow) {
          play.vote = desktop.FindTopLevel("ThunderRT6FormDC", "投票");
          play.messages_at_vote = world.messages().size();
        }
        return !day.program().TrialRunning();
      },
      kTrialBoundMs);
  if (world.message_boxes().size() > boxes_before) play.box = world.message_boxes().back().text;
  const std::size_t named = play.box.find("報告: ");
  if (named != std::string::npos) {
    play.report_name = play.box.substr(named + std::string("報告: ").size());
    play.report = world.ReadFile(play.report_name).value_or("");
  }
  return play;
}

bool Within(const platform::sim::SimWorld& world, WindowHandle window, WindowHandle ancestor) {
  for (int depth = 0; window != kNoWindow && depth < 16; ++depth) {
    if (window == ancestor) return true;
    window = world.Parent(window);
  }
  return false;
}

// What a trial may never do: no message to "投  票" at all, and once the vote window is
// open none to anything but its own controls (the amount confirmation's "通常投票" and the
// vote's communication come only after "投  票").
void ExpectNothingSent(SimulatedDay& day, const TrialPlay& play) {
  platform::sim::SimWorld& world = day.world();
  platform::Desktop& desktop = world.platform().desktop;
  ASSERT_NE(play.vote, kNoWindow) << "the vote window never opened\n" << play.report;
  EXPECT_EQ(desktop.FindTopLevel("ThunderRT6FormDC", "投票"), play.vote)
      << "the vote window was not left open";
  const WindowHandle vote_button =
      desktop.FindChild(desktop.FindChild(play.vote, kNoWindow, "ThunderRT6Frame", std::nullopt),
                        kNoWindow, "ThunderRT6CommandButton", "投  票");
  ASSERT_NE(vote_button, kNoWindow);
  const std::vector<platform::sim::MessageRecord>& messages = world.messages();
  for (std::size_t i = play.messages_before; i < messages.size(); ++i) {
    const platform::sim::MessageRecord& m = messages[i];
    SCOPED_TRACE("message " + std::to_string(i) + " 0x" + std::to_string(m.message) + " to " +
                 std::to_string(m.window) + " at " + std::to_string(m.at_ms));
    EXPECT_NE(m.window, vote_button);
    if (i >= play.messages_at_vote) {
      EXPECT_TRUE(Within(world, m.window, play.vote));
    }
  }
}

// The report names its secrets nowhere, in half- or full-width digits.
void ExpectNoSecret(const std::string& text) {
  for (const std::string& secret : {std::string(kSubscriber), std::string(kPin)}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    std::string wide;
    for (char digit : secret)
      wide += std::string("０１２３４５６７８９").substr((digit - '0') * 3, 3);
    EXPECT_EQ(text.find(wide), std::string::npos) << wide;
  }
}

TEST(TrialFlowTest, TheDemoDayIsWalkedToTheKeyedTicketAndNothingIsBought) {
  SimulatedDay day(Demo(), DesignatedSettings(), kMorning);
  day.StartProgram();
  const std::string before = Fingerprint(day.program().state());

  const TrialPlay play = PlayTrial(day);
  ASSERT_TRUE(play.ended);
  EXPECT_TRUE(
      play.box.starts_with(std::string(kEnded) + "\n違い: 0件\n報告: C:\\Velmora\\Velmora-trial-"))
      << play.box;
  ExpectNothingSent(day, play);
  EXPECT_EQ(LedgerTickets(day), 0);
  EXPECT_EQ(Fingerprint(day.program().state()), before);

  // Every step and file OK, the vote window among what was checked, the ticket as the
  // settings would key it now.
  EXPECT_NE(play.report.find("結果: 違いはありませんでした。"), std::string::npos) << play.report;
  EXPECT_EQ(play.report.find("[違い]"), std::string::npos) << play.report;
  EXPECT_NE(
      play.report.find("探したもの: ウインドウ ThunderRT6FormDC「投票」（投票） → ありました"),
      std::string::npos)
      << play.report;
  EXPECT_NE(play.report.find("阪神 1レース 単勝 2番 掛け金 100円（口数 001）"), std::string::npos)
      << play.report;
  EXPECT_NE(play.report.find("<subscriber number> を貼り付けました"), std::string::npos);
  EXPECT_NE(play.report.find("<PIN> を貼り付けました"), std::string::npos);
  ExpectNoSecret(play.report);
  // The clipboard holds nothing of the log-in.
  EXPECT_FALSE(day.world().clipboard_text().has_value() && !day.world().clipboard_text()->empty());
  EXPECT_TRUE(day.program().form().Menu(controls::kPatTrial).enabled());
  EXPECT_EQ(day.program().form()[controls::kLabelGTime].caption(), sequencer::kTrialOver);
}

// The trial types the same keys with the same waits into the vote window as a day's
// purchase of the same ticket, then only "Ｃ": the two share their keying.
TEST(TrialFlowTest, KeysTheVoteWindowAsTheDaysPurchaseDoesThenClearsTheUnits) {
  // One message to a control of the vote window, by what the control is.
  struct Key {
    std::string control;
    unsigned message;
    std::uintptr_t wparam;
    std::intptr_t lparam;
    bool posted;
    std::int64_t after_ms;  // since the first key to the window
    bool operator==(const Key&) const = default;
  };
  auto keys_into = [](SimulatedDay& day, WindowHandle vote, std::size_t from, std::size_t to) {
    platform::sim::SimWorld& world = day.world();
    platform::Desktop& desktop = world.platform().desktop;
    const auto& messages = world.messages();
    std::vector<Key> keys;
    for (std::size_t i = from; i < to && i < messages.size(); ++i) {
      const platform::sim::MessageRecord& m = messages[i];
      if (!Within(world, m.window, vote)) continue;
      keys.push_back({desktop.GetClassName(m.window) + "「" + desktop.GetCaption(m.window) +
                          "」 in 「" + desktop.GetCaption(world.Parent(m.window)) + "」",
                      m.message, m.wparam, m.lparam, m.posted, m.at_ms});
    }
    const std::int64_t first = keys.empty() ? 0 : keys.front().after_ms;
    for (Key& key : keys) key.after_ms -= first;
    return keys;
  };

  // The day buys race 1's ticket: its keys up to "投  票".
  SimulatedDay bought(Demo(), DesignatedSettings(), kMorning);
  bought.StartProgram();
  bought.PressAuto();
  platform::sim::SimWorld& world = bought.world();
  WindowHandle vote = kNoWindow;
  std::size_t opened = 0;
  ASSERT_TRUE(bought.RunUntil(
      [&] {
        if (vote == kNoWindow) {
          vote = world.platform().desktop.FindTopLevel("ThunderRT6FormDC", "投票");
          opened = world.messages().size();
        }
        return bought.program().sequencer().MtrixState() == 22;
      },
      60 * 60 * 1000));
  std::size_t pressed = opened;
  while (pressed < world.messages().size() &&
         !(world.platform().desktop.GetCaption(world.messages()[pressed].window) == "投  票")) {
    ++pressed;
  }
  const std::vector<Key> purchase = keys_into(bought, vote, opened, pressed);

  SimulatedDay tried(Demo(), DesignatedSettings(), kMorning);
  tried.StartProgram();
  const TrialPlay play = PlayTrial(tried);
  ASSERT_TRUE(play.ended);
  const std::vector<Key> trial =
      keys_into(tried, play.vote, play.messages_at_vote, tried.world().messages().size());

  ASSERT_FALSE(purchase.empty());
  ASSERT_EQ(trial.size(), purchase.size() + 1);
  for (std::size_t i = 0; i < purchase.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(trial[i], purchase[i]) << trial[i].control << " / " << purchase[i].control;
  }
  const Key& clear = trial.back();
  EXPECT_EQ(clear.control, "ThunderRT6CommandButton「Ｃ」 in 「投票枚数」");
  EXPECT_EQ(clear.message, platform::kBmClick);
  EXPECT_FALSE(clear.posted);
  EXPECT_EQ(clear.after_ms - trial[trial.size() - 2].after_ms, 100);
}

// After a day that bought and was stopped, PAT closed: the trial runs on the same program
// and leaves the ladder, the money, the journal and the limits as they were.
TEST(TrialFlowTest, AfterADaysPurchaseTheProgramsStateIsUntouched) {
  SimulatedDay day(Demo(), DesignatedSettings() + platform::Utf8ToCp932("[上限]\r\n投資=5000\r\n"),
                   kMorning);
  day.StartProgram();
  day.PressAuto();
  ASSERT_TRUE(
      day.RunUntil([&] { return day.program().sequencer().MtrixState() == 30; }, 60 * 60 * 1000));
  day.PressAuto();  // the user's stop
  ASSERT_TRUE(day.RunUntilStopped(60 * 1000));
  day.ClosePat();
  day.RunUntil([] { return false; }, 5000);
  ASSERT_EQ(LedgerTickets(day), 1);
  const state::ProgramState& state = day.program().state();
  ASSERT_EQ(state.run[state::run_index::kInvestedTotal], 100);
  ASSERT_EQ(state.money.tickets().size(), 1u);
  const std::string before = Fingerprint(state);

  const TrialPlay play = PlayTrial(day);
  ASSERT_TRUE(play.ended);
  EXPECT_TRUE(play.box.starts_with(std::string(kEnded))) << play.box;
  ExpectNothingSent(day, play);
  EXPECT_EQ(LedgerTickets(day), 1);
  EXPECT_EQ(Fingerprint(state), before);
  ExpectNoSecret(play.report);
}

// Generated days with PAT as impolite as its interface allows: the vote form kept, the log
// numbered from 1 again past 99, greased files; a log of an earlier day with no entry or
// with 99. Each trial ends without a difference and without a message to the buttons
// that send.
TEST(TrialFlowTest, GeneratedDaysWithAnImpolitePat) {
  const struct {
    std::uint64_t seed;
    int log_entries;
  } days[] = {{11, 0}, {12, 99}, {13, 99}, {14, 0}};
  for (const auto& d : days) {
    SCOPED_TRACE("seed " + std::to_string(d.seed) + ", log " + std::to_string(d.log_entries));
    standin::GeneratorOptions options;
    options.seed = d.seed;
    options.year = kMorning.year;
    options.month = kMorning.month;
    options.day = kMorning.day;
    standin::Scenario scenario = standin::GenerateScenario(options);
    scenario.account.subscriber = kSubscriber;
    scenario.account.pin = kPin;
    scenario.behaviour = {.vote_form_kept = true, .log_wrap_restart = true, .grease = true};
    scenario.ticket_log_at_start = d.log_entries;
    SimulatedDay day(scenario, FavouriteSettings(), kMorning);
    day.StartProgram();
    // PAT started by hand first: its log of an earlier day is there before the trial.
    day.pat().Launch("C:\\Pat98");
    ASSERT_TRUE(day.RunUntil(
        [&] {
          return day.world().platform().desktop.FindTopLevel(
                     "ThunderRT6FormDC", "JRA PAT  for  Win 98/95") != kNoWindow;
        },
        60 * 1000));
    const std::string before = Fingerprint(day.program().state());
    const std::string log_before = PatFile(day, "Lg-File.jra");
    ASSERT_EQ(log_before.size(), 2624u);

    const TrialPlay play = PlayTrial(day);
    ASSERT_TRUE(play.ended);
    EXPECT_TRUE(play.box.starts_with(std::string(kEnded) + "\n違い: 0件")) << play.box << "\n"
                                                                           << play.report;
    ExpectNothingSent(day, play);
    EXPECT_EQ(LedgerTickets(day), 0);
    EXPECT_EQ(PatFile(day, "Lg-File.jra"), log_before);
    EXPECT_EQ(Fingerprint(day.program().state()), before);
    EXPECT_NE(play.report.find("複勝"), std::string::npos) << play.report;
    ExpectNoSecret(play.report);
  }
}

// A PAT whose vote window lacks a control the ticket needs: the report names it, with what
// to check in help.html's words, and nothing is keyed into the window.
TEST(TrialFlowTest, AVoteWindowWithoutAControlIsReportedAndNothingIsKeyed) {
  for (const char* missing : {"grid", "units-7", "vote"}) {
    SCOPED_TRACE(missing);
    standin::Scenario scenario = Demo();
    scenario.vote_window_without = {missing};
    SimulatedDay day(scenario, DesignatedSettings(), kMorning);
    day.StartProgram();
    const TrialPlay play = PlayTrial(day);
    ASSERT_TRUE(play.ended);
    EXPECT_TRUE(play.box.starts_with(std::string(kEnded) + "\n違い: 1件")) << play.box;
    ASSERT_NE(play.vote, kNoWindow);
    for (std::size_t i = play.messages_before; i < day.world().messages().size(); ++i) {
      EXPECT_FALSE(Within(day.world(), day.world().messages()[i].window, play.vote))
          << "a key went into the vote window";
    }
    EXPECT_NE(play.report.find("[違い] 馬券の入力（投票はしません）（一日の手順 21）"),
              std::string::npos)
        << play.report;
    EXPECT_NE(play.report.find("確かめること: 手順 21。投票の画面「投票」"), std::string::npos)
        << play.report;
    EXPECT_NE(play.report.find("ウインドウ間通信異常(エラーコードNo.0021)"), std::string::npos);
    EXPECT_NE(play.report.find("（入力していません）"), std::string::npos);
  }
  // What each one is, as the report names it.
  standin::Scenario scenario = Demo();
  scenario.vote_window_without = {"grid"};
  SimulatedDay day(scenario, DesignatedSettings(), kMorning);
  day.StartProgram();
  const TrialPlay play = PlayTrial(day);
  EXPECT_NE(play.report.find("見つかりませんでした：MSFlexGridWndClass（枠「馬番／枠番」の中）"),
            std::string::npos)
      << play.report;
}

// PAT refuses the log-in, quoting the PIN: the report says so with PAT's words masked and
// what to check, and the log-in is never typed again (wrong PINs tried again and again may
// lock the account).
TEST(TrialFlowTest, ARefusedLogInIsReportedAndNeverTypedAgain) {
  standin::Scenario scenario = Demo();
  standin::Fault refusal;
  refusal.kind = standin::FaultKind::kLoginRefused;
  refusal.count = 9;
  refusal.text = std::string("暗証番号 ") + kPin + " が違います。";
  scenario.faults.push_back(refusal);
  SimulatedDay day(scenario, DesignatedSettings(), kMorning);
  day.StartProgram();
  const TrialPlay play = PlayTrial(day);
  ASSERT_TRUE(play.ended);
  EXPECT_TRUE(play.box.starts_with(std::string(kEnded) + "\n違い: 1件")) << play.box;
  for (const char* part : {
           "[違い] 開催データを取得するかの問い合わせ（一日の手順 1）",
           "PAT の表示: 「暗証番号 <PIN> が違います。」",
           "確かめること: ログインの後、PAT がエラーを出しました",
       }) {
    EXPECT_NE(play.report.find(part), std::string::npos) << part << "\n" << play.report;
  }
  ExpectNoSecret(play.report);
  int pastes = 0;
  for (std::size_t i = play.messages_before; i < day.world().messages().size(); ++i) {
    if (day.world().messages()[i].message == platform::kWmPaste) ++pastes;
  }
  EXPECT_EQ(pastes, 2);  // the number and the PIN, once each
  EXPECT_EQ(LedgerTickets(day), 0);
}

TEST(TrialFlowTest, NoTrialDuringARunAndNoRunDuringATrial) {
  SimulatedDay day(Demo(), DesignatedSettings(), kMorning);
  MainForm& program = day.StartProgram();
  day.PressAuto();
  day.RunUntil([] { return false; }, 2000);
  program.form().MenuClick(controls::kPatTrial);
  EXPECT_FALSE(program.TrialRunning());
  EXPECT_EQ(day.MessageTexts().back(), kTrialDuringRun);
  day.PressAuto();  // the user's stop
  ASSERT_TRUE(day.RunUntilStopped(60 * 1000));
  day.ClosePat();
  day.RunUntil([] { return false; }, 5000);

  program.form().MenuClick(controls::kPatTrial);
  ASSERT_TRUE(program.TrialRunning());
  EXPECT_FALSE(program.form().Menu(controls::kPatTrial).enabled());
  day.RunUntil([] { return false; }, 3000);
  const std::string journal_started = program.state().journal.started_at();
  day.PressAuto();
  EXPECT_EQ(day.MessageTexts().back(), kAutoDuringTrial);
  EXPECT_FALSE(program.sequencer().Running());
  EXPECT_EQ(program.state().journal.started_at(), journal_started);
  ASSERT_TRUE(day.RunUntil([&] { return !program.TrialRunning(); }, kTrialBoundMs));
  EXPECT_TRUE(day.MessageTexts().back().starts_with(kEnded));
}

// PAT接続チェック suggests the trial until one has passed with PAT's program as it is.
TEST(TrialFlowTest, ThePreDayCheckSuggestsTheTrialUntilOnePassed) {
  SimulatedDay day(Demo(), DesignatedSettings(), kMorning);
  MainForm& program = day.StartProgram();
  program.form().MenuClick(controls::kPatCheck);
  EXPECT_NE(day.MessageTexts().back().find("△ いまの PAT（Pat98.Exe が最後に変わってから）で"),
            std::string::npos)
      << day.MessageTexts().back();
  ASSERT_TRUE(PlayTrial(day).ended);
  program.form().MenuClick(controls::kPatCheck);
  EXPECT_NE(day.MessageTexts().back().find(
                "○ いまの PAT で「PAT試走（購入しない）」が違いなく終わっています。"),
            std::string::npos)
      << day.MessageTexts().back();
  // PAT's program changes: the trial is suggested again.
  day.world().WriteFile("C:\\Pat98\\Pat98.exe", "a newer PAT");
  program.form().MenuClick(controls::kPatCheck);
  EXPECT_NE(day.MessageTexts().back().find("△ いまの PAT（Pat98.Exe"), std::string::npos)
      << day.MessageTexts().back();
}

}  // namespace
}  // namespace velmora::app
