// The settings panels together: they exclude each other, a run closes them, the
// keyboard works them, and a settings file edited into nonsense still opens them.

#include <gtest/gtest.h>

#include "app/settings/settings_panels_test_support.h"

namespace velmora::app {
namespace {

using testing_support::SettingsPanelsTest;
using ui::PanelKey;

const char* const kPanels[] = {"OptPanel", "IDPassPanel", "TanKaiPanel", "UnattendedPanel"};
const char* const kItems[] = {"SetPat98Dir", "SetPatIDPass", "SetTanKai", "SetUnattended"};

class SettingsPanelsTogetherTest : public SettingsPanelsTest {
 protected:
  // "1" for a panel shown, "0" hidden; then "e"/"d" for each menu item.
  std::string Shown() {
    std::string text;
    for (const char* panel : kPanels) text += form()[panel].visible() ? "1" : "0";
    text += " ";
    for (const char* item : kItems) text += form().Menu(item).enabled() ? "e" : "d";
    return text;
  }
};

TEST_F(SettingsPanelsTogetherTest, OnePanelAtATimeAndNoneWhileARunIsOn) {
  Start("[Option]\r\nPat98_Dir=C:\\Pat98\r\n");
  world().InstallProgram("C:\\Pat98\\Pat98.exe", [](std::string_view) {});
  EXPECT_EQ(Shown(), "0000 eeee");
  form().MenuClick("SetPat98Dir");
  EXPECT_EQ(Shown(), "1000 deee");
  form().MenuClick("SetTanKai");
  EXPECT_EQ(Shown(), "0010 eede");
  form().MenuClick("SetTanKai");  // disabled: nothing
  EXPECT_EQ(Shown(), "0010 eede");
  form().MenuClick("SetPatIDPass");
  EXPECT_EQ(Shown(), "0100 edee");
  form().MenuClick("SetUnattended");
  EXPECT_EQ(Shown(), "0001 eeed");
  form().MenuClick("SetPatIDPass");
  EXPECT_EQ(Shown(), "0100 edee");
  form().Click("BitIDSetNG");
  EXPECT_EQ(Shown(), "0000 eeee");

  form().MenuClick("SetUnattended");
  form().Click("AutoBut");  // the run starts: its settings cannot change under it
  EXPECT_EQ(Shown(), "0000 dddd");
  form().MenuClick("SetPatIDPass");
  EXPECT_EQ(Shown(), "0000 dddd");
  form().Click("AutoBut");  // stopped
  EXPECT_EQ(Shown(), "0000 eeee");
}

TEST_F(SettingsPanelsTogetherTest, TabEnterAndEscWorkEachPanel) {
  Start();
  // The login panel: Tab from the number goes round the panel in a sensible order.
  form().MenuClick("SetPatIDPass");
  std::vector<std::string> visited;
  for (int i = 0; i < 7; ++i) {
    world().PressKey(form(), PanelKey::kTab);
    visited.push_back(world().Focused(form())->name());
  }
  EXPECT_EQ(visited,
            (std::vector<std::string>{"PATPWEdit", "CheckNoneGetData1", "CheckKaisaiBox1",
                                      "ConSpeed3", "BitIDSetOK", "BitIDSetNG", "PATIDEdit"}));
  // An arrow chooses the next speed; Enter in the edit presses "設定".
  world().PressKey(form(), PanelKey::kTab);
  world().PressKey(form(), PanelKey::kTab);
  world().PressKey(form(), PanelKey::kTab);
  world().PressKey(form(), PanelKey::kTab);
  world().PressKey(form(), PanelKey::kNextRadio);
  EXPECT_TRUE(form()["ConSpeed4"].checked());
  form()["PATIDEdit"].Focus();
  world().PressKey(form(), PanelKey::kEnter);
  EXPECT_FALSE(form()["IDPassPanel"].visible());
  EXPECT_EQ(form().GetTimer("Mtrix_Timer").interval_ms(), 1000);
  EXPECT_EQ(Stored("Option", "PatControlSpeed"), "4");

  // The directory panel: Esc presses "キャンセル"; the keys of a closed panel do nothing.
  form().MenuClick("SetPat98Dir");
  EXPECT_EQ(world().Focused(form())->name(), "EditPatWinDir");
  world().PressKey(form(), PanelKey::kEscape);
  EXPECT_FALSE(form()["OptPanel"].visible());
  EXPECT_TRUE(form().Menu("SetPat98Dir").enabled());
  EXPECT_EQ(world().Focused(form()), nullptr);
  world().PressKey(form(), PanelKey::kEnter);
  EXPECT_EQ(Stored("Option", "Pat98_Dir"), "(missing)");

  // The bet panel under the popularity chase: the disabled horse lists are passed over.
  form().MenuClick("SetTanKai");
  visited.clear();
  for (int i = 0; i < 5; ++i) {
    visited.push_back(world().Focused(form())->name());
    world().PressKey(form(), PanelKey::kTab);
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"KaiSikiBut1", "KaiPtnBut2", "UmaRankBox1",
                                               "BairitBox", "GetTimeBox1"}));
  EXPECT_EQ(world().Focused(form())->name(), "TanKinEdit1");
  world().PressKey(form(), PanelKey::kTab);
  EXPECT_EQ(world().Focused(form())->name(), "TanKinEdit2");
  form()["TanKinEdit2"].UserSetCaption("250");
  world().PressKey(form(), PanelKey::kEnter);  // a wrong stake: the panel stays
  EXPECT_TRUE(form()["TanKaiPanel"].visible());
  world().PressKey(form(), PanelKey::kEscape);
  EXPECT_FALSE(form()["TanKaiPanel"].visible());
  EXPECT_EQ(run().ChaseStake(2), 100);

