#include "app/settings/unattended_panel.h"

#include <gtest/gtest.h>

#include "app/settings/settings_panels_test_support.h"

namespace velmora::app {
namespace {

using testing_support::SettingsPanelsTest;
using Problem = DayLimitEntry::Problem;

TEST(UnattendedPanelRulesTest, ALimitIsWholeYenInDigitsUpToEightOfThem) {
  struct Case {
    const char* text;
    Problem problem;
    std::int32_t yen;
  };
  const Case cases[] = {
      {"0", Problem::kNone, 0},
      {"000", Problem::kNone, 0},
      {"5000", Problem::kNone, 5000},
      {"1234", Problem::kNone, 1234},  // whole yen, not only hundreds
      {"0099999999", Problem::kNone, 99'999'999},
      {"100000000", Problem::kTooLarge, 0},
      {"99999999999999999999", Problem::kTooLarge, 0},  // far past 32 bits: no overflow
      {"", Problem::kWrong, 0},
      {"-100", Problem::kWrong, 0},
      {"+100", Problem::kWrong, 0},
      {" 100", Problem::kWrong, 0},
      {"100 ", Problem::kWrong, 0},
      {"1,000", Problem::kWrong, 0},
      {"100.5", Problem::kWrong, 0},
      {"0x10", Problem::kWrong, 0},
      {"１００", Problem::kWrong, 0},  // full-width digits
  };
  for (const Case& c : cases) {
    const DayLimitEntry entry = ReadDayLimitText(c.text);
    EXPECT_EQ(entry.problem, c.problem) << "\"" << c.text << "\"";
    EXPECT_EQ(entry.yen, c.yen) << "\"" << c.text << "\"";
  }
}

TEST(UnattendedPanelRulesTest, TheCountListHoldsOneToTenAndNoChoiceReadsAsTheDefault) {
  EXPECT_EQ(ResumeCountListIndex(1), 0);
  EXPECT_EQ(ResumeCountListIndex(10), 9);
  EXPECT_EQ(ResumeCountListIndex(0), 2);
  EXPECT_EQ(ResumeCountListIndex(11), 2);
  EXPECT_EQ(ResumeCountFromListIndex(0), 1);
  EXPECT_EQ(ResumeCountFromListIndex(9), 10);
  EXPECT_EQ(ResumeCountFromListIndex(-1), 3);
  EXPECT_EQ(ResumeCountFromListIndex(10), 3);
}

class UnattendedPanelTest : public SettingsPanelsTest {
 protected:
  void Open() { form().MenuClick("SetUnattended"); }
};

TEST_F(UnattendedPanelTest, ShowsTheValuesInForceAndSavesTheFourKeys) {
  Start("[自動再開]\r\n有効=0\r\n回数=99\r\n[上限]\r\n投資=-5\r\n損失=3000\r\n");
  Open();
  EXPECT_TRUE(form()["UnattendedPanel"].visible());
  EXPECT_FALSE(form().Menu("SetUnattended").enabled());
  EXPECT_FALSE(form()["CheckAutoResume"].checked());
  EXPECT_EQ(form()["ResumeCountBox"].selected_index(), 2);  // 99 reads as 3
  EXPECT_EQ(form()["InvestLimitEdit"].caption(), "0");      // a negative one as none
  EXPECT_EQ(form()["LossLimitEdit"].caption(), "3000");
  EXPECT_EQ(world().Focused(form()), &form()["CheckAutoResume"]);

  form()["CheckAutoResume"].UserSetChecked(true);
  form()["ResumeCountBox"].UserSetSelectedIndex(9);
  form()["InvestLimitEdit"].UserSetCaption("020000");
  form()["LossLimitEdit"].UserSetCaption("0");
  form().Click("BitLimitSetOK");

  EXPECT_FALSE(form()["UnattendedPanel"].visible());
  EXPECT_TRUE(form().Menu("SetUnattended").enabled());
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(state().auto_resume.enabled);
  EXPECT_EQ(state().auto_resume.count, 10);
  EXPECT_EQ(state().day_limits.invest_yen, 20000);
  EXPECT_EQ(state().day_limits.loss_yen, 0);
  EXPECT_EQ(profile_.written,
            (std::vector<std::string>{"自動再開/有効", "自動再開/回数", "上限/投資", "上限/損失"}));
  EXPECT_EQ(Stored("自動再開", "有効"), "1");
  EXPECT_EQ(Stored("自動再開", "回数"), "10");
  EXPECT_EQ(Stored("上限", "投資"), "20000");
  EXPECT_EQ(Stored("上限", "損失"), "0");

  // Reopened: as saved, the leading zero gone.
  Open();
  EXPECT_TRUE(form()["CheckAutoResume"].checked());
  EXPECT_EQ(form()["ResumeCountBox"].selected_index(), 9);
  EXPECT_EQ(form()["InvestLimitEdit"].caption(), "20000");
}

TEST_F(UnattendedPanelTest, AWrongAmountIsReportedAndFocusedWithNothingStored) {
  struct Case {
    const char* invest;
    const char* loss;
    std::string_view message;
    const char* focused;
  };
  const Case cases[] = {
      {"1.5", "abc", kLimitWrongMessage, "InvestLimitEdit"},  // the first wrong one
      {"1000", "", kLimitWrongMessage, "LossLimitEdit"},
      {"100000000", "0", kLimitTooLargeMessage, "InvestLimitEdit"},
      {"0", "-1", kLimitWrongMessage, "LossLimitEdit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.invest) + " / " + c.loss);
    main_.reset();
    world().ClearMessageBoxes();
    Start();
    Open();
    form()["CheckAutoResume"].UserSetChecked(true);
    form()["InvestLimitEdit"].UserSetCaption(c.invest);
    form()["LossLimitEdit"].UserSetCaption(c.loss);
    form().Click("BitLimitSetOK");
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string(c.message)});
    EXPECT_TRUE(form()["UnattendedPanel"].visible());
    EXPECT_EQ(world().Focused(form()), &form()[c.focused]);
    EXPECT_TRUE(profile_.written.empty());
    EXPECT_FALSE(state().auto_resume.enabled);
  }
}

TEST_F(UnattendedPanelTest, CancelStoresNothingAndTheNextOpeningShowsTheValuesInForce) {
  Start();
  Open();
  form()["CheckAutoResume"].UserSetChecked(true);
  form()["ResumeCountBox"].UserSetSelectedIndex(0);
  form()["LossLimitEdit"].UserSetCaption("5000");
  world().PressKey(form(), ui::PanelKey::kEscape);
  EXPECT_FALSE(form()["UnattendedPanel"].visible());
  EXPECT_TRUE(profile_.written.empty());
  EXPECT_FALSE(state().auto_resume.enabled);
  EXPECT_EQ(state().day_limits.loss_yen, 0);
  Open();
  EXPECT_FALSE(form()["CheckAutoResume"].checked());
  EXPECT_EQ(form()["ResumeCountBox"].selected_index(), 2);
  EXPECT_EQ(form()["LossLimitEdit"].caption(), "0");
}

TEST_F(UnattendedPanelTest, AKeyThatCannotBeWrittenStopsTheSavingThere) {
  Start();
  profile_.failing_key = "上限/投資";
  Open();
  form()["CheckAutoResume"].UserSetChecked(true);
  form()["InvestLimitEdit"].UserSetCaption("9000");
  form()["LossLimitEdit"].UserSetCaption("4000");
  form().Click("BitLimitSetOK");
  EXPECT_EQ(Messages(), std::vector<std::string>{"C:\\Velmora\\Velmora.set に書き込めません"});
  EXPECT_TRUE(form()["UnattendedPanel"].visible());
  EXPECT_EQ(profile_.written, (std::vector<std::string>{"自動再開/有効", "自動再開/回数"}));
  EXPECT_TRUE(state().auto_resume.enabled);
  EXPECT_EQ(state().day_limits.invest_yen, 9000);  // stored, then its key failed
  EXPECT_EQ(state().day_limits.loss_yen, 0);
}

}  // namespace
}  // namespace velmora::app
