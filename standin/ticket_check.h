#pragma once
// The stand-in's check of a ticket keyed into its vote windows: it reads back what was
// keyed, never what the automation meant, and either accepts the ticket or names why not.

#include <optional>
#include <string>

#include "standin/scenario.h"
#include "state/ticket.h"

namespace velmora::standin {

// What the vote and amount confirmation windows hold when the vote is sent.
struct KeyedTicket {
  int meeting_index = -1;  // position in the "場名" list (the meetings in file order)
  int race_index = -1;  // position in the "ﾚｰｽ番号" list, counted from the first open race
  std::optional<state::BetType> bet_type;  // the option of "式別" chosen; none: neither
  int horse = 0;                           // the marked horse, 0 for none
  int units = 0;                           // 100-yen units confirmed with "Ｏ Ｋ"
  int amount_yen = 0;                      // amount confirmed with "円" in the confirmation window
};

// Statuses the ticket log records. "0000" is an accepted ticket.
inline constexpr const char* kStatusAccepted = "0000";
inline constexpr const char* kStatusNoSuchRace = "0011";
inline constexpr const char* kStatusNotOnSale = "0012";
inline constexpr const char* kStatusNoBetType = "0021";
inline constexpr const char* kStatusHorseNotRunning = "0031";
inline constexpr const char* kStatusNoUnits = "0041";
inline constexpr const char* kStatusAmountMismatch = "0042";
inline constexpr const char* kStatusBalanceShort = "0051";

struct TicketVerdict {
  bool accepted = false;
  std::string status;   // kStatusAccepted or the reason of the refusal
  std::string message;  // text of the error box shown on a refusal
  // What was read back (as far as it could be read).
  const Meeting* meeting = nullptr;
  int race = 0;  // race number, 0 when none
  int amount_yen = 0;
};

// Checks the keyed ticket at `now_seconds` against the day and the account's balance.
TicketVerdict CheckTicket(const Scenario& scenario, const KeyedTicket& keyed, int balance_yen,
                          int now_seconds);

}  // namespace velmora::standin
