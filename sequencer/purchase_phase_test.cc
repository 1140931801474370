#include "sequencer/purchase_phase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "sequencer/phase_test_support.h"
#include "standin/pat_files.h"
#include "state/run_table.h"

namespace velmora::sequencer {
namespace {

using namespace testing_support;
namespace run_index = state::run_index;

// PAT's vote window as step 21 looks for it.
struct VoteWindowFake {
  WindowHandle window = kNoWindow;
  WindowHandle vote_button = kNoWindow;
  WindowHandle course = kNoWindow, race = kNoWindow, win = kNoWindow, place = kNoWindow;
  WindowHandle ordinary = kNoWindow, grid = kNoWindow, clear = kNoWindow, units_ok = kNoWindow;
  std::array<WindowHandle, 10> digits{};
  std::map<WindowHandle, std::string> Names() const {
    std::map<WindowHandle, std::string> names = {
        {window, "vote"}, {vote_button, "投票"}, {course, "course"}, {race, "race"},
        {win, "単勝"},    {place, "複勝"},       {ordinary, "通常"}, {grid, "grid"},
        {clear, "Ｃ"},    {units_ok, "ＯＫ"}};
    for (int d = 0; d < 10; ++d) names[digits[static_cast<std::size_t>(d)]] = std::to_string(d);
    return names;
  }
};

class PurchasePhaseTest : public PhaseTest {
 public:
  PurchasePhaseTest() {
    state.meeting.keibajou_code = 9;
    state.meeting.kaisai_slot = 0;
    state.meeting.first_open_race = 1;
    Run(run_index::kBetRace) = 1;
    Run(run_index::kChosenHorse) = 3;
    Run(run_index::kBetKind) = 1;
    state.run.SetChaseStep(state::LadderStep::First());
    for (int step = 1; step <= state::kLadderSteps; ++step) state.run.ChaseStake(step) = 100;
  }

