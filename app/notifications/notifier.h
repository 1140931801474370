#pragma once
// The notifications of the program's runs, sent to the address of the setting
// "[通知] URL=": each ticket proved and each result as the day's journal notes them,
// each stop and the day's end the moment it happens, each resume. Posting only queues (the
// platform's poster sends from a thread of its own), so a slow or failing server never
// delays or stops a run; what failed is kept for the day's report.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/notifications/notification_address.h"
#include "app/notifications/notification_bodies.h"
#include "platform/web_poster.h"
#include "state/day_journal.h"

namespace velmora::app {

class Notifier {
 public:
  explicit Notifier(platform::WebPoster& poster) : poster_(poster) {}

  // Takes the setting as read at start-up: an address to send to, or a refusal that
  // every report gives while it stands (nothing is sent then). A rehearsal sends nothing,
  // whatever its settings say: its days are made up.
  void Configure(NotificationSetting setting, bool rehearsal = false);
  bool sending() const { return setting_.address.has_value(); }

  // The journal's entries so far were told by an earlier life of the program, or are of
  // no interest (the day's journal was just opened): only those after them are told.
  void SkipEarlier(const state::DayJournal& journal);
  // Sends what the day's journal has noted since the last look: each ticket proved, each
  // result, each ticket left unknown and each race passed over.
  void Watch(const state::DayJournal& journal, const NotificationContext& context);
  // A run ends, or is about to with its stop on screen: what is left of the journal, then
  // the day's end or the stop (the user's button when `by_user`), with PAT's words and the
  // stop record's name when there are.
  void RunEnding(const state::DayJournal& journal, std::string_view time,
                 const std::optional<state::Stop>& stop, bool by_user, std::string_view pat_words,
                 const std::optional<std::string>& stop_record, const NotificationContext& context);
  // A run has been started again by the program itself, after the stop `reason`.
  void Resumed(std::string_view time, const state::Stop& reason,
               const NotificationContext& context);

  // Takes the outcomes of the posts finished meanwhile; true when one of them failed.
  bool CollectOutcomes();
  // What the day's report says of the notifications since the program started (a day
  // with several runs keeps one list): the refused setting, or how many were sent and
  // delivered and each that failed with its reason. Empty when none is set.
  std::vector<std::string> ReportNotes() const;

 private:
  void Send(std::string label, std::string body);

  platform::WebPoster& poster_;
  NotificationSetting setting_;
  bool rehearsal_ = false;
  std::int32_t date_ = 0;                           // the day of the journal watched
  std::size_t seen_entries_ = 0;                    // of its journal, already looked at
  std::map<std::uint64_t, std::string> in_flight_;  // post number → what it told
  int sent_ = 0;
  int delivered_ = 0;
  std::vector<std::string> failures_;  // "10:00:13 購入 1R: HTTP 500"
};

}  // namespace velmora::app
