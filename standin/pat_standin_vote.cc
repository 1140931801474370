// The stand-in's vote windows, from the keyed ticket to the vote result it sends.
#include <algorithm>
#include <cstdio>

#include "standin/pat_standin.h"
#include "standin/race_day.h"

namespace velmora::standin {
namespace {

std::string RaceName(int race) { return std::to_string(race) + "R"; }

// PAT's words for the bet type of a ticket or of what was keyed.
std::string BetTypeName(int code) {
  return std::string(state::BetTypeWords(state::BetTypeOfSetting(code)));
}
std::string BetTypeName(const std::optional<state::BetType>& type) {
  return BetTypeName(type ? state::CodeOf(*type) : 0);
}

// The node of the option of "式別" that keys `type`, -1 for none.
int BetTypeNode(const VoteScreen& ids, state::BetType type) {
  for (const auto& [keys, node] : ids.bet_types) {
    if (keys == type) return node;
  }
  return -1;
}

// The node of the vote window's control `name` (VoteControlNames), -1 for none.
int VoteControlNode(const VoteScreen& ids, std::string_view name) {
  const struct {
    std::string_view name;
    int node;
  } controls[] = {{"course", ids.course},
                  {"race", ids.race},
                  {"win", BetTypeNode(ids, state::BetType::kWin)},
                  {"place", BetTypeNode(ids, state::BetType::kPlace)},
                  {"ordinary", ids.ordinary},
                  {"grid", ids.horses},
                  {"clear", ids.clear},
                  {"units-ok", ids.units_ok},
                  {"vote", ids.vote}};
  for (const auto& control : controls) {
    if (control.name == name) return control.node;
  }
  if (name.starts_with("units-") && name.size() == 7 && name[6] >= '0' && name[6] <= '9') {
    return ids.digits[name[6] - '0'];
  }
  return -1;
}

// Leaves a control out of the window the hosts make: no window of its own, nothing painted.
void LeaveOut(Screen& screen, int node) {
  Node& control = screen.node(node);
  control.kind = NodeKind::kLabel;
  control.class_name.clear();
  control.caption.clear();
}

}  // namespace

// --- vote windows

void PatStandIn::OpenVote() {
  if (Live(vote_)) return;
  Screen& screen = NewScreen(ScreenRole::kVote, kFormClass, kVoteCaption, VoteBox());
  vote_ids_ = BuildVote(screen, CourseNames());
  ScreenId id = screen.id();
  Node& course = screen.node(vote_ids_.course);
  course.list.Select(chosen_meeting_);
  course.on_change = [this, id] {
    if (Screen* vote = Live(id)) FillRaceList(*vote);
  };
  FillRaceList(screen);
  screen.node(vote_ids_.race).on_change = [this, id] {
    if (Screen* vote = Live(id)) {
      Node& race = vote->node(vote_ids_.race);
      race.caption = race.items[static_cast<std::size_t>(race.list.selected())];
    }
  };
  screen.node(vote_ids_.horses).on_enter = [this, id](GridState& grid) {
    Screen* vote = Live(id);
    // Horses are marked only in the ordinary mode, one horse per ticket.
    if (vote && vote->node(vote_ids_.ordinary).checked) grid.MarkOnly();
  };
  auto show_units = [this, id] {
    if (Screen* vote = Live(id)) {
      char text[32];
      std::snprintf(text, sizeof text, "%03d枚", units_keys_.value());
      vote->node(vote_ids_.units_label).caption = text;
    }
  };
  screen.node(vote_ids_.clear).on_press = [this, show_units] {
    units_keys_.Clear();
    show_units();
  };
  for (int digit = 0; digit <= 9; ++digit) {
    screen.node(vote_ids_.digits[digit]).on_press = [this, digit, show_units] {
      units_keys_.Push(digit);
      show_units();
    };
  }
  screen.node(vote_ids_.units_ok).on_press = [this] { units_confirmed_ = units_keys_.value(); };
  screen.node(vote_ids_.vote).on_press = [this] { OnVote(); };
  screen.node(vote_ids_.close).on_press = [this, id] {
    CloseScreen(id);
    vote_ = 0;
  };
  // A PAT whose vote window lacks what the program keys a ticket into.
  for (const std::string& name : scenario_.vote_window_without) {
    if (const int node = VoteControlNode(vote_ids_, name); node >= 0) LeaveOut(screen, node);
  }
  units_keys_.Clear();
  units_confirmed_ = 0;
  vote_ = id;
  ShowLater(screen);
}

void PatStandIn::FillRaceList(Screen& vote) {
  Node& course = vote.node(vote_ids_.course);
  int meeting_index = course.list.selected();
  Node& race = vote.node(vote_ids_.race);
  race.items.clear();
  if (meeting_index >= 0 && meeting_index < static_cast<int>(scenario_.meetings.size())) {
    const Meeting& meeting = scenario_.meetings[static_cast<std::size_t>(meeting_index)];
    course.caption = course.items[static_cast<std::size_t>(meeting_index)];
    // The list runs from the first race open for sale to the meeting's last race.
    int first = FirstOpenRace(meeting);
    int last = 0;
    for (const Race& entry : meeting.races) last = std::max(last, entry.number);
    for (int number = first; first > 0 && number <= last; ++number) {
      race.items.push_back(RaceName(number));
    }
  }
  race.list = ListSelection(static_cast<int>(race.items.size()), 0);
  race.caption = race.items.empty() ? "" : race.items.front();
}

void PatStandIn::OnVote() {
  Screen* vote = Live(vote_);
  if (!vote || Live(amount_) || communication_) return;
  KeyedTicket ticket;
  ticket.meeting_index = vote->node(vote_ids_.course).list.selected();
  ticket.race_index = vote->node(vote_ids_.race).list.selected();
  // The first option checked, in the window's order.
  for (const auto& [type, option] : vote_ids_.bet_types) {
    if (vote->node(option).checked) {
      ticket.bet_type = type;
      break;
    }
  }
  const GridState& horses = vote->node(vote_ids_.horses).grid;
  for (int row = 0; row < horses.rows(); ++row) {
    for (int column = 0; column < horses.columns(); ++column) {
      if (horses.Marked(row, column)) ticket.horse = row * horses.columns() + column + 1;
    }
  }
  ticket.units = units_confirmed_;
  OpenAmount(ticket);
}

void PatStandIn::OpenAmount(const KeyedTicket& ticket) {
  pending_ticket_ = ticket;
  amount_keys_.Clear();
  amount_confirmed_ = 0;
  Screen& screen = NewScreen(ScreenRole::kAmount, kFormClass, kAmountCaption, AmountBox());
  amount_ids_ = BuildAmount(screen);
  ScreenId id = screen.id();
  char summary[160];
  std::string course =
      ticket.meeting_index >= 0 &&
              ticket.meeting_index < static_cast<int>(scenario_.meetings.size())
          ? std::string(CourseNameOf(
                scenario_.meetings[static_cast<std::size_t>(ticket.meeting_index)].course_code))
          : std::string("--");
  std::snprintf(summary, sizeof summary, "%s %s 馬番%d %d枚 金額を入力してください。",
                course.c_str(), BetTypeName(ticket.bet_type).c_str(), ticket.horse, ticket.units);
  screen.node(amount_ids_.summary).caption = summary;
  auto show_amount = [this, id] {
    if (Screen* amount = Live(id)) {
      amount->node(amount_ids_.amount_label).caption = std::to_string(amount_keys_.value()) + "円";
    }
  };
  screen.node(amount_ids_.clear).on_press = [this, show_amount] {
    amount_keys_.Clear();
    show_amount();
  };
  for (int digit = 0; digit <= 9; ++digit) {
    screen.node(amount_ids_.digits[digit]).on_press = [this, digit, show_amount] {
      amount_keys_.Push(digit);
      show_amount();
    };
  }
  screen.node(amount_ids_.yen).on_press = [this] { amount_confirmed_ = amount_keys_.value(); };
  screen.node(amount_ids_.confirm).on_press = [this] { OnAmountConfirmed(); };
  screen.node(amount_ids_.cancel).on_press = [this, id] {
    CloseScreen(id);
    amount_ = 0;
  };
  amount_ = id;
  ShowLater(screen);
}

void PatStandIn::OnAmountConfirmed() {
  if (!Live(amount_) || communication_) return;
  CloseScreen(amount_);
  amount_ = 0;
  Communication communication;
  communication.purpose = Purpose::kVote;
  communication.phase = "vote";
  communication.ticket = pending_ticket_;
  communication.ticket.amount_yen = amount_confirmed_;
  OpenCommunication(std::move(communication));
}

void PatStandIn::OpenVoteResult(const Ticket& ticket, int amount_yen) {
  if (Screen* old = Live(vote_result_)) CloseScreen(old->id());
  Screen& screen =
      NewScreen(ScreenRole::kVoteResult, kFormClass, kVoteResultCaption, VoteResultBox());
  VoteResultScreen ids = BuildVoteResult(screen);
  char summary[200];
  std::snprintf(summary, sizeof summary, "%s %s %s 馬番%d %d円 受付番号 %s",
                std::string(CourseNameOf(ticket.course_code)).c_str(),
                RaceName(ticket.race).c_str(), BetTypeName(ticket.bet_type).c_str(), ticket.horse,
                amount_yen, ticket.file_name.c_str());
  screen.node(ids.summary).caption = summary;
  ScreenId id = screen.id();
  screen.node(ids.close).on_press = [this, id] {
    CloseScreen(id);
    if (vote_result_ == id) vote_result_ = 0;
  };
  vote_result_ = id;
  ShowLater(screen);
}

void PatStandIn::SellByHand(const KeyedTicket& keyed) {
  const TicketVerdict vote = CheckTicket(scenario_, keyed, balance_yen_, NowSeconds());
  if (!vote.meeting || vote.race < 1) return;
  const std::optional<FaultBook::HandTicket> hand_fault = faults_->HandTicketOn(vote.race);
  if (!hand_fault) return;
  KeyedTicket hand = keyed;
  hand.race_index += hand_fault->race - vote.race;
  hand.units = keyed.units + 1;
  hand.amount_yen = hand.units * 100;
  TicketVerdict verdict = CheckTicket(scenario_, hand, balance_yen_, NowSeconds());
  if (!verdict.accepted) return;
  faults_->TakeHandTicket(vote.race);
  const bool refused = hand_fault->status != kStatusAccepted;
  if (refused) verdict.status = hand_fault->status;
  Ticket ticket;
  ticket.file_name = NextTicketName();
  ticket.year = scenario_.year;
  ticket.month = scenario_.month;
  ticket.day = scenario_.day;
  ticket.course_code = verdict.meeting->course_code;
  ticket.race = verdict.race;
  ticket.bet_type = state::CodeOf(*hand.bet_type);
  ticket.horse = hand.horse;
  ticket.units = hand.units;
  ticket.total_units = hand.units;
  log_.Add(TicketLogEntry{ticket.file_name, verdict.status, ""});
  // Its file comes with it: the faults of the scenario are kept for the program's votes.
  files_.Place(PatFileKind::kTicket, ticket.file_name + ".jra", TicketFileBytes(ticket));
  RecordLedger(LedgerKind::kTicket, ticket, verdict.amount_yen, verdict.status, true);
  if (refused) {
    // The user's refusal lands in the log at once, whatever becomes of the vote's entry.
    files_.Place(PatFileKind::kTicketLog, std::string(kTicketLogFileName), log_.FileBytes());
    return;
  }
  balance_yen_ -= verdict.amount_yen;
  sold_.push_back(SoldTicket{ticket, hand.meeting_index, verdict.amount_yen, false, 0});
}

void PatStandIn::FinishVote(const Communication& communication) {
  const KeyedTicket& keyed = communication.ticket;
  // The log written below holds the hand's ticket before the vote's own entry.
  SellByHand(keyed);
  TicketVerdict verdict = CheckTicket(scenario_, keyed, balance_yen_, NowSeconds());
  if (verdict.accepted) {
    if (std::optional<std::string> status = faults_->TakeTicketRejection(verdict.race)) {
      verdict.accepted = false;
      verdict.status = *status;
      verdict.message = "投票を受け付けできませんでした。";
    }
  }
  Ticket ticket;
  ticket.file_name = NextTicketName();
  ticket.year = scenario_.year;
  ticket.month = scenario_.month;
  ticket.day = scenario_.day;
  ticket.course_code = verdict.meeting ? verdict.meeting->course_code : 0;
  ticket.race = verdict.race;
  ticket.bet_type = keyed.bet_type ? state::CodeOf(*keyed.bet_type) : 0;
  ticket.horse = keyed.horse;
  ticket.units = keyed.units;
  ticket.total_units = keyed.units;
  log_.Add(TicketLogEntry{ticket.file_name, verdict.status, ""});

  if (!verdict.accepted) {
    WriteTicketLog(ticket.race);
    // A refused entry names its ticket file too: what was voted and refused.
    if (const Bytes refused = TicketFileBytes(ticket); !refused.empty()) {
      files_.Write(PatFileKind::kTicket, ticket.race, ticket.file_name + ".jra", refused);
    }
    RecordLedger(LedgerKind::kTicket, ticket, keyed.units * 100, verdict.status);
    // Up before the communication window goes, so it is there when the vote is checked.
    ShowBox(true, verdict.message, nullptr, true);
    return;
  }
  balance_yen_ -= verdict.amount_yen;
  sold_.push_back(SoldTicket{ticket, keyed.meeting_index, verdict.amount_yen, false, 0});
  WriteTicketLog(ticket.race);
  files_.Write(PatFileKind::kTicket, ticket.race, ticket.file_name + ".jra",
               TicketFileBytes(ticket));
  RecordLedger(LedgerKind::kTicket, ticket, verdict.amount_yen, verdict.status);
  // A new ticket starts from a clean form, the horse and the units keyed again; unless
  // this PAT keeps the form as after a refusal, when "投  票" alone sends it again.
  Screen* vote = scenario_.behaviour.vote_form_kept ? nullptr : Live(vote_);
  if (vote) {
    vote->node(vote_ids_.horses).grid.ClearMarks();
    units_keys_.Clear();
    units_confirmed_ = 0;
    vote->node(vote_ids_.units_label).caption = "000枚";
    Changed(*vote);
  }
  std::weak_ptr<bool> alive = alive_;
  int amount = verdict.amount_yen;
  ShowBox(
      false, "投票を受け付けました。",
      [this, alive, ticket, amount] {
        if (alive.lock()) OpenVoteResult(ticket, amount);
      },
      false);
  ScheduleSettlement();
}

}  // namespace velmora::standin
