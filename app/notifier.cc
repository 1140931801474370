#include "app/notifier.h"

namespace velmora::app {

using Kind = state::JournalEntry::Kind;

void Notifier::Configure(NotificationSetting setting) { setting_ = std::move(setting); }

void Notifier::Watch(int run, const state::DayJournal& journal,
                     const NotificationContext& context) {
  // A new run restarts the journal; so may a test without a new run number.
  if (run != run_ || seen_entries_ > journal.entries.size()) {
    run_ = run;
    seen_entries_ = 0;
  }
  for (; seen_entries_ < journal.entries.size(); ++seen_entries_) {
    const state::JournalEntry& entry = journal.entries[seen_entries_];
    const std::string race = " " + std::to_string(entry.race) + "R";
    if (entry.kind == Kind::kTicket) {
      Send(entry.time + " 購入" + race, PurchaseBody(entry, context));
    } else if (entry.kind == Kind::kResult) {
      Send(entry.time + " 結果" + race, ResultBody(entry, context));
    } else if (entry.kind == Kind::kTicketUnknown) {
      Send(entry.time + " 未確認" + race, UnknownTicketBody(entry, context));
    } else if (entry.kind == Kind::kPassedOver) {
      Send(entry.time + " 見送り" + race, PassedOverBody(entry, context));
    }
  }
}

void Notifier::RunEnded(int run, const state::DayJournal& journal,
                        const std::optional<std::string>& stop_record,
                        const NotificationContext& context) {
  Watch(run, journal, context);
  const std::optional<state::Stop>& stop = journal.stop;
  const std::string message = stop ? stop->Text() : std::string();
  if (stop && stop->Kind() == state::StopKind::kDayOver) {
    Send(journal.ended_at + " 本日の終了",
         DayEndBody(journal.ended_at, message, TotalsOf(journal), context));
    return;
  }
  const bool by_user = stop && stop->Kind() == state::StopKind::kByUser;
  Send(journal.ended_at + " 停止",
       StopBody(journal.ended_at, message, by_user, stop_record, context));
}

void Notifier::Resumed(std::string_view time, const state::Stop& reason,
                       const NotificationContext& context) {
  Send(std::string(time) + " 再開", ResumeBody(time, reason.Text(), context));
}

void Notifier::Send(std::string label, std::string body) {
  if (!setting_.address) return;
  ++sent_;
  in_flight_[poster_.Post(*setting_.address, std::move(body))] = std::move(label);
}

bool Notifier::CollectOutcomes() {
  bool failed = false;
  for (const platform::PostOutcome& outcome : poster_.TakeOutcomes()) {
    auto it = in_flight_.find(outcome.id);
    if (it == in_flight_.end()) continue;
    if (outcome.delivered) {
      ++delivered_;
    } else {
      failures_.push_back(it->second + "：" + outcome.problem);
      failed = true;
    }
    in_flight_.erase(it);
  }
  return failed;
}

std::vector<std::string> Notifier::ReportNotes() const {
  std::vector<std::string> notes;
  if (!setting_.refusal.empty()) {
    notes.push_back("設定 [通知] URL の「" + setting_.text + "」は使えません（" + setting_.refusal +
                    "）。通知は送っていません。");
    return notes;
  }
  if (!setting_.address) return notes;
  notes.push_back("起動してから送った通知 " + std::to_string(sent_) + "件、届いたもの " +
                  std::to_string(delivered_) + "件、届かなかったもの " +
                  std::to_string(failures_.size()) + "件");
  for (const std::string& failure : failures_) notes.push_back("届かなかった通知：" + failure);
  return notes;
}

}  // namespace velmora::app
