#include "campaign/fault_draw.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace velmora::campaign {
namespace {

// splitmix64: the same numbers from the same seed with every compiler and library.
class Draw {
 public:
  explicit Draw(std::uint64_t seed, std::uint64_t stream = 0x5EEDF417C0FFEEULL)
      : state_(seed ^ stream) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // In [low, high].
  int Between(int low, int high) {
    return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
  }
  template <typename T, std::size_t N>
  const T& OneOf(const std::array<T, N>& items) {
    return items[static_cast<std::size_t>(Between(0, static_cast<int>(N) - 1))];
  }
  template <typename T, std::size_t N>
  const T& OneOf(const T (&items)[N]) {
    return items[static_cast<std::size_t>(Between(0, static_cast<int>(N) - 1))];
  }
  bool OneIn(int n) { return Between(1, n) == 1; }

 private:
  std::uint64_t state_;
};

constexpr std::array<std::string_view, 5> kPhases = {"meeting", "cards", "odds", "vote", "result"};
constexpr std::array<standin::PatFileKind, 6> kFiles = {
    standin::PatFileKind::kMeeting,   standin::PatFileKind::kRaceCard,
    standin::PatFileKind::kOdds,      standin::PatFileKind::kResult,
    standin::PatFileKind::kTicketLog, standin::PatFileKind::kTicket};

enum class Pick {
  kLoginError,
  kMeetingFetchError,
  kMissingFile,
  kShortFile,
  kLateTicketLog,
  kExtraMessageBoxes,
  kSlowWindows,
  kRejectTicket,
  kCommunicationError,
  kPatCloses,
  kStopDuringWait,
  kClockJump,
};
constexpr int kPicks = 12;

// The day's last post time (seconds of the day; the day's times are absolute).
int LastPost(const standin::Scenario& day) {
  int last = 10 * 3600;
  for (const standin::Meeting& meeting : day.meetings) {
    for (const standin::Race& race : meeting.races) last = std::max(last, race.post_time.seconds);
  }
  return last;
}

}  // namespace

DrawnFaults DrawFaults(std::uint64_t seed, const standin::Scenario& day) {
  Draw draw(seed);
  DrawnFaults drawn;
  if (draw.Between(0, 4) == 0) return drawn;
  const int last_post = LastPost(day);
  const int count = draw.Between(1, 3);
  for (int i = 0; i < count; ++i) {
    standin::Fault fault;
    const int race = draw.Between(0, 3) == 0 ? 0 : draw.Between(1, 12);
    switch (static_cast<Pick>(draw.Between(0, kPicks - 1))) {
      case Pick::kLoginError:
        fault.kind = standin::FaultKind::kLoginError;
        fault.count = draw.Between(1, 2);
        break;
      case Pick::kMeetingFetchError:
        fault.kind = standin::FaultKind::kMeetingFetchError;
        fault.count = draw.Between(1, 2);
        break;
      case Pick::kMissingFile:
      case Pick::kShortFile:
        fault.kind =
            draw.Between(0, 1) ? standin::FaultKind::kMissingFile : standin::FaultKind::kShortFile;
        fault.file = draw.OneOf(kFiles);
        fault.race = fault.file == standin::PatFileKind::kMeeting ? 0 : race;
        fault.count = draw.Between(1, 3);
        fault.delay_ms = draw.Between(0, 1) ? draw.Between(1, 30) * 1000 : 0;
        break;
      case Pick::kLateTicketLog:
        // The log of a vote that went through comes late: the run must wait, never vote again.
        fault.kind =
            draw.Between(0, 1) ? standin::FaultKind::kMissingFile : standin::FaultKind::kShortFile;
        fault.file = standin::PatFileKind::kTicketLog;
        fault.race = race;
        fault.delay_ms = draw.Between(2, 40) * 1000;
        break;
      case Pick::kExtraMessageBoxes:
        fault.kind = standin::FaultKind::kExtraMessageBoxes;
        fault.phase = std::string(draw.OneOf(kPhases));
        fault.count = draw.Between(1, 4);
        break;
      case Pick::kSlowWindows:
        fault.kind = standin::FaultKind::kSlowWindows;
        fault.delay_ms = draw.Between(1, 20) * 100;
        break;
      case Pick::kRejectTicket:
        fault.kind = standin::FaultKind::kRejectTicket;
        fault.race = race;
        fault.count = draw.Between(1, 3);
        fault.status = draw.Between(0, 1) ? "0001" : "0102";
        break;
      case Pick::kCommunicationError:
        fault.kind = standin::FaultKind::kCommunicationError;
        fault.phase = std::string(draw.OneOf(kPhases));
        fault.count = draw.Between(1, 2);
        break;
      case Pick::kPatCloses:
        fault.kind = standin::FaultKind::kPatCloses;
        fault.phase = std::string(draw.OneOf(kPhases));
        break;
      case Pick::kStopDuringWait:
      case Pick::kClockJump: {
        DesktopFault desktop;
        desktop.kind =
            draw.Between(0, 1) ? DesktopFaultKind::kStopDuringWait : DesktopFaultKind::kClockJump;
        // From the morning's log-in to the last result.
        desktop.at_seconds = draw.Between(9 * 3600 + 35 * 60, last_post + 20 * 60);
        drawn.desktop.push_back(desktop);
        continue;
      }
    }
    drawn.pat.push_back(std::move(fault));
  }
  return drawn;
}

