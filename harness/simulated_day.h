#pragma once
// A simulated racing day: a fresh simulated machine at a given time, with the PAT
// stand-in installed playing a scenario (or the recorded folder the scenario names), the
// program's settings file written, and the program started on it. The backtest, the
// fault campaign, the benchmarks, the quiet-ticks check and the flow tests all start
// their days here, so that what users rehearse and what proves the program safe is one
// and the same day.
//
//   SimulatedDay day(scenario, settings);   // 9:34 on the scenario's day, nothing started
//   day.StartProgram();                     // shown, the western-meeting box as asked
//   day.PlayToEnd();                        // "AUTO実行", run to its end or the bound
//   ... day.program().state(), day.world().message_boxes(), day.pat().standin() ...

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window/main_form.h"
#include "platform/sim/sim_test_support.h"
#include "standin/fault_book.h"
#include "standin/scenario.h"
#include "standin/sim/sim_pat.h"

namespace velmora::app {

// The morning a simulated day starts at unless told otherwise: before the first post, in
// time for log-in and the race cards.
inline constexpr platform::LocalTime kSimulatedMorning{2026, 3, 1, 9, 34, 0, 0};
// Virtual time a day may run before it is taken to have gone wrong: 16 hours.
inline constexpr std::int64_t kSimulatedDayBoundMs = 16LL * 3600 * 1000;

// Whether starting the program sets the western-meeting box ("CheckKaisaiBox1") from the
// scenario, as a user who knows the day's meetings would, or leaves it as designed.
enum class MeetingBox { kAsTheScenarioAsks, kAsDesigned };

class SimulatedDay {
 public:
  // A fresh machine at `start` with `settings` (code page 932 INI text) where the program
  // reads its settings, and the stand-in installed as PAT ("C:\Pat98\Pat98.exe") playing
  // `scenario`. The program is not started yet: a caller can schedule events first.
  SimulatedDay(const standin::Scenario& scenario, std::string_view settings,
               platform::LocalTime start = kSimulatedMorning);
  // The program goes before the stand-in and the machine: the machine keeps pointers to
  // the program's timers.
  ~SimulatedDay();
  SimulatedDay(const SimulatedDay&) = delete;
  SimulatedDay& operator=(const SimulatedDay&) = delete;

  // --- the program

  // Starts the program as a user does: its main window built and shown (which reads the
  // settings), then the western-meeting box set as `box` says. A program still running
  // is closed first.
  MainForm& StartProgram(MeetingBox box = MeetingBox::kAsTheScenarioAsks);
  // Closes the program, as a user who ends it between two of its events.
  void CloseProgram();
  bool program_started() const { return program_ != nullptr; }
  // The running program; only while program_started().
  MainForm& program() { return *program_; }
  const MainForm& program() const { return *program_; }

  // Presses the start/stop button ("AUTO実行" or "停止").
  void PressAuto();
  // Whether the program's run is going.
  bool Running() const;
  // Runs the machine until the run stops or `bound_ms` of virtual time has passed; true
  // when it stopped.
  bool RunUntilStopped(std::int64_t bound_ms = kSimulatedDayBoundMs);
  // Presses "AUTO実行" and runs the day to the run's end; a run still going at the bound
  // is stopped as a user would stop it. True when the run ended by itself.
  bool PlayToEnd(std::int64_t bound_ms = kSimulatedDayBoundMs);
  // Runs the machine, asking `done` after every dispatch (between the program's events,
  // never inside one), until it says so or `bound_ms` has passed; true when done.
  bool RunUntil(const std::function<bool()>& done, std::int64_t bound_ms);

  // --- PAT

  standin::sim::SimPat& pat() { return *pat_; }
  const std::shared_ptr<standin::sim::SimPat>& shared_pat() const { return pat_; }
  // The day's faults, shared by every start of the stand-in on this machine.
  standin::FaultBook& faults() { return pat_->faults(); }
  // Closes PAT as a user would, when it runs.
  void ClosePat();

  // --- the machine

  platform::sim::SimWorld& world() { return machine_.world; }
  // The machine as the tests' fixtures hold it.
  platform::sim::ScratchWorld& machine() { return machine_; }
  const platform::sim::SimWorld& world() const { return machine_.world; }
  // Where the program reads its settings (next to the program, "C:\Velmora\Velmora.set").
  const std::string& settings_path() const { return settings_path_; }
  // `shown` is told of every message box as it is answered.
  void OnMessageBox(std::function<void(const platform::sim::ShownMessageBox&)> shown);
  // The texts of the message boxes shown so far, in order.
  std::vector<std::string> MessageTexts() const;

 private:
  platform::sim::ScratchWorld machine_;
  std::string settings_path_;
  const bool western_meeting_;
  std::shared_ptr<standin::sim::SimPat> pat_;
  std::unique_ptr<MainForm> program_;
};

}  // namespace velmora::app
