// The one list of the messages a run stops with: a message made by the code finds its
// entry however its varying parts and notes come out, and nothing else is taken for one.
#include "sequencer/stop_messages.h"

#include <gtest/gtest.h>

#include "sequencer/clock_text.h"
#include "sequencer/login_phase.h"
#include "sequencer/odds_time.h"
#include "sequencer/result_phase.h"

namespace velmora::sequencer {
namespace {

TEST(StopMessagesTest, MessagesAsTheCodeMakesThemFindTheirEntry) {
  const struct {
    std::string message;
    const char* pattern_start;  // nullptr: no entry
  } cases[] = {
      {std::string(kMeetingDataNotFetched), "開催情報データ"},
      {UnreadableClockMessage("9時"), "時計の表示「"},
      {"レース数（13）が1～12ではないため、自動実行を終了しました。", "レース数（"},
      {"掛け金 150円 は投票画面で入力できません（100円から99,900円まで、100円単位）。「単複勝 "
       "買い目登録」で掛け金を直してください。",
       "掛け金 "},
      {std::string(kRehearsalRefusesPat) + "（C:\\PAT\\Pat98.Exe）", "リハーサルでは"},
      {std::string(kLadderRunOut), "追い上げの12段目"},
      // A fixed part missing, or the message cut short, is no stop message.
      {"レース数（13）が", nullptr},
      {"掛け金 150円 は", nullptr},
      {"★購入馬券的中！！★回収：240円／投資：100円", nullptr},
      {TimeOutMessage(13), nullptr},
  };
  for (const auto& c : cases) {
    const StopMessage* found = FindStopMessage(c.message);
    if (!c.pattern_start) {
      EXPECT_EQ(found, nullptr) << c.message;
      continue;
    }
    ASSERT_NE(found, nullptr) << c.message;
    EXPECT_TRUE(found->pattern.starts_with(c.pattern_start)) << found->pattern;
  }
}

TEST(StopMessagesTest, OnlyTheDaysEndIsNoStopToRecordAndTimeOutsAreKnownByTheirStart) {
  for (const StopMessage& message : StopMessages()) {
    EXPECT_EQ(message.day_over, message.pattern == kDayOverMessage) << message.pattern;
  }
  EXPECT_TRUE(IsTimeOutMessage(TimeOutMessage(0)));
  EXPECT_EQ(TimeOutMessage(13), "ウインドウ間通信異常(エラーコードNo.0013)");
  EXPECT_FALSE(IsTimeOutMessage(kDayOverMessage));
  EXPECT_EQ(HelpText({"レース数（{}）が1～12"}), "レース数（…）が1～12");
}

}  // namespace
}  // namespace velmora::sequencer
