#pragma once
// The scenario's faults as the stand-in spends them: each fault acts `count` times (slow
// windows act always), the first matching events taking them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/scenario.h"

namespace velmora::standin {

// What the stand-in's log-in says to a wrong subscriber number or PIN.
inline constexpr std::string_view kWrongAccountText =
    "加入者番号または暗証番号が正しくありません。";

enum class FileFate { kWrite, kMissing, kShort };

// What a file fault does to one write of a file.
struct FileFault {
  FileFate fate = FileFate::kWrite;
  // Above 0: the file is written whole this long after it was left missing or short.
  int delay_ms = 0;
};

class FaultBook {
 public:
  explicit FaultBook(std::vector<Fault> faults);

  // An error box instead of the log-in's next window.
  bool TakeLoginError();
  // An error box instead of the meeting guide after the meeting data's communication.
  bool TakeMeetingFetchError();
  // What becomes of `file` (of race `race`, 0 for files of no race) that a download writes.
  FileFault TakeFileFault(PatFileKind file, int race);
  // Extra message boxes for a communication of `phase` ("meeting", "cards", "odds",
  // "vote", "result"); a fault gives all its boxes to the first such communication.
  int TakeExtraMessageBoxes(std::string_view phase);
  // Added to every window's delay.
  int ExtraWindowDelayMs() const;
  // The status with which the next ticket on `race` is refused, if a fault says so.
  std::optional<std::string> TakeTicketRejection(int race);
  // An error box in place of what a communication of `phase` would bring.
  bool TakeCommunicationError(std::string_view phase);
  // PAT closing while a communication of `phase` runs.
  bool TakePatCloses(std::string_view phase);
  // The words of a box refusing the log-in, if a fault says so.
  std::optional<std::string> TakeLoginRefusal();
  // The words of a box shown in place of the communication window of `phase`, if a fault
  // says so.
  std::optional<std::string> TakeUnknownBox(std::string_view phase);
  // A ticket bought by hand that lands as a vote on `vote_race` is settled: on a fault's
  // own race when the vote's race is not after it, on the vote's race for a fault of any
  // race, with the status PAT gives it ("0000": sold). nullopt: none. Taking it spends it.
  struct HandTicket {
    int race = 0;
    std::string status;
  };
  std::optional<HandTicket> HandTicketOn(int vote_race) const;
  void TakeHandTicket(int vote_race);

  // A fault that comes up while the day runs (after those of the scenario).
  void Add(Fault fault);
  // The faults in the order they came (the scenario's first), and how many times each has
  // acted so far; slow windows act from the start.
  std::size_t size() const { return entries_.size(); }
  const Fault& fault(std::size_t index) const { return entries_[index].fault; }
  int Acted(std::size_t index) const;

 private:
  struct Entry {
    Fault fault;
    int left = 0;
  };
  Entry* Next(FaultKind kind, int race, std::string_view phase, std::optional<PatFileKind> file);

  std::vector<Entry> entries_;
};

}  // namespace velmora::standin