  VoteWindowFake MakeVote() {
    VoteWindowFake v;
    v.window = Form("投票");
    const WindowHandle first = Make(v.window, "ThunderRT6Frame", "");
    v.vote_button = Make(first, "ThunderRT6CommandButton", "投  票");
    Make(first, "ThunderRT6CommandButton", "閉じる");
    const WindowHandle second = Make(v.window, "ThunderRT6Frame", "");
    v.course = Make(Make(second, "ThunderRT6Frame", "場名"), "ThunderRT6ComboBox", "");
    v.race = Make(Make(second, "ThunderRT6Frame", "ﾚｰｽ番号"), "ThunderRT6ComboBox", "");
    const WindowHandle type = Make(second, "ThunderRT6Frame", "式別");
    v.win = Make(type, "ThunderRT6OptionButton", "単勝");
    v.place = Make(type, "ThunderRT6OptionButton", "複勝");
    const WindowHandle horses = Make(second, "ThunderRT6Frame", "馬番／枠番");
    v.ordinary = Make(horses, "ThunderRT6OptionButton", "通常");
    v.grid = Make(horses, "MSFlexGridWndClass", "");
    const WindowHandle keypad = Make(second, "ThunderRT6Frame", "投票枚数");
    v.clear = Make(keypad, "ThunderRT6CommandButton", "Ｃ");
    const char* const digits[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    for (int d = 0; d < 10; ++d) {
      v.digits[static_cast<std::size_t>(d)] = Make(keypad, "ThunderRT6CommandButton", digits[d]);
    }
    v.units_ok = Make(keypad, "ThunderRT6CommandButton", "Ｏ Ｋ");
    return v;
  }

  // PAT's ticket log with `count` entries, the latest `latest` with `status`, and (for an
  // accepted one) its ticket file holding `ticket`.
  // Entries 1..count-1 carry `earlier_status`.
  void WriteLog(int count, const std::string& latest, const std::string& status,
                const std::string& earlier_status = "0000") {
    std::vector<standin::TicketLogEntry> entries;
    for (int k = 1; k < count; ++k) {
      entries.push_back({standin::TicketFileName(k), earlier_status, ""});
    }
    entries.push_back({latest, status, ""});
    Write(std::string(standin::kTicketLogFileName), standin::TicketLogBytes(entries));
  }
  void WriteTicket(const std::string& name, int course, int race, int bet_type, int horse,
                   int units) {
    standin::Ticket ticket;
    ticket.file_name = name;
    ticket.year = 2026;
    ticket.month = 3;
    ticket.day = 1;
    ticket.course_code = course;
    ticket.race = race;
    ticket.bet_type = bet_type;
    ticket.horse = horse;
    ticket.units = units;
    ticket.total_units = units;
    Write(name + ".jra", standin::TicketFileBytes(ticket));
  }

  PurchasePhase& phase = sequencer.GetPhase<PurchasePhase>();
};

// The keys of step 21 for the race `race_downs` entries below the first open race, the
// horse, the bet type and the units (three digits).
Expected TicketKeys(int slot, int race_downs, int horse, bool win, const std::string& units) {
  Expected e;
  e.Then("move vote to -600,-600").Wait(1000).Then("foreground vote");
  e.Repeat(4, "send course key Up", 100).Repeat(slot, "send course key Down", 100);
  e.Repeat(11, "send race key Up", 100).Repeat(race_downs, "send race key Down", 100);
  e.Then(win ? "send 単勝 click" : "send 複勝 click");
  e.Then("send 通常 click");
  e.Then("post grid focus").Wait(100);
  e.Then("post grid key Up").Repeat(8, "post grid key Left").Wait(100);
  int column = horse;
  if (horse >= 10) {
    e.Then("post grid key Down").Wait(100);
    column -= 9;
  }
  e.Repeat(column - 1, "post grid key Right", 100);
  e.Then("post grid key Enter").Wait(100);
  e.Then("send Ｃ click").Wait(100);
  for (char digit : units) e.Then(std::string("send ") + digit + " click").Wait(100);
  e.Then("send ＯＫ click").Wait(100);
  e.Then("post 投票 focus").Wait(100).Then("send 投票 click");
  return e;
}

TEST_F(PurchasePhaseTest, TheTicketIsKeyedWithTheHorseTheRaceTheTypeAndTheLaddersStake) {
  struct Case {
    int horse;
    int race, first_open;
    int slot;
    int bet_kind;
    std::int32_t stake;
    const char* units;
  };
  const Case cases[] = {
      {1, 1, 1, 0, 1, 100, "001"},
      {9, 3, 3, 1, 2, 1600, "016"},
      {10, 5, 3, 2, 1, 10000, "100"},
      {18, 12, 1, 0, 7, 100, "001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "horse " << c.horse << ", race " << c.race);
    const VoteWindowFake vote = MakeVote();
    Run(run_index::kChosenHorse) = c.horse;
    Run(run_index::kBetRace) = c.race;
    Run(run_index::kBetKind) = c.bet_kind;
    state.meeting.first_open_race = c.first_open;
    state.meeting.kaisai_slot = c.slot;
    state.run.ChaseStake(1) = c.stake;
    Run(run_index::kInvestedTotal) = 500;
    Run(run_index::kReturnNow) = 700;
    Run(run_index::kRetryCount) = 2;
    sequencer.LastPatWindow = kNoWindow;
    ASSERT_EQ(phase.Mtrix_MainMenuTouhyou(), StepResult::GoTo(21));  // the window is open
    const std::int64_t start = Mark();

    EXPECT_EQ(phase.Mtrix_TouhyouGet(), StepResult::Done());
    EXPECT_EQ(Since(start, vote.Names()),
              TicketKeys(c.slot, c.race - c.first_open, c.horse, c.bet_kind == 1, c.units).lines());
    EXPECT_EQ(main["LabelGTime"].caption(), "馬券購入 投票");
    EXPECT_EQ(Run(run_index::kStakeNow), c.stake);
    EXPECT_EQ(Run(run_index::kInvestedTotal), 500 + c.stake);
    EXPECT_EQ(Run(run_index::kReturnNow), 0);
    EXPECT_EQ(Run(run_index::kRetryCount), 0);
    EXPECT_EQ(sequencer.LastPatWindow, vote.window);
    w.world.DestroyWindow(vote.window);
    phase.RunEnded();  // not sent: withdrawn
  }
}

TEST_F(PurchasePhaseTest, KeyingAgainCountsTheStakeOnce) {
  Run(run_index::kInvestedTotal) = 0;
  state.run.ChaseStake(1) = 200;
  state.run.ChaseStake(2) = 300;
  phase.Mtrix_MainMenuTouhyou();
  // A vote window without its "投  票" yet: keyed, not sent, tried again next tick.
  const WindowHandle window = Form("投票");
  Make(window, "ThunderRT6Frame", "");
  EXPECT_EQ(phase.Mtrix_TouhyouGet(), StepResult::NotYet());
  w.world.DestroyWindow(window);
  MakeVote();
  EXPECT_EQ(phase.Mtrix_TouhyouGet(), StepResult::Done());
  EXPECT_EQ(Run(run_index::kInvestedTotal), 200);
  // Sold and missed: the next race's ticket counts the ladder's next stake.
  state.money.Sent();
  state.money.Sold("Tk000001");
  state.money.Judge(state.run, {});
  Run(run_index::kBetRace) = 2;
  phase.Mtrix_MainMenuTouhyou();
  sequencer.LastPatWindow = kNoWindow;
  EXPECT_EQ(phase.Mtrix_TouhyouGet(), StepResult::Done());
  EXPECT_EQ(Run(run_index::kInvestedTotal), 500);
  EXPECT_EQ(Run(run_index::kStakeNow), 300);
}

TEST_F(PurchasePhaseTest, AnEmptyLogIsALogWithoutEntries) {
  // PAT's log with its count at 00: the ticket is keyed at once, not waited on.
  WriteLog(1, "Tk000001", "0000");
  standin::Bytes bytes = standin::TicketLogBytes({});
  bytes[19] = '0';
  bytes[20] = '0';
  Write(std::string(standin::kTicketLogFileName), bytes);
  MakeVote();
  phase.Mtrix_MainMenuTouhyou();
  sequencer.LastPatWindow = kNoWindow;
  EXPECT_EQ(phase.Mtrix_TouhyouGet(), StepResult::Done());
  ASSERT_NE(state.money.Open(), nullptr);
  EXPECT_TRUE(state.money.Open()->log_before_first_vote.empty());
}

TEST_F(PurchasePhaseTest, ATicketKeyedButNotSentWhenTheRunEndsIsNotBought) {
  Run(run_index::kInvestedTotal) = 0;
  MakeVote();
  phase.Mtrix_MainMenuTouhyou();
  sequencer.LastPatWindow = kNoWindow;
  ASSERT_EQ(phase.Mtrix_TouhyouGet(), StepResult::Done());
  EXPECT_EQ(Run(run_index::kInvestedTotal), 100);
  phase.RunEnded();
  EXPECT_EQ(Run(run_index::kInvestedTotal), 0);
  EXPECT_EQ(state.money.Open(), nullptr);
  // Once its communication is confirmed, PAT may sell it: the run's end changes nothing.
  sequencer.LastPatWindow = kNoWindow;
  Run(run_index::kBetRace) = 2;
  ASSERT_EQ(phase.Mtrix_TouhyouGet(), StepResult::Done());
  state.money.Sent();
  phase.RunEnded();
  EXPECT_EQ(Run(run_index::kInvestedTotal), 100);
  ASSERT_NE(state.money.Open(), nullptr);
  EXPECT_EQ(state.money.Open()->stage, state::TicketStage::kSent);
}

TEST_F(PurchasePhaseTest, WhatCannotBeKeyedIsRefusedBeforeAnyKey) {
  struct Case {
    const char* name;
    std::int32_t stake;
    int race, first_open;
    StepResult result;
    std::string status;
  };
  const Case cases[] = {
      {"stake 100,000", 100000, 3, 1,
       StepResult::EndRun(state::Stop(state::StopId::kStakeRefused, {"100000"})), "馬券購入 投票"},
      {"stake 150", 150, 3, 1,
       StepResult::EndRun(state::Stop(state::StopId::kStakeRefused, {"150"})), "馬券購入 投票"},
      {"stake 0: the user's \"no bet\"", 0, 4, 1, StepResult::GoTo(13),
       "4レースは掛け金0円のため見送りました"},
      {"race before the first open one", 100, 2, 3, StepResult::GoTo(13),
       "2レースは発売されていないため見送りました"},
      {"no race open", 100, 2, 0, StepResult::GoTo(13),
       "2レースは発売されていないため見送りました"},
  };
  const VoteWindowFake vote = MakeVote();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.world.ClearMessageBoxes();
    state.run.ChaseStake(1) = c.stake;
    Run(run_index::kBetRace) = c.race;
    Run(run_index::kNextRace) = c.race;
    Run(run_index::kInvestedTotal) = 0;
    state.meeting.first_open_race = c.first_open;
    sequencer.LastPatWindow = kNoWindow;
    const std::int64_t start = Mark();
    EXPECT_EQ(phase.Mtrix_TouhyouGet(), c.result);
    EXPECT_TRUE(Since(start, vote.Names()).empty());
    EXPECT_EQ(Run(run_index::kInvestedTotal), 0);
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(main["LabelGTime"].caption(), c.status);
    if (c.result == StepResult::GoTo(13)) {
      EXPECT_EQ(Run(run_index::kNextRace), c.race + 1);
    }
  }
}

TEST_F(PurchasePhaseTest, TheAmountIsReEnteredInFiveDigitsAndConfirmed) {
  const WindowHandle confirm = Form("投票金額確認");
  const WindowHandle outer = Make(confirm, "ThunderRT6Frame", "");
  const WindowHandle keypad = Make(outer, "ThunderRT6Frame", "金額");
  std::map<WindowHandle, std::string> names = {{confirm, "confirm"}};
  names[Make(keypad, "ThunderRT6CommandButton", "C")] = "C";
  for (int d = 0; d <= 9; ++d) {
    names[Make(keypad, "ThunderRT6CommandButton", std::to_string(d))] = std::to_string(d);
  }
  names[Make(keypad, "ThunderRT6CommandButton", "円")] = "円";
  names[Make(confirm, "ThunderRT6CommandButton", "通常投票")] = "通常投票";
  Run(run_index::kStakeNow) = 1600;

  EXPECT_EQ(phase.Mtrix_TouhyouDataReGet(), StepResult::Done());
  Expected expected;
  expected.Then("move confirm to -600,-600").Wait(1000).Then("foreground confirm");
  expected.Then("send C click").Wait(100);
  for (const char* digit : {"0", "1", "6", "0", "0"}) {
    expected.Then(std::string("send ") + digit + " click").Wait(100);
  }
  expected.Then("send 円 click").Wait(500);
  expected.Then("send 通常投票 focus").Wait(100).Then("post 通常投票 key Enter lp0");
  EXPECT_EQ(Since(0, names), expected.lines());
  EXPECT_EQ(sequencer.LastPatWindow, confirm);
}

TEST_F(PurchasePhaseTest, TheVoteWindowIsOpenedFromTheMenuOrTakenAsItIs) {
  const WindowHandle menu = Form("JRA PAT for Win98/95");
  const WindowHandle picture = Make(menu, "ThunderRT6PictureBoxDC", "");
  sequencer.PatMenuCursor = 4;
  EXPECT_EQ(phase.Mtrix_MainMenuTouhyou(), StepResult::GoTo(21));
  EXPECT_EQ(Since(0, {{menu, "menu"}, {picture, "picture"}}),
            Expected()
                .Then("move menu to -600,-600")
                .Wait(1000)
                .Then("foreground menu")
                .Wait(1000)
                .Then("post picture key Enter lp0")
                .lines());
  EXPECT_EQ(sequencer.PatMenuCursor, 0);
  EXPECT_EQ(sequencer.LastPatWindow, menu);

  // Open from an earlier purchase: no key to the menu.
  const VoteWindowFake vote = MakeVote();
  const std::int64_t start = Mark();
  EXPECT_EQ(phase.Mtrix_MainMenuTouhyou(), StepResult::GoTo(21));
  EXPECT_EQ(Since(start, {{menu, "menu"}, {vote.window, "vote"}}),
            Expected().Then("move vote to -600,-600").Wait(1000).Then("foreground vote").lines());
  EXPECT_EQ(sequencer.LastPatWindow, menu);
}

// Step 24 after a ticket keyed for race 3 at 阪神, win, horse 3, 1 unit.
class TicketProofTest : public PurchasePhaseTest {
 public:
  // Keys the ticket with the log as `WriteLog` left it, and lets the communication end.
  void Vote(int race = 3) {
    vote_ = MakeVote();
    Run(run_index::kBetRace) = race;
    phase.Mtrix_MainMenuTouhyou();
    sequencer.LastPatWindow = kNoWindow;
    ASSERT_EQ(phase.Mtrix_TouhyouGet(), StepResult::Done());
    Sent();
  }
  // Steps 22 and 23 of a vote: its communication confirmed, and gone.
  void Sent() {
    state.money.Sent();
    sequencer.LastPatWindow = kNoWindow;
  }
  // The clicks "投  票" of the vote window has had.
  int VoteClicks() {
    w.world.platform().loop.ProcessPendingMessages();
    int clicks = 0;
    for (const auto& m : w.world.messages()) {
      if (m.window == vote_.vote_button && m.message == platform::kBmClick) ++clicks;
    }
    return clicks;
  }
  // The vote sent again: "投  票" pressed once more.
  bool VotedAgain() { return VoteClicks() == 2; }

