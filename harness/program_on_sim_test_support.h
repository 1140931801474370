#pragma once
// Test support: the whole program (MainForm, its sequencer and phases) on a simulated
// day (harness/simulated_day.h) with the PAT stand-in playing a scenario, run on the virtual
// clock while every step the run passes through is noted.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window/main_form.h"
#include "harness/pat_folder.h"
#include "harness/simulated_day.h"
#include "resources/main_form_controls.h"
#include "standin/scenario_parser.h"
#include "standin/sim/sim_pat.h"
#include "state/stop.h"

namespace velmora::app::testing_support {

// The settings file of a first start with PAT in the harness's folder (with a trailing
// "\", which the program drops).
inline const std::string kPatSettings =
    harness::PatFolderSettings(std::string(harness::kPatFolder) + "\\");

class ProgramOnSim : public ::testing::Test {
 public:
  // A fresh machine at `start` with the stand-in playing `day` and `settings` (code page
  // 932 text) as the settings file, and the program started on it, its western-meeting
  // box as designed: the tests set it where it matters.
  void Install(const std::string& day, const std::string& settings = kPatSettings,
               platform::LocalTime start = platform::LocalTime{2026, 3, 1, 9, 40, 0, 0}) {
    pat_.reset();
    day_.reset();
    steps_.clear();
    entry_ticks_.clear();
    standin::ScenarioParseResult parsed = standin::ParseScenario(day);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    day_ = std::make_unique<SimulatedDay>(*parsed.scenario, settings, start);
    pat_ = day_->shared_pat();
    day_->StartProgram(MeetingBox::kAsDesigned);
  }

  SimulatedDay& day() { return *day_; }
  // The program closed, and started again as the user starts it (the box as designed).
  void CloseProgram() { day_->CloseProgram(); }
  void StartProgram() { day_->StartProgram(MeetingBox::kAsDesigned); }
  platform::sim::SimWorld& world() { return day_->world(); }
  MainForm& program() { return day_->program(); }
  ui::Form& form() { return program().form(); }
  sequencer::Sequencer& sequencer() { return program().sequencer(); }
  state::ProgramState& state() { return program().state(); }

  // Runs the world until `done` or `bound_ms` of virtual time, noting every step the run
  // passes through and the ticks each step was entered with; `on_enter` is told of each
  // step as it is entered.
  bool RunUntil(const std::function<bool()>& done, std::int64_t bound_ms) {
    return day_->RunUntil(
        [&] {
          const std::int32_t step = sequencer().MtrixState();
          if (steps_.empty() || steps_.back() != step) {
            steps_.push_back(step);
            entry_ticks_.push_back(sequencer().MtrixTicks());
            if (on_enter) on_enter(step);
          }
          return done();
        },
        bound_ms);
  }
  bool RunToStep(int step, std::int64_t bound_ms) {
    return RunUntil([&] { return sequencer().MtrixState() == step; }, bound_ms);
  }
  bool RunToStop(std::int64_t bound_ms) {
    return RunUntil([&] { return form()[controls::kAutoBut].caption() == "AUTO実行"; }, bound_ms);
  }
  int TicksOnEntering(int step) const {
    for (std::size_t i = 0; i < steps_.size(); ++i) {
      if (steps_[i] == step) return entry_ticks_[i];
    }
    return -1;
  }
  std::vector<std::string> MessageTexts() const { return day_->MessageTexts(); }
  // The words a stop is shown with: tests compare boxes with them, never with the pattern.
  static std::string StopText(state::StopId id, std::vector<std::string> parts = {}) {
    return state::Stop(id, std::move(parts)).Text();
  }

  std::function<void(std::int32_t step)> on_enter;
  std::unique_ptr<SimulatedDay> day_;
  // The day's stand-in; a test may install another in its place.
  std::shared_ptr<standin::sim::SimPat> pat_;
  std::vector<int> steps_;
  std::vector<int> entry_ticks_;
};

}  // namespace velmora::app::testing_support
