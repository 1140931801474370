#include "app/settings/tan_kai_panel.h"

#include <gtest/gtest.h>

#include "app/settings/settings_panels_test_support.h"

namespace velmora::app {
namespace {

using testing_support::SettingsPanelsTest;
namespace index = state::run_index;

TEST(TanKaiPanelRulesTest, StakesAreWholeHundredsInDigitsThatThePurchaseCanKey) {
  struct Case {
    const char* text;
    bool wrong;                         // the stake check
    std::optional<std::int32_t> stake;  // when right: what the purchase can key
  };
  const Case cases[] = {
      {"100", false, 100},
      {"0100", false, 100},
      {"000", false, 0},
      {"1600", false, 1600},
      {"99900", false, 99'900},
      {"099900", false, 99'900},
      {"100000", false, std::nullopt},        // a thousand units: the keypad has three digits
      {"2147483600", false, std::nullopt},    // fits 32 bits, still too large
      {"999999999900", false, std::nullopt},  // twelve digits: beyond 32 bits
      {"0", true, {}},
      {"00", true, {}},
      {"50", true, {}},
      {"150", true, {}},
      {"1,000", true, {}},
      {"１００", true, {}},  // full-width digits
      {"-100", true, {}},
      {" 100", true, {}},
      {"", true, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckNumEditZero(c.text), c.wrong) << c.text;
    if (!c.wrong) {
      EXPECT_EQ(StakeForKeypads(c.text), c.stake) << c.text;
    }
  }
}

TEST(TanKaiPanelRulesTest, HorsesAreNoneOrOneToEighteen) {
  struct Case {
    const char* text;
    bool wrong;
    std::int32_t horse;
  };
  const Case cases[] = {
      {"なし", false, 0}, {"1", false, 1}, {"18", false, 18},        {"018", false, 18},
      {"", true, 0},      {"0", true, 0},  {"19", true, 0},          {"１", true, 0},
      {"ない", true, 0},  {"1a", true, 0}, {"999999999999", true, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(CheckNumEditData(c.text), c.wrong) << c.text;
    if (!c.wrong) {
      EXPECT_EQ(HorseFromListText(c.text), c.horse) << c.text;
    }
  }
}

TEST(TanKaiPanelRulesTest, ListPositionsOfTheValuesInForce) {
  // The minimum odds: every row of the odds table, and any other value at "1.5".
  const std::int32_t odds[] = {0, 10, 15, 20, 30, 40, 50, 100, 200, 300, 500, 990};
  for (int position = 0; position < 12; ++position) {
    EXPECT_EQ(MinOddsListIndex(odds[position]), position) << odds[position];
  }
  for (std::int32_t other : {25, -1, 1000, 1}) EXPECT_EQ(MinOddsListIndex(other), 2) << other;
  struct Case {
    std::int32_t value;
    int horse, rank, lead;
  };
  const Case cases[] = {{-1, -1, -1, -1}, {0, 0, 0, -1},    {2, 2, 2, -1},    {3, 3, 3, 0},
                        {9, 9, 9, 6},     {10, 10, 10, -1}, {17, 17, 17, -1}, {18, 18, -1, -1},
                        {19, -1, -1, -1}, {40, -1, -1, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(HorseListIndex(c.value), c.horse) << c.value;
    EXPECT_EQ(RankListIndex(c.value), c.rank) << c.value;
    EXPECT_EQ(LeadMinutesListIndex(c.value), c.lead) << c.value;
  }
}

class TanKaiPanelTest : public SettingsPanelsTest {
 protected:
  ui::Control& Horse(int race) { return form()["TanKaiBox" + std::to_string(race)]; }
  ui::Control& Stake(int step) { return form()["TanKinEdit" + std::to_string(step)]; }
  const std::vector<std::string> kStakeWrong{std::string(kStakeWrongMessage)};
  const std::vector<std::string> kHorseWrong{std::string(kHorseWrongMessage)};
};

TEST_F(TanKaiPanelTest, OpensWithTheValuesInForce) {
  Start(
      "[買い目]\r\n1Race=25\r\n2Race=0\r\n3Race=7\r\n"
      "[掛け金]\r\n1Race=abc\r\n2Race=0x10\r\n"
      "[買い方]\r\n購入勝式=2\r\n方法=1\r\n馬人気=-1\r\n条件倍率=25\r\n"
      "[その他]\r\n獲得時刻=2\r\n");
  form().MenuClick("SetTanKai");
  EXPECT_TRUE(form()["TanKaiPanel"].visible());
  EXPECT_FALSE(form().Menu("SetTanKai").enabled());
  EXPECT_EQ(Horse(1).selected_index(), -1);  // 25 is not in the list
  EXPECT_EQ(ListText(Horse(2)), "なし");
  EXPECT_EQ(ListText(Horse(3)), "7");
  EXPECT_EQ(Stake(1).caption(), "100");  // letters read as the default
  EXPECT_EQ(Stake(2).caption(), "16");
  EXPECT_EQ(Stake(12).caption(), "1600");
  EXPECT_TRUE(form()["KaiSikiBut2"].checked());
  EXPECT_TRUE(form()["KaiPtnBut1"].checked());
  EXPECT_EQ(form()["UmaRankBox1"].selected_index(), -1);
  // The index 25 is none of the list's, so MinOdds is 15 and "1.5" is shown.
  EXPECT_EQ(ListText(form()["BairitBox"]), "1.5");
  EXPECT_EQ(form()["GetTimeBox1"].selected_index(), -1);  // 2 minutes: not in the list
  EXPECT_TRUE(form()["GetTimeBox1"].enabled());
  EXPECT_TRUE(Horse(1).enabled());
  EXPECT_FALSE(form()["UmaRankBox1"].enabled());
}

TEST_F(TanKaiPanelTest, TheBuyingMethodEnablesTheListsThatCountForIt) {
  Start();
  form().MenuClick("SetTanKai");
  auto enabled = [this] {
    std::string lists;
    for (int race = 1; race <= 12; ++race) lists += Horse(race).enabled() ? "H" : "-";
    return lists + (form()["UmaRankBox1"].enabled() ? "R" : "-") +
           (form()["BairitBox"].enabled() && form()["GetTimeBox1"].enabled() ? "O" : "-");
  };
  EXPECT_EQ(enabled(), "------------RO");  // the popularity chase by default
  form()["KaiPtnBut1"].UserSetChecked(true);
  form().Click("KaiPtnBut1");
  EXPECT_EQ(enabled(), "HHHHHHHHHHHH-O");
  form()["KaiSikiBut2"].UserSetChecked(true);
  form().Click("KaiSikiBut2");
  EXPECT_EQ(enabled(), "HHHHHHHHHHHH-O");
  form()["KaiPtnBut2"].UserSetChecked(true);
  form().Click("KaiPtnBut2");
  EXPECT_EQ(enabled(), "------------RO");
}

TEST_F(TanKaiPanelTest, TypingIntoTheListsChangesNothing) {
  Start("[買い方]\r\n方法=1\r\n[買い目]\r\n4Race=4\r\n");
  form().MenuClick("SetTanKai");
  std::vector<std::string> lists{"UmaRankBox1", "BairitBox", "GetTimeBox1"};
  for (int race = 1; race <= 12; ++race) lists.push_back("TanKaiBox" + std::to_string(race));
  form()["KaiPtnBut2"].SetChecked(true);  // every list enabled, so that each can have the focus
  form()["UmaRankBox1"].SetEnabled(true);
  for (const std::string& name : lists) {
    ui::Control& list = form()[name];
    const int before = list.selected_index();
    list.Focus();
    ASSERT_EQ(world().Focused(form()), &list) << name;
    world().Type(form(), "5");
    world().PressKey(form(), ui::PanelKey::kNextRadio);  // an arrow key
    EXPECT_EQ(list.selected_index(), before) << name;
    EXPECT_EQ(list.caption(), "") << name;
  }
}

TEST_F(TanKaiPanelTest, SavesEveryKeyInOrderAndStoresWhatItWrote) {
  Start();
  form().MenuClick("SetTanKai");
  form()["KaiPtnBut1"].UserSetChecked(true);
  form().Click("KaiPtnBut1");
  for (int race = 1; race <= 12; ++race) Horse(race).UserSetSelectedIndex(race == 5 ? 9 : 0);
  Stake(1).UserSetCaption("0100");
  Stake(2).UserSetCaption("000");
  Stake(12).UserSetCaption("99900");
  form()["KaiSikiBut2"].UserSetChecked(true);
  form()["UmaRankBox1"].UserSetSelectedIndex(3);
  form()["BairitBox"].UserSetSelectedIndex(7);
  form()["GetTimeBox1"].UserSetSelectedIndex(6);
  form().Click("ButTanKaiSetOK");

  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(form()["TanKaiPanel"].visible());
  EXPECT_TRUE(form().Menu("SetTanKai").enabled());
  std::vector<std::string> order;
  for (int race = 1; race <= 12; ++race) order.push_back("買い目/" + std::to_string(race) + "Race");
  for (int step = 1; step <= 12; ++step) order.push_back("掛け金/" + std::to_string(step) + "Race");
  for (const char* key :
       {"買い方/購入勝式", "買い方/方法", "買い方/馬人気", "買い方/条件倍率", "その他/獲得時刻"}) {
    order.push_back(key);
  }
  EXPECT_EQ(profile_.written, order);

  EXPECT_EQ(run().RaceHorse(5), 9);
  EXPECT_EQ(run().RaceHorse(6), 0);
  EXPECT_EQ(run().ChaseStake(1), 100);
  EXPECT_EQ(run().ChaseStake(2), 0);
  EXPECT_EQ(run().ChaseStake(3), 100);
  EXPECT_EQ(run().ChaseStake(12), 99'900);
  EXPECT_EQ(run()[index::kBetKind], 2);
  EXPECT_EQ(run()[index::kBuyMethod], 1);
  EXPECT_EQ(run()[index::kPopularityRank], 3);
  EXPECT_EQ(run()[index::kMinOdds], 100);
  EXPECT_EQ(run()[index::kOddsLeadMinutes], 9);
  EXPECT_EQ(Stored("買い目", "5Race"), "9");
  EXPECT_EQ(Stored("買い目", "6Race"), "0");
  EXPECT_EQ(Stored("掛け金", "1Race"), "100");
  EXPECT_EQ(Stored("掛け金", "2Race"), "0");
  EXPECT_EQ(Stored("買い方", "条件倍率"), "7");  // the file keeps the position
  EXPECT_EQ(Stored("その他", "獲得時刻"), "9");
}

TEST_F(TanKaiPanelTest, ValuesOutsideTheListsAreSavedAsTheyStand) {
  // 2 minutes and an odds index of 25, both from a hand-edited file.
  Start("[買い方]\r\n条件倍率=25\r\n馬人気=18\r\n[その他]\r\n獲得時刻=2\r\n");
  form().MenuClick("SetTanKai");
  for (int race = 1; race <= 12; ++race) Horse(race).SetSelectedIndex(0);  // horses are checked too
  form().Click("ButTanKaiSetOK");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(run()[index::kOddsLeadMinutes], 2);
  EXPECT_EQ(Stored("その他", "獲得時刻"), "2");
  EXPECT_EQ(run()[index::kMinOdds], 15);
  EXPECT_EQ(Stored("買い方", "条件倍率"), "2");
  EXPECT_EQ(run()[index::kPopularityRank], -1);  // 18 has no place in the list
  EXPECT_EQ(Stored("買い方", "馬人気"), "-1");
}

TEST_F(TanKaiPanelTest, WrongEntriesAreReportedStakesFirstAndNothingIsStored) {
  Start("[買い目]\r\n3Race=40\r\n");  // the popularity chase: race 3's list is disabled
  const auto before = run();
  struct Case {
    const char* label;
    int stake_step;  // 0: no stake changed
    const char* stake;
    bool horse_3_fixed;
    std::string_view message;
  };
  const Case cases[] = {
      {"a horse out of the list, even when its list is disabled", 0, "", false, kHorseWrongMessage},
      {"a stake not in hundreds comes first", 4, "150", false, kStakeWrongMessage},
      {"full-width digits", 7, "１００", true, kStakeWrongMessage},
      {"a comma", 2, "1,000", true, kStakeWrongMessage},
      {"a thousand units", 12, "100000", true, kStakeTooLargeMessage},
      {"twelve digits", 1, "999999999900", true, kStakeTooLargeMessage},
  };
  for (const Case& c : cases) {
    world().ClearMessageBoxes();
    form().MenuClick("SetTanKai");
    if (c.stake_step) Stake(c.stake_step).UserSetCaption(c.stake);
    if (c.horse_3_fixed) Horse(3).UserSetSelectedIndex(0);
    form().Click("ButTanKaiSetOK");
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string(c.message)}) << c.label;
    EXPECT_TRUE(form()["TanKaiPanel"].visible()) << c.label;
    EXPECT_TRUE(profile_.written.empty()) << c.label;
    for (int i = index::kBetKind; i <= index::kOddsLeadMinutes; ++i) {
      EXPECT_EQ(run()[i], before[i]) << c.label << " " << i;
    }
    if (c.stake_step) {
      EXPECT_EQ(world().Focused(form()), &Stake(c.stake_step)) << c.label;
    }
    form().Click("ButTanKaiSetNG");
  }
}

TEST_F(TanKaiPanelTest, AKeyThatCannotBeWrittenKeepsWhatWasStoredBeforeIt) {
  Start();
  profile_.failing_key = "掛け金/3Race";
  form().MenuClick("SetTanKai");
  for (int race = 1; race <= 12; ++race) Horse(race).UserSetSelectedIndex(race);
  for (int step = 1; step <= 12; ++step) Stake(step).UserSetCaption("300");
  form()["KaiSikiBut2"].UserSetChecked(true);
  form().Click("ButTanKaiSetOK");
  EXPECT_EQ(Messages(), std::vector<std::string>{"C:\\Velmora\\Velmora.set に書き込めません"});
  EXPECT_TRUE(form()["TanKaiPanel"].visible());
  // The horses and all twelve stakes were stored before the writing of the stakes began.
  EXPECT_EQ(run().RaceHorse(12), 12);
  EXPECT_EQ(run().ChaseStake(12), 300);
  EXPECT_EQ(Stored("掛け金", "2Race"), "300");
  EXPECT_EQ(Stored("掛け金", "4Race"), "(missing)");
  EXPECT_EQ(run()[index::kBetKind], 1);  // after the failing key: neither stored nor written
  EXPECT_EQ(Stored("買い方", "購入勝式"), "(missing)");
}

TEST_F(TanKaiPanelTest, CancelAndTheCrossStoreNothingAndTheNextOpeningRefills) {
  Start();
  for (const char* button : {"ButTanKaiSetNG", "ButTanKaiSetNO"}) {
    form().MenuClick("SetTanKai");
    Stake(1).UserSetCaption("5000");
    form()["KaiPtnBut1"].UserSetChecked(true);
    form().Click(button);
    EXPECT_FALSE(form()["TanKaiPanel"].visible()) << button;
    EXPECT_TRUE(form().Menu("SetTanKai").enabled()) << button;
    EXPECT_EQ(run().ChaseStake(1), 100) << button;
    EXPECT_EQ(run()[index::kBuyMethod], 2) << button;
    form().MenuClick("SetTanKai");
    EXPECT_EQ(Stake(1).caption(), "100") << button;
    EXPECT_TRUE(form()["KaiPtnBut2"].checked()) << button;
    form().Click("ButTanKaiSetNG");
  }
  EXPECT_TRUE(profile_.written.empty());
}

}  // namespace
}  // namespace velmora::app
