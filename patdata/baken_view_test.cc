#include "patdata/baken_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "patdata/ticket_fixture.h"
#include "platform/sim/sim_test_support.h"
#include "resources/main_form_controls.h"
#include "resources/main_form_design.h"

namespace velmora::patdata {
namespace {

using testing_support::TicketFixture;
using testing_support::TicketLogFixture;

constexpr const char* kLogPath = "C:\\Pat98\\Lg-File.jra";

// The simulated disk, with every path the view asks about noted.
class RecordingFiles : public platform::FileSystem {
 public:
  explicit RecordingFiles(platform::FileSystem& files) : files_(files) {}
  bool Exists(std::string_view path) override {
    Note(path);
    return files_.Exists(path);
  }
  platform::ReadResult ReadPrefix(std::string_view path, std::size_t count) override {
    Note(path);
    return files_.ReadPrefix(path, count);
  }
  std::vector<platform::DirectoryEntry> List(std::string_view pattern) override {
    Note(pattern);
    return files_.List(pattern);
  }
  std::optional<std::uint32_t> Attributes(std::string_view path) override {
    Note(path);
    return files_.Attributes(path);
  }
  bool SetCurrentDirectory(std::string_view path) override {
    return files_.SetCurrentDirectory(path);
  }
  std::string ProgramPath() override { return files_.ProgramPath(); }
  std::optional<platform::LocalTime> WrittenAt(std::string_view path) override {
    Note(path);
    return files_.WrittenAt(path);
  }

  std::vector<std::string> paths;  // each path once, in the order first asked about

 private:
  void Note(std::string_view path) {
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.emplace_back(path);
  }
  platform::FileSystem& files_;
};

// What the ticket panel shows, control by control.
struct PanelControl {
  std::string name, caption;
  bool visible;
  int left, width, font_px;
  friend bool operator==(const PanelControl&, const PanelControl&) = default;
};
std::vector<PanelControl> Panel(const ui::Form& form) {
  const ui::Control& panel = form[controls::kBakenPanel];
  std::vector<PanelControl> shown{{panel.name(), "", panel.visible(), panel.left(), 0, 0}};
  for (const auto& control : form.controls()) {
    if (control->parent() != controls::kBakenPanel) continue;
    shown.push_back({control->name(), control->caption(), control->visible(), control->left(),
                     control->width(), control->font().height_px});
  }
  return shown;
}

class BakenViewTest : public testing::Test {
 public:
  BakenViewTest() : main(resources::MainFormDesign()) { state.settings.pat_dir = "C:\\Pat98\\"; }

  void WriteLog(const TicketLogFixture& log) { w.world.WriteFile(kLogPath, log.Text()); }
  void WriteTicket(const std::string& name, const TicketFixture& ticket) {
    w.world.WriteFile("C:\\Pat98\\" + name + ".jra", ticket.Text());
  }
  void Remove(const std::string& path) { std::filesystem::remove(w.world.HostPath(path)); }

  std::int32_t View() {
    files.paths.clear();
    return BakenView(files, main, state, w.world.Now());
  }

  const std::string& Caption(std::string_view name) { return main[name].caption(); }
  bool Visible(std::string_view name) { return main[name].visible(); }

