// The stand-in's ticket log, its ledger, and the settlement of the tickets it sold.
#include <algorithm>

#include "standin/pat_standin.h"
#include "standin/race_day.h"
#include "standin/stale_files.h"

namespace velmora::standin {
namespace {

constexpr int kSettlementCheckMs = 1000;

}  // namespace

// --- files, ledger and settlement

void PatStandIn::WriteTicketLog(int race) {
  files_.Write(PatFileKind::kTicketLog, race, std::string(kTicketLogFileName), log_.FileBytes());
}

void PatStandIn::RecordLedger(LedgerKind kind, const Ticket& ticket, int amount_yen,
                              const std::string& status, bool by_hand) {
  LedgerEntry entry;
  entry.kind = kind;
  entry.time = clock_.Now();
  entry.time.millisecond = 0;
  entry.course_code = ticket.course_code;
  entry.race = ticket.race;
  entry.bet_type = ticket.bet_type;
  entry.horse = ticket.horse;
  entry.units = ticket.units;
  entry.amount_yen = amount_yen;
  entry.status = status;
  entry.balance_after_yen = balance_yen_;
  entry.by_hand = by_hand;
  std::string error;
  if (!AppendLedgerEntry(directory_, entry, error)) ledger_error_ = error;
}

void PatStandIn::RestoreFromLedger() {
  std::optional<LedgerReadResult> ledger = ReadLedger(directory_);
  if (!ledger) return;
  const LedgerReadResult& read = *ledger;
  if (!read.ok()) {
    ledger_error_ = read.error;
    return;
  }
  if (read.entries.empty()) return;
  balance_yen_ = read.entries.back().balance_after_yen;
  // Payouts already made; each settles one ticket.
  std::vector<LedgerEntry> paid;
  for (const LedgerEntry& entry : read.entries) {
    if (entry.kind == LedgerKind::kPayout) paid.push_back(entry);
  }
  for (const LedgerEntry& entry : read.entries) {
    if (entry.kind != LedgerKind::kTicket) continue;
    ++ticket_serial_;
    if (entry.status != kStatusAccepted) continue;
    auto payout = std::find_if(paid.begin(), paid.end(), [&entry](const LedgerEntry& line) {
      return line.course_code == entry.course_code && line.race == entry.race &&
             line.bet_type == entry.bet_type && line.horse == entry.horse;
    });
    if (payout != paid.end()) {
      paid.erase(payout);
      continue;
    }
    // Not paid out yet, also when its race was confirmed while the stand-in was closed:
    // this run settles it (a losing ticket settles without a line).
    for (std::size_t m = 0; m < scenario_.meetings.size(); ++m) {
      const Meeting& meeting = scenario_.meetings[m];
      const Race* race = FindRace(meeting, entry.race);
      if (meeting.course_code != entry.course_code || !race) continue;
      SoldTicket sold;
      sold.ticket.course_code = entry.course_code;
      sold.ticket.race = entry.race;
      sold.ticket.bet_type = entry.bet_type;
      sold.ticket.horse = entry.horse;
      sold.ticket.units = entry.units;
      sold.meeting_index = static_cast<int>(m);
      sold.amount_yen = entry.amount_yen;
      sold_.push_back(sold);
    }
  }
  if (!sold_.empty()) ScheduleSettlement();
}

void PatStandIn::PlaceStartingTicketLog() {
  if (!scenario_.ticket_log_at_start || directory_.Size(kTicketLogFileName)) return;
  files_.Place(PatFileKind::kTicketLog, std::string(kTicketLogFileName),
               StartingTicketLog(*scenario_.ticket_log_at_start));
}

void PatStandIn::PlaceStaleFiles() {
  const platform::LocalTime last_year = AYearBefore(clock_.Now());
  for (const PatFile& file : StaleFiles(scenario_)) {
    if (directory_.Size(file.name)) continue;
    std::string ignored;
    if (directory_.Write(file.name, file.bytes, ignored)) {
      directory_.SetWrittenAt(file.name, last_year, ignored);
    }
  }
}

void PatStandIn::TakeUpTicketLog() {
  platform::ReadResult read = directory_.Read(kTicketLogFileName);
  if (read.status != platform::ReadStatus::kOk ||
      !log_.TakeUp(
          std::string(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()))) {
    return;
  }
  for (const TicketLogEntry& entry : log_.Shown()) {
    ticket_serial_ = std::max(ticket_serial_, TicketSerialOf(entry.ticket_file).value_or(0));
  }
  // Cyclic names go on from the latest entry's.
  const std::vector<TicketLogEntry> shown = log_.Shown();
  if (scenario_.behaviour.ticket_names_cyclic && !shown.empty()) {
    ticket_serial_ = TicketSerialOf(shown.back().ticket_file).value_or(0);
  }
}

std::string PatStandIn::NextTicketName() {
  // Tk000001 to Tk000099, then Tk000001 again, whatever the log still holds.
  if (scenario_.behaviour.ticket_names_cyclic) {
    ticket_serial_ = ticket_serial_ % kTicketLogCapacity + 1;
    return TicketFileName(ticket_serial_);
  }
  // Serials wrap after Tk999999; a name the log still holds is skipped.
  for (;;) {
    std::string name = TicketFileName(++ticket_serial_);
    if (!log_.Holds(name)) return name;
  }
}

void PatStandIn::ScheduleSettlement() {
  if (settlement_scheduled_) return;
  settlement_scheduled_ = true;
  std::weak_ptr<bool> alive = alive_;
  host_.After(kSettlementCheckMs, [this, alive] {
    if (!alive.lock()) return;
    settlement_scheduled_ = false;
    Settle();
  });
}

void PatStandIn::Settle() {
  int now = NowSeconds();
  bool waiting = false;
  for (SoldTicket& sold : sold_) {
    if (sold.settled) continue;
    const Meeting& meeting = scenario_.meetings[static_cast<std::size_t>(sold.meeting_index)];
    const Race* race = FindRace(meeting, sold.ticket.race);
    if (!race || !ResultConfirmed(*race, now)) {
      waiting = waiting || (race && !race->finish_order.empty());
      continue;
    }
    sold.settled = true;
    sold.payout_yen = Payout(*race, sold.ticket.bet_type, sold.ticket.horse, sold.ticket.units);
    if (sold.payout_yen > 0) {
      balance_yen_ += sold.payout_yen;
      RecordLedger(LedgerKind::kPayout, sold.ticket, sold.payout_yen, "");
    }
  }
  if (waiting) ScheduleSettlement();
}

}  // namespace velmora::standin
