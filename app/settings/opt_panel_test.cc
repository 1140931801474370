#include "app/settings/opt_panel.h"

#include <gtest/gtest.h>

#include "app/settings/settings_panels_test_support.h"

namespace velmora::app {
namespace {

using testing_support::SettingsPanelsTest;

TEST(OptPanelRulesTest, OnlyPlainDirectoriesAreOffered) {
  struct Case {
    const char* name;
    std::optional<std::uint32_t> attributes;
    bool offered;
  };
  const Case cases[] = {
      {"Pat98", platform::kAttributeDirectory, true},
      {"Old", platform::kAttributeDirectory | platform::kAttributeHidden, false},
      {"Data", platform::kAttributeDirectory | platform::kAttributeArchive, false},
      {"Locked", platform::kAttributeDirectory | platform::kAttributeReadOnly, false},
      {"Sys", platform::kAttributeDirectory | platform::kAttributeSystem, false},
      {"readme.wri", platform::kAttributeArchive, false},
      {"plain", 0, false},
      {"Gone", std::nullopt, false},
      {".", platform::kAttributeDirectory, false},
      {"..", platform::kAttributeDirectory, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsOfferedDirectory(c.name, c.attributes), c.offered) << c.name;
}

TEST(OptPanelRulesTest, TheTreeKeepsItsSubdirectoriesSortedUnderTheRoot) {
  EXPECT_EQ(DirTreeNodes("C:\\Tools\\", {"pat98", "Data", "Apps", "apps2"}),
            (std::vector<std::string>{"C:\\Tools\\", "Apps", "apps2", "Data", "pat98"}));
  const std::vector<std::string> nodes = {"C:\\Tools\\", "Pat98"};
  EXPECT_EQ(PatDirForNode(nodes, 0), "C:\\Tools\\");
  EXPECT_EQ(PatDirForNode(nodes, 1), "C:\\Tools\\Pat98");
  EXPECT_EQ(PatDirForNode(nodes, -1), std::nullopt);
  EXPECT_EQ(PatDirForNode({}, 0), std::nullopt);
}

// Records DirBar's positions as the listing moves it.
class BarRecorder : public ui::FormObserver {
 public:
  explicit BarRecorder(ui::Form& form) : form_(form), host_(form.observer()) {
    form_.SetObserver(this);
  }
  ~BarRecorder() override { form_.SetObserver(host_); }
  void ControlChanged(ui::Control& control, ui::Change change) override {
    if (change == ui::Change::kPosition && control.name() == "DirBar") {
      positions.push_back(control.position());
    }
    host_->ControlChanged(control, change);
  }
  void MenuItemChanged(ui::MenuItem& item) override { host_->MenuItemChanged(item); }
  void TimerChanged(ui::Timer& timer) override { host_->TimerChanged(timer); }
  void FormChanged(ui::Form& form, ui::Change change) override { host_->FormChanged(form, change); }
  std::vector<int> positions;

 private:
  ui::Form& form_;
  ui::FormObserver* host_;
};

class OptPanelTest : public SettingsPanelsTest {
 protected:
  // The program in C:\Velmora with the subdirectories Pat98 (plain), Old (hidden) and
  // Data (archived), and a file.
  void SetUp() override {
    world().WriteFile("C:\\Velmora\\Pat98\\Pat98.exe", "MZ");
    world().WriteFile("C:\\Velmora\\Old\\x", "");
    world().WriteFile("C:\\Velmora\\Data\\x", "");
    world().WriteFile("C:\\Velmora\\readme.wri", "{\\rtf1}");
    world().SetAttributes("C:\\Velmora\\Old", platform::kAttributeHidden);
    world().SetAttributes("C:\\Velmora\\Data", platform::kAttributeArchive);
  }
  ui::Control& Tree() { return form()["DirTree"]; }
  void ClickNode(int index) {
    Tree().UserSetSelectedIndex(index);
    form().Click("DirTree");
  }
};

TEST_F(OptPanelTest, ListsThePlainSubdirectoriesAndRunsTheBarFull) {
  Start();
  form().MenuClick("SetPat98Dir");
  EXPECT_TRUE(form()["OptPanel"].visible());
  EXPECT_FALSE(form().Menu("SetPat98Dir").enabled());
  EXPECT_EQ(form()["EditPatWinDir"].caption(), "C:\\Progra~1\\Pat98");
  EXPECT_FALSE(Tree().visible());  // nothing listed yet

  // Started from another directory, which the listing must leave current.
  ASSERT_TRUE(world().platform().files.SetCurrentDirectory("C:\\"));
  world().WriteFile("C:\\Velmora\\marker.txt", "");
  std::vector<int> positions;
  {
    BarRecorder bar(form());
    form().Click("BitBtn2");
    positions = bar.positions;
  }
  EXPECT_TRUE(Tree().visible());
  EXPECT_EQ(Tree().items(), (std::vector<std::string>{"C:\\Velmora\\", "Pat98"}));
  // One step for Pat98, then one at a time up to 255.
  std::vector<int> expected(255);
  for (int i = 0; i < 255; ++i) expected[static_cast<std::size_t>(i)] = i + 1;
  EXPECT_EQ(positions, expected);

  // The listing read by full paths: a relative name still means what it meant.
  EXPECT_FALSE(world().platform().files.Exists("marker.txt"));

  // Listed again: rebuilt from nothing, never piling up.
  form().Click("BitBtn2");
  EXPECT_EQ(Tree().items().size(), 2u);
  EXPECT_EQ(form()["DirBar"].position(), 255);
}

TEST_F(OptPanelTest, MoreSubdirectoriesThanTheBarHasStepsAreAllListed) {
  for (int i = 0; i < 300; ++i) world().WriteFile("C:\\Velmora\\d" + std::to_string(i) + "\\x", "");
  Start();
  form().MenuClick("SetPat98Dir");
  form().Click("BitBtn2");
  EXPECT_EQ(Tree().items().size(), 1u + 1u + 300u);  // the root, Pat98, d0 … d299
  EXPECT_EQ(form()["DirBar"].position(), 255);
}

TEST_F(OptPanelTest, ASubdirectoryClickTakesEffectAtOnceAndCancelKeepsItUnsaved) {
  Start();
  form().MenuClick("SetPat98Dir");
  form().Click("BitBtn2");
  ClickNode(1);
  EXPECT_EQ(form()["EditPatWinDir"].caption(), "C:\\Velmora\\Pat98");
  EXPECT_EQ(state().settings.pat_dir, "C:\\Velmora\\Pat98");

  form().Click("BitSetNG");
  EXPECT_FALSE(form()["OptPanel"].visible());
  EXPECT_TRUE(form().Menu("SetPat98Dir").enabled());
  EXPECT_FALSE(world().platform().files.Exists(testing_support::kSettingsPath));
  EXPECT_EQ(state().settings.pat_dir, "C:\\Velmora\\Pat98");

  // Reopened: the tree and the bar as the last listing left them.
  form().MenuClick("SetPat98Dir");
  EXPECT_TRUE(Tree().visible());
  EXPECT_EQ(Tree().items().size(), 2u);
  EXPECT_EQ(form()["DirBar"].position(), 255);
  EXPECT_EQ(form()["EditPatWinDir"].caption(), "C:\\Velmora\\Pat98");
}

TEST_F(OptPanelTest, TheRootKeepsItsBackslashInTheEditAndLooksForTheSubscriberNumber) {
  // patwin.def in the program's directory: the digits 1 to 8, framed by quotes.
  world().WriteFile("C:\\Velmora\\patwin.def",
                    std::string("\x22\xCE\xCD\xCC\xCB\xCA\xC9\xC8\xC7\x22", 10));
  Start();
  form().MenuClick("SetPat98Dir");
  form().Click("BitBtn2");
  ClickNode(0);
  EXPECT_EQ(form()["EditPatWinDir"].caption(), "C:\\Velmora\\");
  EXPECT_EQ(state().settings.pat_dir, "C:\\Velmora");
  EXPECT_EQ(state().settings.pat_id, "12345678");

  form().Click("BitSetOK");
  EXPECT_FALSE(form()["OptPanel"].visible());
  EXPECT_TRUE(form().Menu("SetPat98Dir").enabled());
  EXPECT_EQ(state().settings.pat_dir, "C:\\Velmora\\");
  EXPECT_EQ(Stored("Option", "Pat98_Dir"), "C:\\Velmora\\");
  EXPECT_EQ(profile_.written, std::vector<std::string>{"Option/Pat98_Dir"});
  EXPECT_EQ(Stored("Option", "Pat98_ID"), "(missing)");  // the number is not written
}

TEST_F(OptPanelTest, AKeyThatCannotBeWrittenIsReportedWithTheDirectoryInForce) {
  Start();
  profile_.failing_key = "Option/Pat98_Dir";
  form().MenuClick("SetPat98Dir");
  form().Click("BitBtn2");
  ClickNode(1);
  form().Click("BitSetOK");
  EXPECT_EQ(Messages(), std::vector<std::string>{"C:\\Velmora\\Velmora.set に書き込めません"});
  EXPECT_FALSE(form()["OptPanel"].visible());
  EXPECT_EQ(state().settings.pat_dir, "C:\\Velmora\\Pat98");
}

}  // namespace
}  // namespace velmora::app