  // The resume and limits panel: round its controls; Space ticks the switch, Enter in an
  // amount presses "設定".
  form().MenuClick("SetUnattended");
  visited.clear();
  for (int i = 0; i < 7; ++i) {
    visited.push_back(world().Focused(form())->name());
    world().PressKey(form(), PanelKey::kTab);
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"CheckAutoResume", "ResumeCountBox",
                                               "InvestLimitEdit", "LossLimitEdit", "BitLimitSetOK",
                                               "BitLimitSetNG", "CheckAutoResume"}));
  form()["CheckAutoResume"].Focus();
  world().PressKey(form(), PanelKey::kSpace);
  EXPECT_TRUE(form()["CheckAutoResume"].checked());
  form()["LossLimitEdit"].Focus();
  form()["LossLimitEdit"].UserSetCaption("3000");
  world().PressKey(form(), PanelKey::kEnter);
  EXPECT_FALSE(form()["UnattendedPanel"].visible());
  EXPECT_TRUE(state().auto_resume.enabled);
  EXPECT_EQ(Stored("上限", "損失"), "3000");
}

TEST_F(SettingsPanelsTogetherTest, ASettingsFileOfNonsenseOpensThePanelsWithTheDefaults) {
  Start(
      "[Option]\r\nPatControlSpeed=-5\r\nPat98_Dir=\r\n"
      "[掛け金]\r\n1Race=abc\r\n2Race=-300\r\n3Race=99999999999999\r\n"
      "[買い目]\r\n1Race=40\r\n2Race=-2\r\n"
      "[買い方]\r\n購入勝式=x\r\n方法=7\r\n馬人気=99\r\n条件倍率=-1\r\n"
      "[その他]\r\n獲得時刻=-5\r\n");
  for (const char* item : kItems) form().MenuClick(item);
  form().MenuClick("SetPat98Dir");
  EXPECT_EQ(form()["EditPatWinDir"].caption(), "");
  form().MenuClick("SetPatIDPass");
  EXPECT_TRUE(form()["ConSpeed3"].checked());
  form().MenuClick("SetTanKai");
  EXPECT_EQ(form()["TanKinEdit1"].caption(), "100");
  EXPECT_EQ(form()["TanKinEdit2"].caption(), "-300");
  EXPECT_EQ(form()["TanKinEdit3"].caption(), "100");
  EXPECT_EQ(form()["TanKaiBox1"].selected_index(), -1);
  EXPECT_EQ(form()["TanKaiBox2"].selected_index(), -1);
  EXPECT_TRUE(form()["KaiSikiBut1"].checked());
  EXPECT_TRUE(form()["KaiPtnBut2"].checked());
  EXPECT_EQ(form()["UmaRankBox1"].selected_index(), 0);  // above 18 reads as the favourite
  EXPECT_EQ(form()["BairitBox"].selected_index(), 2);
  EXPECT_EQ(form()["GetTimeBox1"].selected_index(), -1);
  EXPECT_TRUE(Messages().empty());
  // Saving asks for a right stake first.
  form().Click("ButTanKaiSetOK");
  EXPECT_EQ(Messages(),
            std::vector<std::string>{
                "入力掛け金額データが間違っています。(下２桁分は00を入力してください。)"});
}

}  // namespace
}  // namespace velmora::app