standin::Fault LateLogFault(int delay_ms, int race) {
  standin::Fault fault;
  fault.kind = standin::FaultKind::kMissingFile;
  fault.file = standin::PatFileKind::kTicketLog;
  fault.race = race;
  fault.delay_ms = delay_ms;
  return fault;
}

HarderDraw DrawHarder(std::uint64_t seed, const standin::Scenario& day) {
  Draw draw(seed, 0x4A2DE57A11FA57ULL);
  HarderDraw harder;
  harder.behaviour.vote_form_kept = draw.OneIn(2);
  harder.behaviour.log_wrap_restart = draw.OneIn(2);
  harder.behaviour.grease = draw.OneIn(2);
  // Half the days start with a log of an earlier day: empty, nearly full, full, or between.
  if (draw.OneIn(2)) {
    switch (draw.Between(0, 3)) {
      case 0:
        harder.ticket_log_at_start = 0;
        break;
      case 1:
        harder.ticket_log_at_start = 98;
        break;
      case 2:
        harder.ticket_log_at_start = 99;
        break;
      default:
        harder.ticket_log_at_start = draw.Between(1, 97);
        break;
    }
  }
  const int last_post = LastPost(day);
  const int count = draw.Between(0, 2);
  for (int i = 0; i < count; ++i) {
    DesktopFault fault;
    switch (draw.Between(0, 5)) {
      case 0:
        fault.kind = DesktopFaultKind::kStopDuringWait;
        break;
      case 1:
        fault.kind = DesktopFaultKind::kClockJump;
        fault.jump_seconds = draw.Between(1, 15) * 60;
        break;
      case 2:
        fault.kind = DesktopFaultKind::kClockJump;
        fault.jump_seconds = -draw.Between(1, 15) * 60;
        break;
      case 3:
        fault.kind = DesktopFaultKind::kPatCloses;
        break;
      case 4: {
        // A ticket-log entry later than any wait: into the scenario, for the first vote on
        // its race (or any race).
        const int race = draw.OneIn(3) ? 0 : draw.Between(1, 12);
        harder.faults.pat.push_back(
            LateLogFault(draw.Between(kLateLogMinMs / 1000, kLateLogMaxMs / 1000) * 1000, race));
        continue;
      }
      default:
        fault.kind = DesktopFaultKind::kProgramRestart;
        fault.close_pat = draw.OneIn(2);
        break;
    }
    // Two in three at a step of the purchase or the result, where money is at stake.
    if (draw.Between(0, 2) > 0) {
      fault.step = draw.OneOf(kPurchaseAndResultSteps);
      fault.nth = draw.Between(1, 8);
    } else {
      fault.at_seconds = draw.Between(9 * 3600 + 35 * 60, last_post + 20 * 60);
    }
    harder.faults.desktop.push_back(fault);
  }
  // One day in eight the user buys a ticket by hand in PAT (from a stream of its own, so
  // that the draws above stay as they were): on a race the program has yet to reach, or on
  // the race of the program's first vote, which PAT then refuses half the time, so that the
  // log's only new sale is the user's, another ticket than the one keyed.
  Draw hand(seed, 0x4A4D7E1C4E7ULL);
  Draw more(seed, 0x2B7E151628AED2ULL);
  if (hand.OneIn(8)) {
    standin::Fault fault;
    fault.kind = standin::FaultKind::kHandTicket;
    fault.race = hand.OneIn(2) ? 0 : hand.Between(2, 12);
    // Half the user's tickets are refused: their entries name another ticket than the vote.
    fault.status = more.OneIn(2) ? "0000" : "0031";
    harder.faults.pat.push_back(fault);
    if (fault.race == 0 && hand.OneIn(2)) {
      fault.kind = standin::FaultKind::kRejectTicket;
      fault.status = hand.OneIn(2) ? "0001" : "0102";
      harder.faults.pat.push_back(fault);
    }
  }
  harder.behaviour.ticket_names_cyclic = more.OneIn(3);
  harder.stale_files = more.OneIn(4);
  // Last year's files under the names of today's: on those days a ticket's own file, or a
  // race's result, comes late, when only last year's is there to read.
  if (harder.stale_files) {
    standin::Fault late;
    late.kind = standin::FaultKind::kMissingFile;
    late.file = more.OneIn(2) ? standin::PatFileKind::kTicket : standin::PatFileKind::kResult;
    late.delay_ms = more.Between(5, 30) * 1000;
    harder.faults.pat.push_back(late);
  }
  // A refused vote whose next vote's entry comes late: a refusal of an earlier vote is no
  // answer to it.
  if (more.OneIn(8)) {
    standin::Fault refused;
    refused.kind = standin::FaultKind::kRejectTicket;
    refused.status = "0102";
    harder.faults.pat.push_back(refused);
    DesktopFault late;
    late.kind = DesktopFaultKind::kLogLate;
    late.after_refusal = true;
    late.delay_ms = more.Between(kLateLogMinMs / 1000, kLateLogMaxMs / 1000) * 1000;
    harder.faults.desktop.push_back(late);
  }
  harder.resume = more.OneIn(2);
  if (more.OneIn(6)) {
    // Limits the steep ladder reaches within a day.
    if (more.OneIn(2)) {
      harder.invest_limit_yen = more.Between(5, 40) * 100;
    } else {
      harder.loss_limit_yen = more.Between(3, 25) * 100;
    }
  }
  if (more.OneIn(12)) {
    standin::Fault fault;
    fault.kind = standin::FaultKind::kLoginRefused;
    // PAT's words about the account end the run at once; others are typed again.
    if (more.OneIn(2)) fault.text = "ただいま大変混み合っております。";
    fault.count = more.Between(1, 4);
    harder.faults.pat.push_back(fault);
  }
  if (more.OneIn(12)) {
    standin::Fault fault;
    fault.kind = standin::FaultKind::kUnknownBox;
    fault.phase = std::string(more.OneOf(kPhases));
    fault.text = "システムメンテナンス中です。";
    harder.faults.pat.push_back(fault);
  }
  return harder;
}

