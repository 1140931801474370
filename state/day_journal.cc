#include "state/day_journal.h"

#include <algorithm>
#include <map>

namespace velmora::state {

using Kind = JournalEntry::Kind;

JournalEntry TicketMovedEntry(const MoneyTicket& ticket, std::string time, std::int32_t today) {
  JournalEntry entry;
  entry.kind = Kind::kTicketMoved;
  entry.time = std::move(time);
  entry.ticket = ticket.number;
  // A ticket being keyed carries its day from the next moment on: it is keyed today.
  entry.date = ticket.keyed_on != 0 ? ticket.keyed_on : today;
  entry.course_code = ticket.race.course_code;
  entry.kaisai_kai = ticket.race.kaisai_kai;
  entry.kaisai_nichi = ticket.race.kaisai_nichi;
  entry.race = ticket.race.race;
  entry.horse = ticket.horse;
  entry.bet_type = ticket.bet_type;
  entry.stake_yen = ticket.stake_yen;
  entry.ladder_step = ticket.ladder_step;
  entry.stage = ticket.stage;
  entry.hit = ticket.hit;
  entry.return_yen = ticket.hit ? ticket.return_yen : std::optional<std::int32_t>(0);
  return entry;
}

void DayJournal::Open(std::int32_t date, std::vector<JournalEntry> earlier,
                      std::vector<std::string> problems) {
  const Writer writer = std::move(writer_);
  *this = DayJournal{};
  writer_ = writer;
  date_ = date;
  problems_ = std::move(problems);
  for (JournalEntry& entry : earlier) {
    entries_.push_back(std::move(entry));
    Apply(entries_.back());
  }
  earlier_count_ = entries_.size();
}

bool DayJournal::Add(JournalEntry entry) {
  std::string error;
  const bool written = !writer_ || writer_(entry, error);
  if (!written) {
    write_error_ = error;
    if (entry.kind == Kind::kTicketMoved) return false;
  }
  entries_.push_back(std::move(entry));
  Apply(entries_.back());
  return written;
}

void DayJournal::Apply(const JournalEntry& entry) {
  switch (entry.kind) {
    case Kind::kProgramStarted:
      // A run of an earlier life that never noted its end is over; nothing of this life
      // was started by the user yet.
      running_ = false;
      resumed_ = false;
      resumes_since_start_ = 0;
      user_start_ = entries_.size() - 1;
      break;
    case Kind::kRunStarted:
      running_ = true;
      stopped_by_user_ = false;
      started_at_ = entry.time;
      ended_at_.clear();
      stop.reset();
      resumed_ = !entry.reason.empty();
      if (resumed_) {
        ++resumes_since_start_;
      } else {
        resumes_since_start_ = 0;
        user_start_ = entries_.size() - 1;
      }
      break;
    case Kind::kRunEnded:
      running_ = false;
      stopped_by_user_ = entry.by_user;
      ended_at_ = entry.time;
      break;
    case Kind::kRaceLooked:
    case Kind::kTicket:
    case Kind::kResult:
    case Kind::kTicketMoved:
    case Kind::kPatBox:
    case Kind::kStopRecord:
    case Kind::kPassedOver:
    case Kind::kTicketUnknown:
      break;
  }
}

std::vector<RunNote> DayJournal::Runs() const {
  std::vector<RunNote> runs;
  for (const JournalEntry& entry : entries_) {
    if (entry.kind == Kind::kRunStarted) {
      runs.push_back({entry.time, entry.reason, false, {}, {}, false});
    } else if (entry.kind == Kind::kRunEnded && !runs.empty() && !runs.back().ended) {
      RunNote& run = runs.back();
      run.ended = true;
      run.ended_at = entry.time;
      run.message = entry.message;
      run.by_user = entry.by_user;
    }
  }
  return runs;
}

std::vector<PatBoxNote> DayJournal::PatBoxesSinceStart() const {
  std::vector<PatBoxNote> boxes;
  for (std::size_t i = std::min(user_start_, entries_.size()); i < entries_.size(); ++i) {
    const JournalEntry& entry = entries_[i];
    if (entry.kind == Kind::kPatBox) {
      boxes.push_back({entry.time, entry.step, entry.caption, entry.text});
    }
  }
  return boxes;
}

std::vector<std::string> DayJournal::StopRecords() const {
  std::vector<std::string> records;
  for (const JournalEntry& entry : entries_) {
    if (entry.kind == Kind::kStopRecord) records.push_back(entry.file);
  }
  return records;
}

std::vector<JournalTicket> DayJournal::Tickets() const {
  std::map<std::int32_t, JournalTicket> tickets;
  bool this_life = false;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const JournalEntry& entry = entries_[i];
    if (entry.kind == Kind::kProgramStarted) this_life = i >= earlier_count_;
    if (entry.kind != Kind::kTicketMoved) continue;
    JournalTicket& ticket = tickets[entry.ticket];
    ticket.number = entry.ticket;
    ticket.date = entry.date;
    ticket.race = RaceId{entry.course_code, entry.kaisai_kai, entry.kaisai_nichi, entry.race};
    ticket.horse = entry.horse;
    ticket.bet_type = entry.bet_type;
    ticket.stake_yen = entry.stake_yen;
    ticket.ladder_step = entry.ladder_step;
    ticket.stage = entry.stage;
    ticket.hit = entry.hit;
    ticket.return_yen = entry.hit ? entry.return_yen : std::optional<std::int32_t>(0);
    ticket.this_life = this_life;
  }
  std::vector<JournalTicket> list;
  for (auto& [number, ticket] : tickets) list.push_back(ticket);
  return list;
}

std::int32_t DayJournal::NextTicketNumber() const {
  std::int32_t last = 0;
  for (const JournalEntry& entry : entries_) {
    if (entry.kind == Kind::kTicketMoved) last = std::max(last, entry.ticket);
  }
  return last + 1;
}

}  // namespace velmora::state
