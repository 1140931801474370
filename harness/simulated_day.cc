#include "harness/simulated_day.h"

#include <utility>

#include "app/settings/settings_file.h"
#include "resources/main_form_controls.h"

namespace velmora::app {

SimulatedDay::SimulatedDay(const standin::Scenario& scenario, std::string_view settings,
                           platform::LocalTime start)
    : machine_(start),
      // Where the program itself will look, so that the two cannot drift apart.
      settings_path_(SettingsFilePath(machine_.world.platform().files.ProgramPath())),
      western_meeting_(standin::HasWesternMeeting(scenario)) {
  machine_.world.WriteFile(settings_path_, settings);
  pat_ = standin::sim::InstallSimPat(machine_.world, scenario);
}

SimulatedDay::~SimulatedDay() { program_.reset(); }

MainForm& SimulatedDay::StartProgram(MeetingBox box) {
  program_.reset();
  program_ = std::make_unique<MainForm>(machine_.world.platform(), machine_.world.form_host());
  program_->form().SetVisible(true);
  if (box == MeetingBox::kAsTheScenarioAsks) {
    program_->form()[controls::kCheckKaisaiBox1].SetChecked(western_meeting_);
  }
  return *program_;
}

void SimulatedDay::CloseProgram() { program_.reset(); }

void SimulatedDay::PressAuto() { program_->form().Click(controls::kAutoBut); }

bool SimulatedDay::Running() const { return program_ && program_->sequencer().Running(); }

bool SimulatedDay::RunUntilStopped(std::int64_t bound_ms) {
  return machine_.world.RunUntil([&] { return !Running(); }, bound_ms);
}

bool SimulatedDay::PlayToEnd(std::int64_t bound_ms) {
  PressAuto();
  const bool stopped = RunUntilStopped(bound_ms);
  if (Running()) PressAuto();
  return stopped;
}

bool SimulatedDay::RunUntil(const std::function<bool()>& done, std::int64_t bound_ms) {
  return machine_.world.RunUntil(done, bound_ms);
}

void SimulatedDay::ClosePat() {
  if (pat_->running() && pat_->standin()) pat_->standin()->Quit();
}

void SimulatedDay::OnMessageBox(std::function<void(const platform::sim::ShownMessageBox&)> shown) {
  machine_.world.OnMessageBox(std::move(shown));
}

std::vector<std::string> SimulatedDay::MessageTexts() const {
  std::vector<std::string> texts;
  for (const platform::sim::ShownMessageBox& box : machine_.world.message_boxes()) {
    texts.push_back(box.text);
  }
  return texts;
}

}  // namespace velmora::app
