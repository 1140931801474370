#include "patdata/info_panel_view.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "patdata/meeting_file_fixture.h"
#include "platform/sim/sim_test_support.h"
#include "resources/main_form_controls.h"
#include "resources/main_form_design.h"

namespace velmora::patdata {
namespace {

using testing_support::MeetingFileFixture;

// Records which controls were given the keyboard focus.
class FocusRecorder : public ui::FormObserver {
 public:
  void ControlChanged(ui::Control& control, ui::Change change) override {
    if (change == ui::Change::kFocus) focused.push_back(control.name());
  }
  void MenuItemChanged(ui::MenuItem&) override {}
  void TimerChanged(ui::Timer&) override {}
  void FormChanged(ui::Form&, ui::Change) override {}
  std::vector<std::string> focused;
};

class InfoPanelViewTest : public testing::Test {
 public:
  InfoPanelViewTest() : main(resources::MainFormDesign()) {
    main.SetObserver(&focus);
    state.settings.pat_dir = "C:\\Pat98";
  }

  void Write(char letter, const MeetingFileFixture& file) {
    const auto bytes = file.Bytes();
    Write(letter, std::string(bytes.begin(), bytes.end()));
  }
  void Write(char letter, std::string bytes) {
    w.world.WriteFile(std::string("C:\\Pat98\\Uy-") + letter + ".jra", bytes);
  }
  static MeetingFileFixture Meeting(char course, std::string meeting) {
    MeetingFileFixture file;
    file.course = course;
    file.meeting = std::move(meeting);
    return file;
  }
  void View() { InfoPanelView(w.world.platform(), "Velmora", main, state); }
  std::string Line(int n) { return main["LabelKaisai" + std::to_string(n)].caption(); }
  bool LineShown(int n) { return main["LabelKaisai" + std::to_string(n)].visible(); }

