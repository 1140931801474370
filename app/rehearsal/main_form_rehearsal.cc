// The rehearsal command: a second Velmora, in a folder of its own, plays a day against the
// bundled stand-in with this program's bet settings. This program only reads its own
// settings file and PAT's directory is never named to the rehearsal. A program is copied
// or started as the rehearsal's PAT only when its version resource proves it the stand-in.

#include <stdexcept>

#include "app/main_window/main_form.h"
#include "app/rehearsal/rehearsal.h"
#include "app/rehearsal/standin_proof.h"
#include "app/settings/sandbox_settings.h"
#include "app/settings/settings_file.h"
#include "patdata/pat_paths.h"

namespace velmora::app {
namespace {

constexpr std::size_t kLargestFile = 64u << 20;

inline constexpr std::string_view kRunOn =
    "自動実行中はリハーサルを始められません。停止してからもう一度選んでください。";
inline constexpr std::string_view kNoStandIn =
    "リハーサル用のVelmoraStandIn.exeがVelmoraと同じフォルダに見つかりません。";
inline constexpr std::string_view kStandInNotOurs =
    "Velmoraと同じフォルダのVelmoraStandIn.exeは、Velmoraの練習用プログラムではありません。"
    "リハーサルは始めません。";
// Something else stands where the rehearsal puts its PAT: perhaps a PAT the user put there.
inline constexpr std::string_view kTargetNotOurs =
    "は練習用プログラムではないため、置き換えません。リハーサルは始めません。";

// An error the user can act on, shown as the command's message.
struct RehearsalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string ReadWhole(platform::FileSystem& files, const std::string& path) {
  const platform::ReadResult read = files.ReadPrefix(path, kLargestFile);
  if (read.status == platform::ReadStatus::kCannotOpen) {
    throw RehearsalError(path + " を読めません。（" + read.error + "）");
  }
  return std::string(read.bytes.begin(), read.bytes.end());
}

void Write(platform::FileSystem& files, const std::string& path, std::string_view bytes) {
  std::string error;
  if (!files.WriteWholeFile(path, bytes, error)) {
    throw RehearsalError("リハーサルの準備ができません。（" + error + "）");
  }
}

}  // namespace

void MainForm::RehearsalClick() {
  // Both would work windows of PAT's classes and captions: one must not reach the other's.
  if (sequencer_.Running() || trial_) {
    ShowMessage(kRunOn);
    return;
  }
  platform::FileSystem& files = platform_.files;
  const RehearsalPlace place = RehearsalPlaceOf(files.ProgramPath());
  try {
    switch (ProveStandIn(files, place.standin_source)) {
      case StandInProof::kMissing:
        throw RehearsalError(std::string(kNoStandIn));
      case StandInProof::kNotOurs:
        throw RehearsalError(std::string(kStandInNotOurs));
      case StandInProof::kOurs:
        break;
    }
    if (ProveStandIn(files, place.standin_target) == StandInProof::kNotOurs) {
      throw RehearsalError(place.standin_target + std::string(kTargetNotOurs));
    }
    std::string error;
    if (!files.CreateDirectories(place.pat_dir, error)) {
      throw RehearsalError("リハーサルの準備ができません。（" + error + "）");
    }
    const std::string settings = ReadWhole(files, SettingsFilePath());
    Write(files, place.settings_file,
          SandboxSettings(settings, kRehearsalSubscriber, kRehearsalPin, place.pat_dir));
    Write(files, place.standin_target, ReadWhole(files, place.standin_source));
    // Another made-up day each time, dated today.
    const platform::LocalTime now = platform_.clock.Now();
    Write(files, place.pat_dir + "\\standin.scn",
          RehearsalScenario(static_cast<unsigned>(now.hour * 3600 + now.minute * 60 + now.second),
                            now.year, now.month, now.day));
  } catch (const RehearsalError& error) {
    ShowMessage(error.what());
    return;
  }

  const int rate = ReadIntegerText(
      platform_.profile.ReadString(SettingsFilePath(), "Rehearsal", "ClockRate", ""),
      kDefaultRehearsalRate);
  // The rehearsing program takes its mark and clock from its environment; this one's own
  // stay as they were for the programs it starts later.
  platform::Environment& environment = platform_.environment;
  const std::string clock_before = environment.Get(kClockVariable).value_or("");
  environment.Set(kRehearsalVariable, "1");
  environment.Set(kClockVariable, RehearsalClock(rate));
  platform_.shell.Open(files.ProgramPath(), "", place.folder, host_.Handle(form_),
                       platform::kShowDefault);
  environment.Set(kRehearsalVariable, "");
  environment.Set(kClockVariable, clock_before);
}

std::optional<state::Stop> MainForm::RehearsalStartGuard() {
  const std::string program = patdata::PatFilePath(state_.settings.pat_dir, "Pat98.Exe");
  if (ProveStandIn(platform_.files, program) == StandInProof::kNotOurs) {
    return state::Stop(state::StopId::kRehearsalRefusesPat, {program});
  }
  // A missing program is the start's own refusal to give.
  return std::nullopt;
}

}  // namespace velmora::app
