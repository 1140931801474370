#pragma once
// Whether one of PAT's files is this day's. PAT names its files without a year (a race
// card, an odds file and a result of race 1 of 2回阪神6日 are named alike every year), and
// may leave an earlier download where it was: a file is used only when it was written on
// the day, and a result or an odds file only when it was written since the program
// ordered it from PAT. Any other file is taken as missing. Pure.

#include <optional>

#include "platform/clock.h"

namespace velmora::patdata {

struct FileDay {
  platform::LocalTime today;  // the clock now: only its date counts
  // When the program ordered the file from PAT (results and odds); nullopt: not asked.
  std::optional<platform::LocalTime> ordered;
};

// True when `written` (the file's last write by the program's clock; nullopt: unknown)
// is on today's date and, when the file was ordered, not before the order's second.
bool IsThisDaysFile(const std::optional<platform::LocalTime>& written, const FileDay& day);

}  // namespace velmora::patdata