  platform::sim::ScratchWorld w;
  ui::Form main;
  FocusRecorder focus;
  state::ProgramState state;
};

TEST_F(InfoPanelViewTest, FilesPresentFillTheLinesAndSlotsInLetterOrder) {
  MeetingFileFixture b = Meeting('5', "19990508");
  b.date = "19990508";
  b.time = "0930";
  b.balance = "012000";
  b.second_amount = "000500";
  Write('B', b);
  MeetingFileFixture d = Meeting('8', "19990302");
  d.balance = "999999";  // only the first file's amounts count
  d.flags = "000111111111";
  Write('D', d);

  View();

  EXPECT_EQ(main["LabelPatDataDate"].caption(), "1999年05月08日09時30分");
  EXPECT_EQ(main["LabelPatDataMany"].caption(), "12000円(500円)");
  EXPECT_EQ(state.bank_balance, 12000);
  EXPECT_EQ(Line(1), "東京競馬 1999年 第05回08日");
  EXPECT_EQ(Line(2), "京都競馬 1999年 第03回02日");
  EXPECT_TRUE(LineShown(1) && LineShown(2));
  EXPECT_FALSE(LineShown(3));
  EXPECT_EQ(state.kaisai_table[0].course_name, "東京");
  EXPECT_EQ(state.kaisai_table[1].course_name, "京都");
  EXPECT_EQ(state.kaisai_table[1].first_open_race, 4);
  EXPECT_EQ(state.kaisai_table[2].course_name, "");
  EXPECT_TRUE(main[controls::kIniDataPanel].visible());
  EXPECT_EQ(focus.focused, std::vector<std::string>{"ButInfoOK"});
  EXPECT_TRUE(w.world.message_boxes().empty());
}

TEST_F(InfoPanelViewTest, TheAmountsOfTheFilesAfterTheFirstAreNotRead) {
  Write('A', Meeting('5', "20260101"));
  MeetingFileFixture b = Meeting('8', "20260101");
  b.balance = "      ";
  b.second_amount = std::string(6, '\0');
  Write('B', b);

  View();

  EXPECT_EQ(state.bank_balance, 100000);
  EXPECT_EQ(main["LabelPatDataMany"].caption(), "100000円(0円)");
  EXPECT_EQ(Line(2), "京都競馬 2026年 第01回01日");
  EXPECT_EQ(state.kaisai_table[1].course_name, "京都");
  EXPECT_TRUE(main[controls::kIniDataPanel].visible());
}

TEST_F(InfoPanelViewTest, FiveFilesShowFiveLinesAndFillThreeSlots) {
  const char courses[] = {'1', '2', '3', '4', '6'};
  for (int i = 0; i < 5; ++i) Write(static_cast<char>('A' + i), Meeting(courses[i], "20260101"));
  View();
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(LineShown(n)) << n;
  EXPECT_FALSE(LineShown(6));
  EXPECT_EQ(Line(5), "中山競馬 2026年 第01回01日");
  EXPECT_EQ(state.kaisai_table[0].course_name, "札幌");
  EXPECT_EQ(state.kaisai_table[2].course_name, "福島");
}

TEST_F(InfoPanelViewTest, PatDirWithOrWithoutTrailingBackslashNamesTheSameFiles) {
  Write('A', Meeting('9', "20260101"));
  for (const char* dir : {"C:\\Pat98", "C:\\Pat98\\"}) {
    SCOPED_TRACE(dir);
    state = {};
    state.settings.pat_dir = dir;
    View();
    EXPECT_EQ(state.kaisai_table[0].course_name, "阪神");
    EXPECT_EQ(state.settings.pat_dir, "C:\\Pat98");
  }
}

TEST_F(InfoPanelViewTest, AShortFileStopsTheReadingWithItsMessage) {
  Write('A', Meeting('5', "20260101"));
  Write('B', std::string(651, '0'));
  Write('C', Meeting('8', "20260101"));
  View();
  // What came before the short file stays and is shown; nothing after it is read.
  EXPECT_EQ(state.kaisai_table[0].course_name, "東京");
  EXPECT_EQ(state.kaisai_table[1].course_name, "");
  EXPECT_EQ(state.bank_balance, 100000);
  EXPECT_TRUE(main[controls::kIniDataPanel].visible());
  EXPECT_FALSE(LineShown(2));
  ASSERT_EQ(w.world.message_boxes().size(), 1u);
  EXPECT_EQ(w.world.message_boxes()[0].text, "正常に読取りませんでした。");
  EXPECT_EQ(w.world.message_boxes()[0].caption, "Velmora");
}

TEST_F(InfoPanelViewTest, AShortFirstFileOrNoFileLeavesThePanelHiddenAndNoBalance) {
  state.bank_balance = 50000;
  state.kaisai_table[0].course_name = "東京";
  View();  // no file at all
  EXPECT_EQ(state.bank_balance, 0);
  EXPECT_EQ(state.kaisai_table[0].course_name, "");
  EXPECT_FALSE(main[controls::kIniDataPanel].visible());
  EXPECT_TRUE(w.world.message_boxes().empty());

  Write('C', std::string(10, '1'));
  Write('D', Meeting('5', "20260101"));
  View();
  EXPECT_EQ(state.bank_balance, 0);
  EXPECT_FALSE(main[controls::kIniDataPanel].visible());
  EXPECT_TRUE(focus.focused.empty());
  EXPECT_EQ(w.world.message_boxes().size(), 1u);
}

TEST_F(InfoPanelViewTest, UnusableFilesRaiseAClearErrorAndChangeNothing) {
  Write('A', Meeting('5', "20260101"));
  Write('B', Meeting('8', "20260101"));
  View();
  const auto table = state.kaisai_table;
  const std::string many = main["LabelPatDataMany"].caption();

  struct Case {
    const char* what;
    void (*spoil)(InfoPanelViewTest&);
    std::vector<std::string> expected_in_message;
  };
  const Case cases[] = {
      {"letters in the balance",
       [](InfoPanelViewTest& t) {
         MeetingFileFixture a = Meeting('6', "20260101");
         a.balance = "5OOOO0";
         t.Write('A', a);
       },
       {"C:\\Pat98\\Uy-A.jra", "銀行残額", "5OOOO0"}},
      {"a course code that is no digit in the second file",
       [](InfoPanelViewTest& t) { t.Write('B', Meeting('?', "20260101")); },
       {"C:\\Pat98\\Uy-B.jra", "競馬場コード"}},
      {"a file that cannot be opened",
       [](InfoPanelViewTest& t) { t.w.world.SetUnreadable("C:\\Pat98\\Uy-B.jra", true); },
       {"C:\\Pat98\\Uy-B.jra", "開けません"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write('A', Meeting('5', "20260101"));
    Write('B', Meeting('8', "20260101"));
    w.world.SetUnreadable("C:\\Pat98\\Uy-B.jra", false);
    c.spoil(*this);
    state.bank_balance = 77777;
    try {
      View();
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      for (const std::string& part : c.expected_in_message) {
        EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what();
      }
    }
    EXPECT_EQ(state.bank_balance, 77777);
    EXPECT_EQ(state.kaisai_table[0].course_name, table[0].course_name);
    EXPECT_EQ(state.kaisai_table[1].course_name, table[1].course_name);
    EXPECT_EQ(Line(1), "東京競馬 2026年 第01回01日");
    EXPECT_EQ(main["LabelPatDataMany"].caption(), many);
  }
}

TEST_F(InfoPanelViewTest, ALineOnceShownStaysWhenALaterReadingHasFewerFiles) {
  Write('A', Meeting('5', "20260101"));
  Write('B', Meeting('8', "20260101"));
  View();
  w.world.SetUnreadable("C:\\Pat98\\Uy-B.jra", false);
  w.world.RemoveFile("C:\\Pat98\\Uy-B.jra");
  View();
  EXPECT_TRUE(LineShown(2));
  EXPECT_EQ(state.kaisai_table[1].course_name, "");
}

}  // namespace
}  // namespace velmora::patdata
