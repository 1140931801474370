#pragma once
// A rehearsal: the user's bet settings played through a day against the bundled PAT
// stand-in (VelmoraStandIn.exe beside Velmora.exe, copied as Pat98.exe into the
// rehearsal's own PAT folder), by a second Velmora in a folder of its own,
// "Rehearsal" beside the program. The rehearsing program has its own settings file there
// (the bet settings copied, the stand-in's account and directory in place of the user's),
// writes its report there, and says in every caption that it is a rehearsal. The real
// settings file and the real PAT directory are read at most, never written, and no
// Pat98.exe is copied or started unless its version resource proves it the stand-in.

#include <optional>
#include <string>
#include <string_view>

#include "platform/environment.h"

namespace velmora::app {

// Set (to "1") in the environment of the Velmora started for a rehearsal.
inline constexpr std::string_view kRehearsalVariable = "VELMORA_REHEARSAL";
// The demo clock the rehearsing Velmora runs on (see platform/demo_clock.h).
inline constexpr std::string_view kClockVariable = "VELMORA_CLOCK";
// Marks in the captions of the rehearsing program.
inline constexpr std::string_view kRehearsalMark = "【リハーサル】";
// The stand-in's account: no secret, and never the user's.
inline constexpr std::string_view kRehearsalSubscriber = "12345678";
inline constexpr std::string_view kRehearsalPin = "1234";
// How many times real speed a rehearsal's clock runs unless the settings say otherwise
// ([Rehearsal] ClockRate, 1-60).
inline constexpr int kDefaultRehearsalRate = 10;

bool IsRehearsal(platform::Environment& environment);

struct RehearsalPlace {
  std::string folder;          // "C:\Velmora\Rehearsal"
  std::string settings_file;   // "C:\Velmora\Rehearsal\Velmora.set"
  std::string pat_dir;         // "C:\Velmora\Rehearsal\Pat98": the stand-in's directory
  std::string standin_source;  // "C:\Velmora\VelmoraStandIn.exe": the bundled stand-in
  std::string standin_target;  // "C:\Velmora\Rehearsal\Pat98\Pat98.exe": where it plays PAT
};
RehearsalPlace RehearsalPlaceOf(std::string_view program_path);

// The day the stand-in plays (scenario text, UTF-8): twelve races at 阪神 from 35 minutes
// after the stand-in starts, ten minutes apart (the western region is the meeting
// panel's default), made up from `seed`, on the given date.
std::string RehearsalScenario(unsigned seed, int year, int month, int day);

// The rehearsal's demo clock: 09:30 at `rate` times real speed, clamped to 1-60 (the
// run's morning gate opens five minutes in).
std::string RehearsalClock(int rate);

}  // namespace velmora::app
