#pragma once
// Test support for the phases that work PAT's information window: a simulated machine
// with the main window's form, the sequencer with every phase of the day, hand-made PAT
// windows, and race cards written by the stand-in's own writers.

#include <map>
#include <string>
#include <vector>

#include "platform/sim/sim_test_support.h"
#include "resources/main_form_design.h"
#include "sequencer/pat_timeline_test_support.h"
#include "sequencer/racing_day.h"
#include "sequencer/sequencer.h"
#include "standin/pat_files.h"
#include "standin/scenario.h"
#include "standin/scenario_parser.h"

namespace velmora::sequencer::testing_support {

using platform::kNoWindow;
using platform::WindowHandle;

// PAT's information window "パドック" as the steps look for it.
struct InformationWindowFake {
  WindowHandle window = kNoWindow;
  WindowHandle outer = kNoWindow;
  WindowHandle course_box = kNoWindow;
  WindowHandle fetch_option = kNoWindow;
  WindowHandle grid = kNoWindow;
  WindowHandle communicate = kNoWindow;
  std::map<WindowHandle, std::string> Names() const {
    return {{window, "info"},
            {course_box, "course"},
            {fetch_option, "fetch"},
            {grid, "grid"},
            {communicate, "communicate"}};
  }
};

class PhaseTest : public ::testing::Test {
 public:
  PhaseTest() : main(resources::MainFormDesign()) {
    state.settings = {"12345678", "4321", "C:\\Pat98"};
    AddRacingDayPhases(sequencer);
  }

  // A window of PAT's: top-level 400 x 300 at (120, 80), or a small child of `parent`.
  WindowHandle Make(WindowHandle parent, std::string class_name, std::string caption,
                    platform::sim::WindowProc proc = {}) {
    platform::sim::WindowOptions options;
    options.class_name = std::move(class_name);
    options.caption = std::move(caption);
    options.parent = parent;
    options.rect =
        parent == kNoWindow ? platform::Rect{120, 80, 520, 380} : platform::Rect{4, 4, 100, 30};
    options.proc = std::move(proc);
    options.owner = "PAT";
    return w.world.CreateWindow(options);
  }
  WindowHandle Form(std::string caption) { return Make(kNoWindow, "ThunderRT6FormDC", caption); }

  // The information window: O holds the frames "場名" and "情報", five more frames, the
  // seventh of which holds the grid, and the button "通信".
  InformationWindowFake MakeInformation() {
    InformationWindowFake info;
    info.window = Form("パドック");
    info.outer = Make(info.window, "ThunderRT6Frame", "");
    const WindowHandle course = Make(info.outer, "ThunderRT6Frame", "場名");
    info.course_box = Make(course, "ThunderRT6ComboBox", "阪神");
    const WindowHandle kind = Make(info.outer, "ThunderRT6Frame", "情報");
    Make(kind, "ThunderRT6OptionButton", "情報表示");
    info.fetch_option = Make(kind, "ThunderRT6OptionButton", "情報取得");
    WindowHandle frame = kNoWindow;
    for (int n = 3; n <= 7; ++n) frame = Make(info.outer, "ThunderRT6Frame", "");
    info.grid = Make(frame, "MSFlexGridWndClass", "");
    info.communicate = Make(info.outer, "ThunderRT6CommandButton", "通信");
    return info;
  }

  // A message box of any class whose "OK" closes it.
  std::pair<WindowHandle, WindowHandle> MakeBox(std::string caption) {
    const WindowHandle box = Make(kNoWindow, "#32770", caption);
    return {box, Make(box, "Button", "OK",
                      [this, box](WindowHandle, unsigned message, std::uintptr_t, std::intptr_t) {
                        if (message == platform::kBmClick) {
                          w.world.After(0, [this, box] { w.world.DestroyWindow(box); });
                        }
                        return std::intptr_t{0};
                      })};
  }
  // Forgets what reached PAT so far and returns the time from which a timeline starts.
  std::int64_t Mark() {
    w.world.platform().loop.ProcessPendingMessages();
    w.world.ClearMessages();
    return w.world.now_ms();
  }

  // The race cards (and, with odds, the odds files) of `day`'s first meeting in
  // C:\Pat98, as the stand-in writes them; the meeting is chosen as the log-in would.
  void WriteRaceFiles(const std::string& day, bool with_odds, int from_race = 1) {
    standin::ScenarioParseResult parsed = standin::ParseScenario(day);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    standin::Scenario scenario = *parsed.scenario;
    standin::Resolve(scenario, 9 * 3600);
    const standin::Meeting& meeting = scenario.meetings.front();
    state.meeting.keibajou_code = meeting.course_code;
    state.meeting.kaisai_nichi = meeting.nichi;
    state.meeting.kaisai_kai = meeting.kai;
    state.meeting.race_count = static_cast<std::int32_t>(meeting.races.size());
    for (const standin::Race& race : meeting.races) {
      if (race.number < from_race) continue;
      Write(standin::RaceCardFileName(meeting, race.number),
            standin::RaceCardBytes(scenario, meeting, race));
      if (with_odds && !race.odds.empty()) {
        Write(standin::OddsFileName(meeting, race.number),
              standin::OddsBytes(race, race.odds.back().win_odds_tenths));
      }
    }
  }
  void Write(const std::string& name, const standin::Bytes& bytes) {
    w.world.WriteFile("C:\\Pat98\\" + name, std::string(bytes.begin(), bytes.end()));
  }

  // What reached the named windows since `start_ms`, with the waits in between.
  std::vector<std::string> Since(std::int64_t start_ms,
                                 const std::map<WindowHandle, std::string>& names) {
    w.world.platform().loop.ProcessPendingMessages();
    return Timeline(w.world, names, start_ms);
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : w.world.message_boxes()) texts.push_back(box.text);
    return texts;
  }
  std::int32_t& Run(int index) { return state.run[index]; }

  // How an order in the information window starts: the window taken (1000 ms), the
  // racecourse box focused ("send" or "post") and set to the meeting's slot, the fetch
  // option pressed, the grid's cursor put home.
  static Expected OrderStart(const std::string& course_focus, int slot) {
    Expected expected;
    expected.Then("move info to -600,-600").Wait(1000).Then("foreground info");
    expected.Then(course_focus + " course focus").Wait(100);
    expected.Repeat(4, "send course key Up", 100).Repeat(slot, "send course key Down", 100);
    expected.Then("send fetch click");
    expected.Then("post grid focus").Wait(100);
    expected.Repeat(4, "post grid key Up").Repeat(11, "post grid key Left").Wait(100);
    return expected;
  }

  // What an order made again does: the information window taken, only "通信" pressed.
  static std::vector<std::string> OrderAgainTimeline() {
    return Expected()
        .Then("move info to -600,-600")
        .Wait(1000)
        .Then("foreground info")
        .Then("post communicate focus")
        .Wait(100)
        .Then("send communicate click")
        .lines();
  }

  platform::sim::ScratchWorld w;
  ui::Form main;
  state::ProgramState state;
  Context context{w.world.platform(), main, state, "Velmora"};
  Sequencer sequencer{context};
};

}  // namespace velmora::sequencer::testing_support
