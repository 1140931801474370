#pragma once
// Test support: the whole program (MainForm, its sequencer and phases) on a simulated
// machine with the PAT stand-in playing a scenario, run on the virtual clock while
// every step the run passes through is noted.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "platform/sim/sim_test_support.h"
#include "standin/scenario_parser.h"
#include "standin/sim/sim_pat.h"

namespace velmora::app::testing_support {

// The settings file of a first start with PAT in C:\Pat98 (with a trailing "\", which
// the program drops).
inline constexpr char kPatSettings[] = "[Option]\r\nPat98_ID=12345678\r\nPat98_Dir=C:\\Pat98\\\r\n";

class ProgramOnSim : public ::testing::Test {
 public:
  // A fresh machine at `start` with the stand-in playing `day` and `settings` (code page
  // 932 text) as the settings file, and the program started on it.
  void Install(const std::string& day, const std::string& settings = kPatSettings,
               platform::LocalTime start = platform::LocalTime{2026, 3, 1, 9, 40, 0, 0}) {
    main_.reset();
    pat_.reset();
    sim_ = std::make_unique<platform::sim::ScratchWorld>(start);
    steps_.clear();
    entry_ticks_.clear();
    world().WriteFile("C:\\Velmora\\Velmora.set", settings);
    standin::ScenarioParseResult parsed = standin::ParseScenario(day);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    pat_ = standin::sim::InstallSimPat(world(), *parsed.scenario);
    main_ = std::make_unique<MainForm>(world().platform(), world().form_host());
    form().SetVisible(true);
  }

  platform::sim::SimWorld& world() { return sim_->world; }
  ui::Form& form() { return main_->form(); }
  sequencer::Sequencer& sequencer() { return main_->sequencer(); }
  state::ProgramState& state() { return main_->state(); }

  // Runs the world until `done` or `bound_ms` of virtual time, noting every step the run
  // passes through and the ticks each step was entered with; `on_enter` is told of each
  // step as it is entered.
  bool RunUntil(const std::function<bool()>& done, std::int64_t bound_ms) {
    return world().RunUntil(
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
    return RunUntil([&] { return form()["AutoBut"].caption() == "AUTO実行"; }, bound_ms);
  }
  int TicksOnEntering(int step) const {
    for (std::size_t i = 0; i < steps_.size(); ++i) {
      if (steps_[i] == step) return entry_ticks_[i];
    }
    return -1;
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : sim_->world.message_boxes()) texts.push_back(box.text);
    return texts;
  }

  std::function<void(std::int32_t step)> on_enter;
  std::unique_ptr<platform::sim::ScratchWorld> sim_;
  std::shared_ptr<standin::sim::SimPat> pat_;
  std::unique_ptr<MainForm> main_;
  std::vector<int> steps_;
  std::vector<int> entry_ticks_;
};

}  // namespace velmora::app::testing_support