std::string_view DesktopFaultName(const DesktopFault& fault) {
  switch (fault.kind) {
    case DesktopFaultKind::kStopDuringWait:
      return "stop";
    case DesktopFaultKind::kClockJump:
      return fault.jump_seconds < 0 ? "clock-back" : "clock-forward";
    case DesktopFaultKind::kPatCloses:
      return "pat-closed";
    case DesktopFaultKind::kLogLate:
      return "log-late";
    case DesktopFaultKind::kProgramRestart:
      return "program-restart";
  }
  return "";
}

std::string FaultLabel(const standin::Fault& fault) {
  std::string label(standin::FaultKindName(fault.kind));
  switch (fault.kind) {
    case standin::FaultKind::kMissingFile:
    case standin::FaultKind::kShortFile:
      label += ":" + std::string(standin::FileKindName(fault.file));
      if (fault.delay_ms > 0) label += ":late";
      break;
    case standin::FaultKind::kExtraMessageBoxes:
    case standin::FaultKind::kCommunicationError:
    case standin::FaultKind::kPatCloses:
    case standin::FaultKind::kUnknownBox:
      label += ":" + fault.phase;
      break;
    case standin::FaultKind::kHandTicket:
      if (fault.status != "0000") label += ":refused";
      break;
    case standin::FaultKind::kLoginRefused:
      label += fault.text.empty() ? ":account" : ":other";
      break;
    default:
      break;
  }
  return label;
}

std::string DesktopFaultText(const DesktopFault& fault) {
  std::string text(DesktopFaultName(fault));
  if (fault.kind == DesktopFaultKind::kClockJump) {
    text +=
        (fault.jump_seconds < 0 ? "-" : "+") + std::to_string(std::abs(fault.jump_seconds)) + "s";
  }
  if (fault.kind == DesktopFaultKind::kLogLate) text += ":" + std::to_string(fault.delay_ms) + "ms";
  if (fault.kind == DesktopFaultKind::kProgramRestart && fault.close_pat) text += "+pat";
  if (fault.after_refusal) return text + "@vote-again";
  if (fault.step > 0) {
    return text + "@step" + std::to_string(fault.step) + "#" + std::to_string(fault.nth);
  }
  char at[16];
  std::snprintf(at, sizeof at, "%02d:%02d:%02d", fault.at_seconds / 3600,
                fault.at_seconds / 60 % 60, fault.at_seconds % 60);
  return text + "@" + at;
}

}  // namespace velmora::campaign
