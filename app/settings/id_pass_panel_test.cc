#include "app/settings/id_pass_panel.h"

#include <gtest/gtest.h>

#include "app/settings/pin_protection.h"
#include "app/settings/settings_panels_test_support.h"
#include "state/stop.h"

namespace velmora::app {
namespace {

using testing_support::SettingsPanelsTest;

class IdPassPanelTest : public SettingsPanelsTest {
 protected:
  ui::Timer& MtrixTimer() { return form().GetTimer("Mtrix_Timer"); }
  std::string CheckedSpeed() {
    std::string checked;
    for (int speed = 1; speed <= 5; ++speed) {
      if (form()["ConSpeed" + std::to_string(speed)].checked()) checked += std::to_string(speed);
    }
    return checked;
  }
};

TEST_F(IdPassPanelTest, EachSpeedButtonStandsForItsInterval) {
  struct Row {
    int button;
    int interval_ms;
    const char* stored;
  };
  const Row rows[] = {{1, 20, "1"}, {2, 100, "2"}, {3, 500, "3"}, {4, 1000, "4"}, {5, 3000, "5"}};
  Start();
  for (const Row& row : rows) {
    form().MenuClick("SetPatIDPass");
    form()["ConSpeed" + std::to_string(row.button)].UserSetChecked(true);
    form().Click("BitIDSetOK");
    EXPECT_EQ(MtrixTimer().interval_ms(), row.interval_ms) << row.button;
    EXPECT_EQ(Stored("Option", "PatControlSpeed"), row.stored) << row.button;
    // Reopened, the panel shows the interval in force.
    form().MenuClick("SetPatIDPass");
    EXPECT_EQ(CheckedSpeed(), std::to_string(row.button));
    form().Click("BitIDSetNG");
  }
  // No button checked: 500 ms. An interval that is none of the five shows as "3".
  form().MenuClick("SetPatIDPass");
  form()["ConSpeed5"].SetChecked(false);
  form().Click("BitIDSetOK");
  EXPECT_EQ(MtrixTimer().interval_ms(), 500);
  MtrixTimer().SetInterval(700);
  form().MenuClick("SetPatIDPass");
  EXPECT_EQ(CheckedSpeed(), "3");
}

TEST_F(IdPassPanelTest, SavesTheTextsAsTypedWithThePinProtected) {
  Start("[Option]\r\nPat98_ID=00000000\r\nPatControlSpeed=9\r\n");
  form().MenuClick("SetPatIDPass");
  EXPECT_EQ(form()["PATIDEdit"].caption(), "00000000");
  EXPECT_EQ(form()["PATPWEdit"].caption(), "8147");
  EXPECT_EQ(CheckedSpeed(), "3");  // a stored 9 reads as 500 ms
  EXPECT_TRUE(form()["PATPWEdit"].design().password);

  // The keyboard starts on the number; the edits refuse a ninth and a fifth character.
  EXPECT_EQ(world().Focused(form()), &form()["PATIDEdit"]);
  form()["PATIDEdit"].UserSetCaption("");
  world().Type(form(), "123456789");
  EXPECT_EQ(form()["PATIDEdit"].caption(), "12345678");
  world().PressKey(form(), ui::PanelKey::kTab);
  form()["PATPWEdit"].UserSetCaption("");
  world().Type(form(), "98765");
  EXPECT_EQ(form()["PATPWEdit"].caption(), "9876");
  form().Click("BitIDSetOK");

  EXPECT_FALSE(form()["IDPassPanel"].visible());
  EXPECT_TRUE(form().Menu("SetPatIDPass").enabled());
  EXPECT_EQ(state().settings.pat_id, "12345678");
  EXPECT_EQ(state().settings.pat_password, "9876");
  EXPECT_EQ(profile_.written, (std::vector<std::string>{"Option/Pat98_ID", "Option/Pat98_PW",
                                                        "Option/PatControlSpeed"}));
  EXPECT_EQ(Stored("Option", "Pat98_ID"), "12345678");
  EXPECT_EQ(Stored("Option", "PatControlSpeed"), "3");
  const std::string pin = Stored("Option", "Pat98_PW");
  EXPECT_TRUE(pin.starts_with(kProtectedPinPrefix)) << pin;
  EXPECT_EQ(pin.find("9876"), std::string::npos);
  EXPECT_EQ(RecoverPin(world().platform().secrets, pin), "9876");
}

TEST_F(IdPassPanelTest, AnEmptyPinIsSavedAndThenKeepsTheRunFromStarting) {
  Start();
  form().MenuClick("SetPatIDPass");
  form()["PATPWEdit"].UserSetCaption("");
  form().Click("BitIDSetOK");
  EXPECT_EQ(state().settings.pat_password, "");
  EXPECT_EQ(RecoverPin(world().platform().secrets, Stored("Option", "Pat98_PW")), "");
  form().Click("AutoBut");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], state::Stop(state::StopId::kNoPin).Text());
}

TEST_F(IdPassPanelTest, CancelStoresNothingButTheSwitchesKeepWhatTheUserSet) {
  Start();
  form().MenuClick("SetPatIDPass");
  form()["PATIDEdit"].UserSetCaption("11112222");
  form()["ConSpeed1"].UserSetChecked(true);
  form()["CheckKaisaiBox1"].UserSetChecked(false);
  form()["CheckNoneGetData1"].UserSetChecked(true);
  form().Click("BitIDSetNG");
  EXPECT_FALSE(form()["IDPassPanel"].visible());
  EXPECT_EQ(state().settings.pat_id, "00000000");
  EXPECT_EQ(MtrixTimer().interval_ms(), 500);
  EXPECT_TRUE(profile_.written.empty());
  // The switches are read by the log-in as they stand.
  EXPECT_FALSE(form()["CheckKaisaiBox1"].checked());
  EXPECT_TRUE(form()["CheckNoneGetData1"].checked());
  form().MenuClick("SetPatIDPass");
  EXPECT_EQ(form()["PATIDEdit"].caption(), "00000000");
  EXPECT_EQ(CheckedSpeed(), "3");
  EXPECT_FALSE(form()["CheckKaisaiBox1"].checked());
}

TEST_F(IdPassPanelTest, AKeyThatCannotBeWrittenStopsTheSavingThere) {
  struct Case {
    const char* failing_key;
    int interval_after;
  };
  // Up to the PIN the interval is left as it was; the speed's own key fails after it.
  const Case cases[] = {
      {"Option/Pat98_ID", 500}, {"Option/Pat98_PW", 500}, {"Option/PatControlSpeed", 3000}};
  for (const Case& c : cases) {
    main_.reset();
    world().ClearMessageBoxes();
    Start();
    profile_.failing_key = c.failing_key;
    form().MenuClick("SetPatIDPass");
    form()["PATIDEdit"].UserSetCaption("12345678");
    form()["PATPWEdit"].UserSetCaption("2468");
    form()["ConSpeed5"].UserSetChecked(true);
    form().Click("BitIDSetOK");
    EXPECT_EQ(Messages(), std::vector<std::string>{"C:\\Velmora\\Velmora.set に書き込めません"})
        << c.failing_key;
    EXPECT_FALSE(form()["IDPassPanel"].visible()) << c.failing_key;
    EXPECT_EQ(state().settings.pat_id, "12345678") << c.failing_key;
    EXPECT_EQ(state().settings.pat_password, "2468") << c.failing_key;
    EXPECT_EQ(MtrixTimer().interval_ms(), c.interval_after) << c.failing_key;
  }
}

}  // namespace
}  // namespace velmora::app
