#include "state/ticket.h"

#include <gtest/gtest.h>

namespace velmora::state {
namespace {

TEST(TicketTest, BetTypesByPatsCodesAndByTheSetting) {
  for (std::int32_t code = -1; code <= 9; ++code) {
    SCOPED_TRACE(code);
    const std::optional<BetType> type = BetTypeOfCode(code);
    EXPECT_EQ(type.has_value(), code >= 1 && code <= 5);
    if (type) {
      EXPECT_EQ(CodeOf(*type), code);
    }
  }
  // BetKind: 1 is a win ticket, every other value a place ticket.
  EXPECT_EQ(BetTypeOfSetting(1), BetType::kWin);
  for (std::int32_t kind : {0, 2, 3, -1}) EXPECT_EQ(BetTypeOfSetting(kind), BetType::kPlace);
  // Only the win payout is in PAT's result file; only the pairs name two numbers.
  EXPECT_TRUE(PayoutInResultFile(BetType::kWin));
  EXPECT_FALSE(PayoutInResultFile(BetType::kPlace));
  EXPECT_FALSE(IsPairBet(BetType::kPlace));
  EXPECT_TRUE(IsPairBet(BetType::kWide));
}

TEST(TicketTest, TheStakeRuleAtItsEdges) {
  const struct {
    std::int32_t yen;
    bool keyable;
  } cases[] = {{100, true},  {99'900, true}, {1'600, true},    {0, false},      {-100, false},
               {150, false}, {99, false},    {100'000, false}, {99'950, false}, {1'000'000, false}};
  for (const auto& c : cases) EXPECT_EQ(StakeKeyable(c.yen), c.keyable) << c.yen;
}

TEST(TicketTest, TheLadderCountsItsStepsFromOne) {
  EXPECT_EQ(LadderStep().number(), 1);
  EXPECT_EQ(LadderStep::First(), LadderStep(1));
  EXPECT_EQ(LadderStep(3).Up(), LadderStep(4));
  EXPECT_TRUE(LadderStep(kLadderSteps).IsLast());
  EXPECT_TRUE(LadderStep(1).InLadder());
  EXPECT_TRUE(LadderStep(12).InLadder());
  EXPECT_FALSE(LadderStep(0).InLadder());
  EXPECT_FALSE(LadderStep(13).InLadder());
}

TEST(TicketTest, ATicketInWords) {
  EXPECT_EQ(TicketWords(9, BetType::kWin, 3, 200), "9R 単勝 3番 200円");
  EXPECT_EQ(TicketWords(12, BetType::kPlace, 18), "12R 複勝 18番");
  EXPECT_EQ(YenText(1'600), "1600円");
  EXPECT_EQ(YenText(-60), "-60円");
}

}  // namespace
}  // namespace velmora::state