  platform::sim::ScratchWorld w;
  RecordingFiles files{w.world.platform().files};
  ui::Form main;
  state::ProgramState state;
};

TicketFixture PairTicket() {
  TicketFixture ticket;
  ticket.date = "20011021";
  ticket.course = "0";
  ticket.race = "05";
  ticket.bet_type = "4";
  ticket.first_number = "03";
  ticket.horse = "12";
  ticket.units = "0001";
  ticket.total = "000120";
  return ticket;
}

TEST_F(BakenViewTest, APairTicketFillsThePanelAndShowsIt) {
  WriteLog(TicketLogFixture(1));
  WriteTicket("Tk000001", PairTicket());
  ASSERT_FALSE(Visible(controls::kBakenPanel));

  EXPECT_EQ(View(), 1);

  EXPECT_TRUE(Visible(controls::kBakenPanel));
  EXPECT_EQ(Caption(controls::kLabelBDate), "2001年10月21日");
  EXPECT_EQ(Caption(controls::kLabelBKeibajou), "小倉");
  EXPECT_EQ(Caption(controls::kLabelBRaceNo), "5");
  EXPECT_EQ(Caption(controls::kLabelBKensyu), "馬番連勝");
  EXPECT_EQ(Caption(controls::kLabelBUmaB1), "3");
  EXPECT_EQ(Caption(controls::kLabelBHosi), "－");
  EXPECT_EQ(main[controls::kLabelBHosi].left(), 153);
  EXPECT_EQ(main[controls::kLabelBHosi].font().height_px, 16);  // 12 points
  EXPECT_TRUE(Visible(controls::kLabelBUmaW2));
  EXPECT_TRUE(Visible(controls::kLabelBUmaB2));
  EXPECT_EQ(Caption(controls::kLabelBUmaB2), "12");
  EXPECT_EQ(Caption(controls::kLabelBKin1), "   100円");
  EXPECT_EQ(Caption(controls::kLabelBMaisu), "   1200枚");
  EXPECT_EQ(Caption(controls::kLabelBGoukei), "   12000円");
  EXPECT_EQ(files.paths, (std::vector<std::string>{kLogPath, "C:\\Pat98\\Tk000001.jra"}));
}

TEST_F(BakenViewTest, ASingleNumberTicketSwitchesTheLayoutAndBack) {
  WriteLog(TicketLogFixture(1));
  const ui::Control& hosi = main[controls::kLabelBHosi];
  const struct {
    const char* bet_type;
    const char* course;
    const char* kind;
    const char* course_name;
  } cases[] = {
      {"1", "9", "単勝式", "阪神"},
      {"2", "0", "複勝式", "小倉"},
      {"7", "9", "単勝式", "阪神"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bet_type);
    WriteTicket("Tk000001", PairTicket());
    ASSERT_EQ(View(), 1);  // the pair layout first

    TicketFixture single = PairTicket();
    single.bet_type = c.bet_type;
    single.course = c.course;
    WriteTicket("Tk000001", single);
    EXPECT_EQ(View(), 1);
    EXPECT_EQ(Caption(controls::kLabelBKensyu), c.kind);
    EXPECT_EQ(Caption(controls::kLabelBKeibajou), c.course_name);
    EXPECT_EQ(Caption(controls::kLabelBUmaB1), "12");  // the horse at 33-34, not 31-32
    EXPECT_EQ(hosi.caption(), "★★★");
    EXPECT_EQ(hosi.left(), 156);
    EXPECT_EQ(hosi.font().height_px, 9);  // 7 points
    EXPECT_GE(hosi.width(), 3 * 9);       // three stars fit
    // and end where the room of a six-digit amount begins
    EXPECT_EQ(hosi.left() + hosi.width(), main[controls::kLabelBKin1].left());
    EXPECT_FALSE(Visible(controls::kLabelBUmaW2));
    EXPECT_FALSE(Visible(controls::kLabelBUmaB2));
    EXPECT_EQ(Caption(controls::kLabelBUmaB2), "");

    WriteTicket("Tk000001", PairTicket());
    ASSERT_EQ(View(), 1);
    EXPECT_EQ(hosi.caption(), "－");
    EXPECT_EQ(hosi.left(), 153);
    EXPECT_EQ(hosi.width(), hosi.design().width);
    EXPECT_EQ(hosi.font(), hosi.design().font);
    EXPECT_EQ(Caption(controls::kLabelBUmaB2), "12");
    EXPECT_TRUE(Visible(controls::kLabelBUmaW2));
    EXPECT_TRUE(Visible(controls::kLabelBUmaB2));
  }
}

TEST_F(BakenViewTest, TheLatestEntryNamesTheTicketFile) {
  const struct {
    int entries;
    std::string latest_name;  // as stored in the log
    std::string file;
  } cases[] = {
      {1, "Tk000001", "Tk000001"},
      {99, "Tk000099", "Tk000099"},
      {99, "Tk0099  ", "Tk0099"},  // six characters and two blanks
      {2, "  Tk02  ", "Tk02"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.latest_name);
    TicketLogFixture log(c.entries);
    log.latest().name = c.latest_name;
    WriteLog(log);
    // The entry before the latest names a ticket of its own: never the one shown.
    TicketFixture earlier = PairTicket();
    earlier.horse = "01";
    WriteTicket(TicketLogFixture::SerialName(c.entries - 1), earlier);
    TicketFixture latest = PairTicket();
    latest.horse = std::to_string(10 + c.entries % 9);
    WriteTicket(c.file, latest);

    EXPECT_EQ(View(), 1);
    EXPECT_EQ(Caption(controls::kLabelBUmaB2), latest.horse);
    EXPECT_EQ(files.paths.back(), "C:\\Pat98\\" + c.file + ".jra");
  }
}

TEST_F(BakenViewTest, ANameOutsidePatsDirectoryIsNeverRead) {
  // A ticket where "..\x" would lead, had it been followed.
  w.world.WriteFile("C:\\x.jra", PairTicket().Text());
  for (const char* name : {"..\\x", "C:x", "CON", "nul.jra"}) {
    SCOPED_TRACE(name);
    TicketLogFixture log(1);
    log.latest().name = name;
    WriteLog(log);
    EXPECT_EQ(View(), 0);
    EXPECT_EQ(files.paths, std::vector<std::string>{kLogPath});
    EXPECT_FALSE(Visible(controls::kBakenPanel));
  }
}

TEST_F(BakenViewTest, WithoutAnAcceptedTicketThePanelStaysAsItWas) {
  WriteLog(TicketLogFixture(1));
  // Nothing to show yet: the hidden panel stays hidden.
  EXPECT_EQ(View(), 0);
  EXPECT_EQ(Panel(main), Panel(ui::Form(resources::MainFormDesign())));

  WriteTicket("Tk000001", PairTicket());
  ASSERT_EQ(View(), 1);
  const std::vector<PanelControl> shown = Panel(main);

  TicketFixture next = PairTicket();
  next.bet_type = "1";
  next.horse = "08";
  const struct {
    const char* what;
    std::function<void()> arrange;
    std::vector<std::string> paths;  // asked about
  } cases[] = {
      {"no log", [&] { Remove(kLogPath); }, {kLogPath}},
      {"short log",
       [&] {
         TicketLogFixture log(2);
         log.size = kTicketLogBlock - 1;
         WriteLog(log);
       },
       {kLogPath}},
      {"status not accepted",
       [&] {
         TicketLogFixture log(2);
         log.latest().status = "0042";
         WriteLog(log);
       },
       {kLogPath}},
      {"n = 0",
       [&] {
         TicketLogFixture log(2);
         log.count = "00";
         WriteLog(log);
       },
       {kLogPath}},
      {"ticket file missing",
       [&] { WriteLog(TicketLogFixture(2)); },
       {kLogPath, "C:\\Pat98\\Tk000002.jra"}},
      {"ticket file short",
       [&] {
         WriteLog(TicketLogFixture(2));
         TicketFixture cut = next;
         cut.size = kTicketFileBlock - 1;
         WriteTicket("Tk000002", cut);
       },
       {kLogPath, "C:\\Pat98\\Tk000002.jra"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    EXPECT_EQ(View(), 0);
    EXPECT_EQ(Panel(main), shown);
    EXPECT_EQ(files.paths, c.paths);
  }

  // The whole ticket file is enough.
  TicketFixture whole = next;
  whole.size = kTicketFileBlock;
  WriteTicket("Tk000002", whole);
  EXPECT_EQ(View(), 1);
  EXPECT_EQ(Caption(controls::kLabelBUmaB1), "8");
}

TEST_F(BakenViewTest, AnUnreadableFileIsAnErrorNamingItAndChangesNothing) {
  WriteLog(TicketLogFixture(1));
  WriteTicket("Tk000001", PairTicket());
  ASSERT_EQ(View(), 1);
  const std::vector<PanelControl> shown = Panel(main);

  const std::string ticket_path = "C:\\Pat98\\Tk000001.jra";
  TicketFixture garbled = PairTicket();
  garbled.horse = "1x";
  TicketLogFixture no_count(1);
  no_count.count = "  ";
  const struct {
    const char* what;
    std::function<void()> arrange, restore;
    std::string path, detail;
  } cases[] = {
      {"log cannot be opened", [&] { w.world.SetUnreadable(kLogPath, true); },
       [&] { w.world.SetUnreadable(kLogPath, false); }, kLogPath, "開けません"},
      {"ticket cannot be opened", [&] { w.world.SetUnreadable(ticket_path, true); },
       [&] { w.world.SetUnreadable(ticket_path, false); }, ticket_path, "開けません"},
      {"count no number", [&] { WriteLog(no_count); }, [&] { WriteLog(TicketLogFixture(1)); },
       kLogPath, "件数"},
      {"ticket field no number", [&] { WriteTicket("Tk000001", garbled); },
       [&] { WriteTicket("Tk000001", PairTicket()); }, ticket_path, "馬番"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    try {
      View();
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      const std::string text = error.what();
      EXPECT_NE(text.find(c.path), std::string::npos) << text;
      EXPECT_NE(text.find(c.detail), std::string::npos) << text;
    }
    EXPECT_EQ(Panel(main), shown);
    c.restore();
  }
  EXPECT_EQ(View(), 1);
}

}  // namespace
}  // namespace velmora::patdata
