// help.html explains every message a run can stop with: each entry of the program's one
// list of stop messages and the time-out of every step a racing day declares. And the list
// is whole: every message the sequencer's code shows is one of its entries (or named
// below as no stop), so a new way to stop cannot go unexplained.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "platform/sim/sim_test_support.h"
#include "resources/main_form_design.h"
#include "sequencer/racing_day.h"
#include "sequencer/stop_messages.h"

namespace velmora::app {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = VELMORA_SOURCE_DIR;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(HelpDocumentTest, ExplainsEveryStopMessageAndEveryStepsTimeOut) {
  const std::string help = Read(kSource / "resources/documents/help.html");
  ASSERT_FALSE(help.empty());
  for (const sequencer::StopMessage& message : sequencer::StopMessages()) {
    EXPECT_NE(help.find(sequencer::HelpText(message)), std::string::npos)
        << "help.html does not explain: " << sequencer::HelpText(message);
  }

  platform::sim::ScratchWorld sim;
  ui::Form main(resources::MainFormDesign());
  state::ProgramState state;
  sequencer::Context day_context{sim.world.platform(), main, state, "Velmora"};
  sequencer::Sequencer day(day_context);
  sequencer::AddRacingDayPhases(day);
  ASSERT_FALSE(day.steps().empty());
  for (const auto& [number, step] : day.steps()) {
    EXPECT_NE(help.find("<dt>" + sequencer::TimeOutMessage(number) + "</dt>"), std::string::npos)
        << "help.html does not explain the time-out of step " << number << " (" << step.handler_name
        << ")";
  }
  // Where the stop record lies, and the readme as a page.
  EXPECT_NE(help.find("Velmora-stop-"), std::string::npos);
  EXPECT_NE(help.find("href=\"readme.html\""), std::string::npos);
}

TEST(HelpDocumentTest, EveryMessageTheSequencerShowsIsOnTheListOfStops) {
  const std::string list = Read(kSource / "sequencer/stop_messages.cc");
  // Shown by the sequencer's code without stopping a run.
  const std::map<std::string, std::string> no_stops = {{"HitMessage", "a hit goes on"}};
  // Made by a function whose text the list holds as a pattern.
  const std::map<std::string, std::string> made_by = {
      {"UnreadableClockMessage", "時計の表示「{}」"},
      {"BadRaceCountMessage", "レース数（{}）"},
      {"StakeRefusedMessage", "掛け金 {}円"},
      {"refusal", "kRehearsalRefusesPat"},  // the start guard's, a rehearsal's
      {"JournalNotWrittenMessage", "kJournalNotWrittenHead"},
  };
  const std::regex call(R"re(ShowMessage\(\s*("(?:[^"\\]|\\.)*"|[A-Za-z_][A-Za-z_0-9:]*))re");
  int calls = 0;
  for (const auto& entry : fs::directory_iterator(kSource / "sequencer")) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".cc" || name.ends_with("_test.cc")) continue;
    const std::string code = Read(entry.path());
    for (auto it = std::sregex_iterator(code.begin(), code.end(), call);
         it != std::sregex_iterator(); ++it) {
      std::string argument = (*it)[1];
      if (argument == "text") continue;  // ShowMessage's own definition
      ++calls;
      SCOPED_TRACE(name + ": ShowMessage(" + argument);
      if (argument.front() == '"') {
        const std::string start = argument.substr(1, argument.size() - 2);
        bool listed = false;
        for (const sequencer::StopMessage& message : sequencer::StopMessages()) {
          listed = listed || message.pattern.starts_with(start);
        }
        EXPECT_TRUE(listed) << "add it to sequencer/stop_messages.cc and explain it in help.html";
        continue;
      }
      const std::string identifier = argument.substr(argument.rfind(':') + 1);
      if (no_stops.contains(identifier)) continue;
      if (auto made = made_by.find(identifier); made != made_by.end()) {
        EXPECT_NE(list.find(made->second), std::string::npos);
        continue;
      }
      EXPECT_NE(list.find(identifier), std::string::npos)
          << "add it to sequencer/stop_messages.cc and explain it in help.html";
    }
  }
  // The scan found the calls it is meant to check.
  EXPECT_GT(calls, 20);
}

}  // namespace
}  // namespace velmora::app