  VoteWindowFake vote_;
};

TEST_F(TicketProofTest, ANewAcceptedEntryHoldingTheKeyedTicketProvesIt) {
  int race = 3;
  for (int before : {0, 5, 99}) {
    SCOPED_TRACE(before);
    if (before > 0) WriteLog(before, "Tk000050", "0000");
    Vote(race);
    const std::string name = standin::TicketFileName(before + 1);
    WriteLog(std::min(before + 1, 99), name, "0000");
    WriteTicket(name, 9, race, 1, 3, 1);
    ++race;
    EXPECT_EQ(phase.Mtrix_TouhyouDataCheck(), StepResult::Done());
    EXPECT_TRUE(main["BakenPanel"].visible());
    EXPECT_FALSE(VotedAgain());
    state.money.Judge(state.run, {});
    main["BakenPanel"].Hide();
    w.world.DestroyWindow(vote_.window);
    w.world.ClearMessages();
  }
}

TEST_F(TicketProofTest, ARaceOnceBoughtIsNeverKeyedAgain) {
  Vote();
  WriteLog(1, "Tk000001", "0000");
  WriteTicket("Tk000001", 9, 3, 1, 3, 1);
  ASSERT_EQ(phase.Mtrix_TouhyouDataCheck(), StepResult::Done());
  state.money.Judge(state.run, {});
  // Back at the same race (a run started again within its odds minute, say).
  Run(run_index::kNextRace) = 3;
  phase.Mtrix_MainMenuTouhyou();
  sequencer.LastPatWindow = kNoWindow;
  const std::int64_t start = Mark();
  EXPECT_EQ(phase.Mtrix_TouhyouGet(), StepResult::GoTo(13));
  EXPECT_TRUE(Since(start, vote_.Names()).empty());
  EXPECT_EQ(main["LabelGTime"].caption(), "3レースは購入済みのため見送りました");
  EXPECT_EQ(Run(run_index::kNextRace), 4);
}

TEST_F(TicketProofTest, ARaceTheLogShowsSoldThisDayIsPassedOver) {
  // Sold before this program's life (or by hand in PAT): the log and its ticket file say so.
  state.data_date = "20260301";
  WriteLog(2, "Tk000002", "0000");
  WriteTicket("Tk000002", 9, 3, 1, 7, 5);
  for (const auto& [race, day, passed] :
       {std::tuple{3, "20260228", false}, {4, "20260301", false}, {3, "20260301", true}}) {
    SCOPED_TRACE(race);
    state.data_date = day;
    Run(run_index::kBetRace) = race;
    MakeVote();
    sequencer.LastPatWindow = kNoWindow;
    const StepResult result = phase.Mtrix_TouhyouGet();
    EXPECT_EQ(result, passed ? StepResult::GoTo(13) : StepResult::Done());
    if (!passed) phase.RunEnded();
  }
}

TEST_F(TicketProofTest, OnlyAnAcceptedTicketOfTheDayOnTheRaceIsARaceBought) {
  state.data_date = "20260301";
  const struct {
    const char* what;
    const char* status;
    bool last_years_file;
    bool passed;
  } cases[] = {
      {"accepted", "0000", false, true},
      // The user's ticket on the race, refused: nothing was bought.
      {"refused", "0031", false, false},
      // A name PAT gives again still holding last year's ticket on the race.
      {"accepted, last year's file", "0000", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    state.money = {};
    WriteLog(2, "Tk000002", c.status);
    WriteTicket("Tk000002", 9, 3, 1, 7, 5);
    if (c.last_years_file) {
      platform::LocalTime last_year = w.world.Now();
      last_year.year -= 1;
      std::string error;
      ASSERT_TRUE(
          w.world.platform().files.SetWrittenAt("C:\\Pat98\\Tk000002.jra", last_year, error));
    }
    Run(run_index::kBetRace) = 3;
    MakeVote();
    sequencer.LastPatWindow = kNoWindow;
    EXPECT_EQ(phase.Mtrix_TouhyouGet(), c.passed ? StepResult::GoTo(13) : StepResult::Done());
    phase.RunEnded();
  }
}

TEST_F(TicketProofTest, ALogThatCannotBeReadIsNeverTakenForAnEmptyOne) {
  PatTicketLog log(context);
  std::string not_a_number(standin::TicketLogBytes({}).size(), ' ');
  not_a_number.replace(19, 2, "x1");
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"short", std::string(100, ' ')},
      {"a count that is no number", not_a_number},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    w.world.WriteFile("C:\\Pat98\\Lg-File.jra", c.bytes);
    EXPECT_EQ(log.Read(), std::nullopt);
    // Nothing is keyed against a log that cannot be read: its entries would all look new.
    MakeVote();
    sequencer.LastPatWindow = kNoWindow;
    Mark();
    EXPECT_EQ(phase.Mtrix_TouhyouGet(), StepResult::NotYet());
    EXPECT_EQ(state.money.Open(), nullptr);
    w.world.platform().loop.ProcessPendingMessages();
    EXPECT_TRUE(w.world.messages().empty());
  }
  Write(std::string(standin::kTicketLogFileName), standin::TicketLogBytes({}));
  EXPECT_EQ(log.Read(), state::LogSnapshot{});
}

TEST_F(TicketProofTest, AnOldAcceptedEntryIsNoProofAndARefusalVotesAgain) {
  WriteLog(4, "Tk000004", "0000");
  WriteTicket("Tk000004", 9, 2, 1, 3, 1);  // an earlier ticket, on the race before
  Vote();
  // The new entry refuses the vote: the old accepted one behind it proves nothing.
  WriteLog(5, "Tk000005", "0102");
  WriteTicket("Tk000005", 9, 3, 1, 3, 1);
  EXPECT_EQ(phase.Mtrix_TouhyouDataCheck(), StepResult::GoTo(22));
  EXPECT_TRUE(VotedAgain());
  EXPECT_EQ(Run(run_index::kRetryCount), 1);
  EXPECT_FALSE(main["BakenPanel"].visible());
}

TEST_F(TicketProofTest, TheLogIsReadOnlyOnceTheCommunicationHasEnded) {
  sequencer.SetStep(24, 240);
  Vote();
  // The vote's communication is still running: PAT may still be writing its log.
  const WindowHandle communication = Form("通信");
  sequencer.LastPatWindow = communication;
  WriteLog(1, "Tk000001", "0051");
  WriteTicket("Tk000001", 9, 3, 1, 3, 1);
  EXPECT_EQ(phase.Mtrix_TouhyouDataCheck(), StepResult::NotYet());
  EXPECT_EQ(state.money.Open()->votes_refused, 0);
  EXPECT_EQ(VoteClicks(), 1);
  w.world.DestroyWindow(communication);
  EXPECT_EQ(phase.Mtrix_TouhyouDataCheck(), StepResult::GoTo(22));
  EXPECT_EQ(state.money.Open()->votes_refused, 1);
}

TEST_F(TicketProofTest, ALogThatIsLateOrShortIsReadAgainNeverAnsweredByAnotherVote) {
  WriteLog(4, "Tk000004", "0000");
  sequencer.SetStep(24, 240);
  Vote();
  // Nothing new yet, and a log being written: wait, however long it takes.
  EXPECT_EQ(phase.Mtrix_TouhyouDataCheck(), StepResult::NotYet());
  Write(std::string(standin::kTicketLogFileName), standin::Bytes(100, ' '));
  w.world.RunFor(60'000);
  EXPECT_EQ(phase.Mtrix_TouhyouDataCheck(), StepResult::NotYet());
  // The entry comes, accepted, but its ticket file not yet.
  WriteLog(5, "Tk000005", "0000");
  EXPECT_EQ(phase.Mtrix_TouhyouDataCheck(), StepResult::NotYet());
  WriteTicket("Tk000005", 9, 3, 1, 3, 1);
  EXPECT_EQ(phase.Mtrix_TouhyouDataCheck(), StepResult::Done());
  EXPECT_FALSE(VotedAgain());
  EXPECT_EQ(state.money.Open()->stage, state::TicketStage::kSold);
}

TEST_F(TicketProofTest, ASilentLogIsNeverAnsweredByAnotherVoteTheTicketStaysUnknown) {
  WriteLog(4, "Tk000004", "0000");
  Run(run_index::kInvestedTotal) = 0;
  sequencer.SetStep(24, 240);
  Vote();
  w.world.RunFor(10 * 60'000);
  EXPECT_EQ(phase.Mtrix_TouhyouDataCheck(), StepResult::NotYet());
  EXPECT_FALSE(VotedAgain());
  // The step's last tick: the ticket stays unknown, noted for the report and the
  // notification, its stake counted and its race bought; the run goes on.
  sequencer.SetStep(24, 1);
  EXPECT_EQ(phase.Mtrix_TouhyouDataCheck(), StepResult::Done());
  EXPECT_FALSE(VotedAgain());
  EXPECT_TRUE(MessageTexts().empty());
  ASSERT_FALSE(state.journal.entries().empty());
  const state::JournalEntry& noted = state.journal.entries().back();
  EXPECT_EQ(noted.kind, state::JournalEntry::Kind::kTicketUnknown);
  EXPECT_EQ(std::tuple(noted.race, noted.horse, noted.stake_yen, noted.ladder_step),
            std::tuple(3, 3, 100, state::LadderStep(1)));
  EXPECT_EQ(main["LabelGTime"].caption(), "3レースの馬券は購入未確認です");
  EXPECT_EQ(Run(run_index::kInvestedTotal), 100);
  EXPECT_TRUE(state.money.Bought({9, 0, 0, 3}));
  ASSERT_NE(state.money.Open(), nullptr);
  EXPECT_EQ(state.money.Open()->stage, state::TicketStage::kSent);

  // The next race chosen is passed over: its stake depends on the unknown ticket.
  Run(run_index::kBetRace) = 5;
  Run(run_index::kNextRace) = 5;
  EXPECT_EQ(phase.Mtrix_MainMenuTouhyou(), StepResult::GoTo(13));
  EXPECT_EQ(main["LabelGTime"].caption(), "5レースは馬券が未確認のため見送りました");
  EXPECT_EQ(state.journal.entries().back().reason,
            "前の馬券（阪神 3R 単勝 3番 100円）が確かめられないため");
  EXPECT_EQ(Run(run_index::kNextRace), 6);
  EXPECT_EQ(state.journal.entries().back().kind, state::JournalEntry::Kind::kPassedOver);
  EXPECT_EQ(state.journal.entries().back().race, 5);
  EXPECT_FALSE(VotedAgain());

  // The user's stop says what may have been bought.
  state.journal.stop = state::Stop(state::StopId::kByUser);
  phase.RunEnded();
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(MessageTexts()[0].rfind("阪神 3R 単勝 3番 100円の馬券は", 0), 0u) << MessageTexts()[0];
  EXPECT_NE(MessageTexts()[0].find("購入された可能性があります"), std::string::npos);
  EXPECT_EQ(state.money.Open()->stage, state::TicketStage::kSent);
}

TEST_F(TicketProofTest, ARefusalIsThisVotesOnlyWhenItsTicketFileHoldsWhatWasKeyed) {
  std::vector<standin::TicketLogEntry> log;
  for (int k = 1; k <= 4; ++k) log.push_back({standin::TicketFileName(k), "0000", ""});
  auto add = [&](int serial) {
    log.push_back({standin::TicketFileName(serial), "0031", ""});
    Write(std::string(standin::kTicketLogFileName), standin::TicketLogBytes(log));
  };
  Write(std::string(standin::kTicketLogFileName), standin::TicketLogBytes(log));
  sequencer.SetStep(24, 240);
  Vote();
  // The user's own ticket on the race, refused: another horse and units. No answer to
  // this vote, whatever its status.
  add(5);
  WriteTicket("Tk000005", 9, 3, 1, 4, 2);
  EXPECT_EQ(phase.Mtrix_TouhyouDataCheck(), StepResult::NotYet());
  // A refused entry whose file is last year's (a name PAT gives again).
  add(6);
  WriteTicket("Tk000006", 9, 3, 1, 3, 1);
  platform::LocalTime last_year = w.world.Now();
  last_year.year -= 1;
  std::string error;
  ASSERT_TRUE(w.world.platform().files.SetWrittenAt("C:\\Pat98\\Tk000006.jra", last_year, error));
  EXPECT_EQ(phase.Mtrix_TouhyouDataCheck(), StepResult::NotYet());
  // A refused entry whose file is not there yet proves nothing either.
  add(7);
  EXPECT_EQ(phase.Mtrix_TouhyouDataCheck(), StepResult::NotYet());
  EXPECT_FALSE(VotedAgain());
  EXPECT_EQ(Run(run_index::kRetryCount), 0);
  // Its file comes, holding what was keyed: this vote is refused, and sent again.
  WriteTicket("Tk000007", 9, 3, 1, 3, 1);
  EXPECT_EQ(phase.Mtrix_TouhyouDataCheck(), StepResult::GoTo(22));
  EXPECT_TRUE(VotedAgain());
}

TEST_F(TicketProofTest, BeforeAVoteIsSentAgainTheLogIsReadOnceMore) {
  // A refusal is proved, but the vote window is not there to vote again yet.
  sequencer.SetStep(24, 240);
  Vote();
  WriteLog(1, "Tk000001", "0051");
  WriteTicket("Tk000001", 9, 3, 1, 3, 1);
  w.world.DestroyWindow(vote_.window);
  EXPECT_EQ(phase.Mtrix_TouhyouDataCheck(), StepResult::NotYet());
  ASSERT_EQ(state.money.Open()->votes_refused, 1);
  vote_ = MakeVote();
  const struct {
    const char* what;
    std::vector<standin::TicketLogEntry> log;
    StepResult result;
    state::TicketStage stage;
  } cases[] = {
      // An accepted entry whose file is not there yet may be the sale: no vote, unknown
      // again, whatever the refusal says.
      {"an accepted entry without its file",
       {{"Tk000001", "0051", ""}, {"Tk000002", "0000", ""}},
       StepResult::NotYet(),
       state::TicketStage::kSent},
      // The refused entry reads accepted now: sold, not voted again.
      {"the refusal reads accepted now",
       {{"Tk000001", "0000", ""}},
       StepResult::Done(),
       state::TicketStage::kSold},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (state.money.Open()->stage == state::TicketStage::kSent) {
      // Back to a counted refusal, as before the case.
      ASSERT_TRUE(state.money.Refused(state.run));
    }
    Write(std::string(standin::kTicketLogFileName), standin::TicketLogBytes(c.log));
    EXPECT_EQ(phase.Mtrix_TouhyouDataCheck(), c.result);
    EXPECT_EQ(state.money.Open()->stage, c.stage);
    EXPECT_EQ(VoteClicks(), 0);  // the window found again; never pressed
  }
}

TEST_F(TicketProofTest, NewEntriesAreFoundInAFullShiftingOrRestartedLog) {
  // The log holds 99 entries when the ticket is keyed.
  const struct {
    const char* name;
    std::vector<int> after;  // serials of the entries after the vote, in order
  } cases[] = {
      {"a full log that shifts",
       [] {
         std::vector<int> serials;
         for (int n = 2; n <= 100; ++n) serials.push_back(n);
         return serials;
       }()},
      {"a log that numbers from 1 again", {100}},
  };
  int race = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<standin::TicketLogEntry> full;
    for (int n = 1; n <= 99; ++n) full.push_back({standin::TicketFileName(n), "0000", ""});
    Write(std::string(standin::kTicketLogFileName), standin::TicketLogBytes(full));
    Vote(race);
    std::vector<standin::TicketLogEntry> after;
    for (int n : c.after) after.push_back({standin::TicketFileName(n), "0000", ""});
    Write(std::string(standin::kTicketLogFileName), standin::TicketLogBytes(after));
    WriteTicket(standin::TicketFileName(100), 9, race, 1, 3, 1);
    EXPECT_EQ(phase.Mtrix_TouhyouDataCheck(), StepResult::Done());
    EXPECT_EQ(state.money.Open()->proof_name, standin::TicketFileName(100));
    state.money.Judge(state.run, {});
    w.world.DestroyWindow(vote_.window);
    ++race;
  }
}

TEST_F(TicketProofTest, AnAcceptedTicketThatIsNotTheKeyedOneEndsTheRunNamingWhatDiffers) {
  Vote();
  WriteLog(1, "Tk000001", "0000");
  WriteTicket("Tk000001", 9, 3, 1, 5, 1);  // horse 5, not 3
  EXPECT_EQ(
      phase.Mtrix_TouhyouDataCheck(),
      StepResult::EndRun(state::Stop(state::StopId::kTicketMismatch, {"馬番（購入 3／記録 5）"})));
  EXPECT_FALSE(VotedAgain());
  EXPECT_FALSE(main["BakenPanel"].visible());
}

TEST_F(TicketProofTest, ThreeRefusedVotesAreSentAgainAndTheFourthEndsTheRun) {
  Run(run_index::kInvestedTotal) = 0;
  Vote();
  for (int failure = 1; failure <= 4; ++failure) {
    SCOPED_TRACE(failure);
    // The entries before it are this ticket's earlier refusals.
    WriteLog(failure, standin::TicketFileName(failure), "0051", "0051");
    WriteTicket(standin::TicketFileName(failure), 9, 3, 1, 3, 1);
    const StepResult result = phase.Mtrix_TouhyouDataCheck();
    EXPECT_EQ(Run(run_index::kRetryCount), failure);
    if (failure < 4) {
      EXPECT_EQ(result, StepResult::GoTo(22));
      EXPECT_TRUE(MessageTexts().empty());
      EXPECT_EQ(Run(run_index::kInvestedTotal), 100);
      Sent();
    } else {
      EXPECT_EQ(result, StepResult::EndRun(state::Stop(state::StopId::kVoteNotProved)));
      // Four refusals proved: nothing was bought.
      EXPECT_EQ(Run(run_index::kInvestedTotal), 0);
      EXPECT_EQ(state.money.Open(), nullptr);
    }
  }
}

TEST_F(TicketProofTest, ARefusalAlreadySeenIsNotCountedAgainWhileTheVoteWaits) {
  Vote();
  WriteLog(1, "Tk000001", "0051");
  WriteTicket("Tk000001", 9, 3, 1, 3, 1);
  w.world.DestroyWindow(vote_.window);  // the vote window is not there to vote again
  EXPECT_EQ(phase.Mtrix_TouhyouDataCheck(), StepResult::NotYet());
  EXPECT_EQ(phase.Mtrix_TouhyouDataCheck(), StepResult::NotYet());
  EXPECT_EQ(Run(run_index::kRetryCount), 1);
  vote_ = MakeVote();
  EXPECT_EQ(phase.Mtrix_TouhyouDataCheck(), StepResult::GoTo(22));
  EXPECT_EQ(state.money.Open()->votes_refused, 1);
}

// Steps 23, 25 and 26: the keys, the waits, and send against post.
TEST_F(PurchasePhaseTest, TheCommunicationMessageAndVoteResultAreAnsweredAsPatExpects) {
  MakeVote();
  phase.Mtrix_MainMenuTouhyou();
  sequencer.LastPatWindow = kNoWindow;
  ASSERT_EQ(phase.Mtrix_TouhyouGet(), StepResult::Done());
  ASSERT_EQ(state.money.Open()->stage, state::TicketStage::kKeyed);

  const WindowHandle communication = Form("通信");
  const WindowHandle ok = Make(communication, "ThunderRT6CommandButton", "ＯＫ");
  std::int64_t start = Mark();
  EXPECT_EQ(phase.Mtrix_TouhyouDataGet(), StepResult::Done());
  EXPECT_EQ(Since(start, {{communication, "通信"}, {ok, "ＯＫ"}}),
            Expected()
                .Then("move 通信 to -600,-600")
                .Wait(100)
                .Then("foreground 通信")
                .Then("post ＯＫ focus")
                .Wait(100)
                .Then("post ＯＫ click")
                .lines());
  EXPECT_EQ(sequencer.LastPatWindow, communication);
  // From its "ＯＫ" on, PAT may sell the ticket.
  EXPECT_EQ(state.money.Open()->stage, state::TicketStage::kSent);
  state.money.Sold("Tk000001");  // as step 24 proves it

  const auto [box, box_ok] = MakeBox("ﾒｯｾｰｼﾞ");
  start = Mark();
  EXPECT_EQ(phase.Mtrix_TouhyouDataResCheck(), StepResult::Done());
  EXPECT_EQ(Since(start, {{box, "box"}, {box_ok, "OK"}}), Expected()
                                                              .Then("move box to -600,-600")
                                                              .Wait(1000)
                                                              .Then("foreground box")
                                                              .Then("send OK focus")
                                                              .Wait(100)
                                                              .Then("post OK click")
                                                              .lines());

  const VoteWindowFake vote = MakeVote();
  const WindowHandle result = Form("投票結果");
  const WindowHandle close = Make(result, "ThunderRT6CommandButton", "閉じる");
  sequencer.LastPatWindow = vote.window;
  start = Mark();
  EXPECT_EQ(phase.Mtrix_TouhyouDataResult(), StepResult::Done());
  EXPECT_EQ(Since(start, {{vote.window, "vote"}, {result, "result"}, {close, "閉じる"}}),
            Expected()
                .Then("move vote to -600,-600")
                .Then("move result to -600,-600")
                .Wait(1000)
                .Then("foreground result")
                .Then("send 閉じる focus")
                .Wait(100)
                .Then("post 閉じる click")
                .lines());
  EXPECT_EQ(sequencer.LastPatWindow, result);
}

// What the day did is on disk before money moves: the ticket's move to "sent" is written
// before the click that sends the vote, and a move that cannot be written stops the step
// before the click, the ticket keyed and nothing sent.
TEST_F(PurchasePhaseTest, TheVoteIsSentOnlyOnceTheJournalHoldsIt) {
  // Not written first: the ticket given up leaves the race to be keyed again.
  for (const bool writable : {false, true}) {
    SCOPED_TRACE(writable ? "written" : "not written");
    MakeVote();
    sequencer.LastPatWindow = kNoWindow;
    ASSERT_EQ(phase.Mtrix_TouhyouGet(), StepResult::Done());
    const WindowHandle communication = Form("通信");
    const WindowHandle ok = Make(communication, "ThunderRT6CommandButton", "ＯＫ");
    auto clicks = [&] {
      w.world.platform().loop.ProcessPendingMessages();
      return std::count_if(w.world.messages().begin(), w.world.messages().end(),
                           [&](const platform::sim::MessageRecord& m) {
                             return m.window == ok && m.message == platform::kBmClick;
                           });
    };
    long clicks_when_written = -1;
    state.journal.SetWriter([&](const state::JournalEntry& entry, std::string& error) {
      if (entry.stage == state::TicketStage::kSent) clicks_when_written = clicks();
      error = "disk full";
      return writable || entry.stage != state::TicketStage::kSent;
    });
    if (writable) {
      EXPECT_EQ(phase.Mtrix_TouhyouDataGet(), StepResult::Done());
      EXPECT_EQ(clicks_when_written, 0);
      EXPECT_EQ(clicks(), 1);
      EXPECT_EQ(state.money.Open()->stage, state::TicketStage::kSent);
    } else {
      EXPECT_THROW(phase.Mtrix_TouhyouDataGet(), JournalNotWritten);
      EXPECT_EQ(clicks(), 0);
      EXPECT_EQ(state.money.Open()->stage, state::TicketStage::kKeyed);
      // The run's end gives the ticket up: nothing was bought.
      phase.RunEnded();
      EXPECT_EQ(state.money.Open(), nullptr);
    }
    state.journal.SetWriter(nullptr);
    w.world.DestroyWindow(communication);
  }
}

}  // namespace
}  // namespace velmora::sequencer
