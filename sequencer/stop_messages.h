#pragma once
// Every message a run can stop with, in one list: the stop record is written for them,
// and help.html must explain each (a test reads this list). A phase that gains a new
// way to stop adds its message here.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velmora::sequencer {

// A message a run stops with, as it is shown: "{}" stands for a part that varies (a
// number, a file name). Whatever follows the last fixed part (PAT's own words, where
// the stop's record lies) may vary too.
struct StopMessage {
  std::string_view pattern;
  // The run reached its natural end: no stop record.
  bool day_over = false;
  // PAT failed to come with its data or closed: a run started again with PAT started
  // afresh may get past it. Every other stop needs the user (their own stop, the ladder's
  // end, the balance, a ticket to look at in PAT, the day's end, a limit of the day).
  bool resumable = false;
};

// The start of every time-out message; the step number and ")" follow.
inline constexpr std::string_view kTimeOutPrefix = "ウインドウ間通信異常(エラーコードNo.00";
// A step that waited in vain for PAT: "ウインドウ間通信異常(エラーコードNo.0013)" for step 13.
inline std::string TimeOutMessage(std::int32_t step) {
  return std::string(kTimeOutPrefix) + std::to_string(step) + ")";
}

// A rehearsal found a Pat98.exe that is not the bundled stand-in where it would start
// PAT; the program's path follows in brackets.
inline constexpr std::string_view kRehearsalRefusesPat =
    "リハーサルでは、Velmoraの練習用プログラムではないPat98.exeは起動しません。";

// The messages besides the time-outs (which TimeOutMessage makes for each step).
std::span<const StopMessage> StopMessages();

// The entry `message` was made from (a time-out gives nullptr), or nullptr when the
// message does not stop a run.
const StopMessage* FindStopMessage(std::string_view message);
// True for a time-out message of any step.
bool IsTimeOutMessage(std::string_view message);
// Whether a run that stopped with `message` may be started again by the program itself:
// a time-out of any step, or an entry marked resumable.
bool IsResumableStop(std::string_view message);
// The pattern as help.html writes it: each "{}" shown as "…".
std::string HelpText(const StopMessage& message);

}  // namespace velmora::sequencer
