#include "app/notifications/notifier.h"

namespace velmora::app {

using Kind = state::JournalEntry::Kind;

void Notifier::Configure(NotificationSetting setting, bool rehearsal) {
  setting_ = std::move(setting);
  rehearsal_ = rehearsal;
  if (rehearsal_) setting_.address.reset();
}

void Notifier::SkipEarlier(const state::DayJournal& journal) {
  date_ = journal.date();
  seen_entries_ = journal.entries().size();
}

void Notifier::Watch(const state::DayJournal& journal, const NotificationContext& context) {
  // Another day's journal: its earlier entries are not told again.
  if (journal.date() != date_ || seen_entries_ > journal.entries().size()) {
    date_ = journal.date();
    seen_entries_ = journal.earlier_count();
  }
  for (; seen_entries_ < journal.entries().size(); ++seen_entries_) {
    const state::JournalEntry& entry = journal.entries()[seen_entries_];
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

void Notifier::RunEnding(const state::DayJournal& journal, std::string_view time,
                         const std::optional<state::Stop>& stop, bool by_user,
                         std::string_view pat_words, const std::optional<std::string>& stop_record,
                         const NotificationContext& context) {
  Watch(journal, context);
  const std::string label(time);
  const std::string message = stop ? stop->Text() : std::string();
  if (!by_user && stop && stop->Kind() == state::StopKind::kDayOver) {
    Send(label + " 本日の終了", DayEndBody(time, message, TotalsOf(journal), context));
    return;
  }
  Send(label + " 停止",
       StopBody(time, by_user ? state::Stop(state::StopId::kByUser).Text() : message, by_user,
                pat_words, stop_record, context));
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
  if (rehearsal_) {
    notes.push_back("リハーサルでは通知を送りません（設定 [通知] URL があっても送りません）。");
    return notes;
  }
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
