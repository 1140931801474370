#pragma once
// The invariants every campaign day must keep, checked on what the campaign saw of it.
// Pure: a day's record and its scenario in, the broken invariants out (empty: all kept).

#include <string>
#include <vector>

#include "campaign/day_record.h"
#include "standin/scenario.h"

namespace velmora::campaign {

// What ends a run with a reason the user can read: the day's end, a fault the run gave
// up on, the ladder's end, a time-out. Anything else (an exception's text, no message
// at all) is a run ended without one.
bool IsRunEndMessage(const std::string& text);
// A step's time-out ("ウインドウ間通信異常(エラーコードNo.00NN)").
bool IsTimeOutMessage(const std::string& text);

// A time-out the day's faults account for: PAT closed, its refused log-in (step 1),
// meeting files missing when the guide comes (step 5), an accepted ticket's file that
// never comes (step 24), a ticket log that stays short (steps 21 and 24), or a run
// started again while PAT was past its log-in (step 0).
bool TimeOutExplained(const RunEnd& end, const std::vector<standin::Fault>& faults);

// `day` the scenario as the stand-in played it, with its faults.
std::vector<std::string> CheckDay(const DayRecord& record, const standin::Scenario& day);

}  // namespace velmora::campaign
