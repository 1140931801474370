#include "state/money.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace velmora::state {

std::string_view TicketStageName(TicketStage stage) {
  switch (stage) {
    case TicketStage::kKeyed:
      return "keyed";
    case TicketStage::kSent:
      return "sent";
    case TicketStage::kSold:
      return "sold";
    case TicketStage::kJudged:
      return "judged";
    case TicketStage::kRefused:
      return "refused";
    case TicketStage::kMismatch:
      return "mismatch";
  }
  return "?";
}

TicketOutcome JudgeOutcome(std::int32_t horse, BetType bet_type, std::int32_t stake_yen,
                           std::int32_t winner, std::int32_t payout_horse,
                           std::int32_t payout_per_100) {
  TicketOutcome outcome;
  outcome.hit = winner == horse && payout_horse == horse;
  if (outcome.hit && PayoutInResultFile(bet_type)) {
    outcome.return_yen = std::int64_t{payout_per_100} * (stake_yen / kStakeUnitYen);
  }
  return outcome;
}

KeyRefusal Money::CanKey(const RunTable& run, const RaceId& race, std::int32_t horse) const {
  if (Open()) return KeyRefusal::kTicketOpen;
  if (Bought(race)) return KeyRefusal::kRaceBought;
  if (horse < 1 || horse > 18) return KeyRefusal::kBadHorse;
  const LadderStep step = run.ChaseStep();
  if (!step.InLadder()) return KeyRefusal::kBadLadderStep;
  const std::int32_t stake = run.ChaseStake(step);
  if (stake == 0) return KeyRefusal::kZeroStake;
  if (!StakeKeyable(stake)) return KeyRefusal::kBadStake;
  if (run[run_index::kInvestedTotal] > std::numeric_limits<std::int32_t>::max() - stake) {
    return KeyRefusal::kTotalFull;
  }
  return KeyRefusal::kNone;
}

void Money::NumberTicketsFrom(std::int32_t number) {
  next_number_ = std::max(next_number_, number);
}

template <typename Change>
void Money::Move(MoneyTicket& ticket, Change change) {
  MoneyTicket moved = ticket;
  change(moved);
  if (witness_) witness_(moved);
  ticket = std::move(moved);
}

MoneyTicket& Money::Key(RunTable& run, const RaceId& race, std::int32_t horse, BetType bet_type,
                        LogSnapshot log_now) {
  if (CanKey(run, race, horse) != KeyRefusal::kNone) {
    throw std::logic_error("a ticket keyed that cannot be bought");
  }
  MoneyTicket ticket;
  ticket.number = next_number_;
  ticket.race = race;
  ticket.horse = horse;
  ticket.bet_type = bet_type;
  ticket.ladder_step = run.ChaseStep();
  ticket.stake_yen = run.ChaseStake(ticket.ladder_step);
  ticket.log_before_first_vote = log_now;
  ticket.log_before_vote = std::move(log_now);
  if (witness_) witness_(ticket);
  ++next_number_;
  run[run_index::kStakeNow] = ticket.stake_yen;
  run[run_index::kReturnNow] = 0;
  run[run_index::kInvestedTotal] += ticket.stake_yen;
  tickets_.push_back(std::move(ticket));
  return tickets_.back();
}

MoneyTicket& Money::OpenOrThrow(std::string_view what) {
  MoneyTicket* open = Open();
  if (!open) throw std::logic_error(std::string(what) + " without an open ticket");
  return *open;
}

void Money::VotePressed(LogSnapshot log_now) {
  MoneyTicket& ticket = OpenOrThrow("a vote");
  if (ticket.stage != TicketStage::kKeyed) throw std::logic_error("a vote while one is unproved");
  ticket.log_before_vote = std::move(log_now);
}

void Money::Sent() {
  MoneyTicket& ticket = OpenOrThrow("a vote sent");
  if (ticket.stage != TicketStage::kKeyed) throw std::logic_error("a vote sent twice");
  Move(ticket, [](MoneyTicket& sent) {
    sent.stage = TicketStage::kSent;
    ++sent.votes_sent;
  });
}

bool Money::Refused(RunTable& run) {
  MoneyTicket& ticket = OpenOrThrow("a refusal");
  if (ticket.stage != TicketStage::kSent) throw std::logic_error("a refusal of no vote");
  // At the last refusal the ticket is given up in the same move.
  Move(ticket, [](MoneyTicket& refused) {
    ++refused.votes_refused;
    refused.stage = refused.votes_refused < kMaxVotes ? TicketStage::kKeyed : TicketStage::kRefused;
  });
  if (ticket.stage == TicketStage::kKeyed) return true;
  run[run_index::kInvestedTotal] -= ticket.stake_yen;
  return false;
}

void Money::Sold(const std::string& name) {
  MoneyTicket& ticket = OpenOrThrow("a sale");
  const bool refusal_counted = ticket.stage == TicketStage::kKeyed && ticket.votes_sent > 0;
  if (ticket.stage != TicketStage::kSent && !refusal_counted) {
    throw std::logic_error("a sale of no vote");
  }
  Move(ticket, [&](MoneyTicket& sold) {
    if (refusal_counted) --sold.votes_refused;
    sold.stage = TicketStage::kSold;
    sold.proof_name = name;
  });
}

void Money::RefusalWithdrawn() {
  MoneyTicket& ticket = OpenOrThrow("a refusal withdrawn");
  if (ticket.stage != TicketStage::kKeyed || ticket.votes_refused == 0) {
    throw std::logic_error("a refusal withdrawn that was not counted");
  }
  Move(ticket, [](MoneyTicket& sent) {
    --sent.votes_refused;
    sent.stage = TicketStage::kSent;
  });
}

void Money::Mismatch(const std::string& name) {
  MoneyTicket& ticket = OpenOrThrow("a mismatch");
  Move(ticket, [&](MoneyTicket& mismatch) {
    mismatch.stage = TicketStage::kMismatch;
    mismatch.proof_name = name;
  });
}

void Money::Withdraw(RunTable& run) {
  MoneyTicket& ticket = OpenOrThrow("a withdrawal");
  if (ticket.stage != TicketStage::kKeyed) {
    throw std::logic_error("a ticket withdrawn that PAT may have sold");
  }
  Move(ticket, [](MoneyTicket& withdrawn) { withdrawn.stage = TicketStage::kRefused; });
  run[run_index::kInvestedTotal] -= ticket.stake_yen;
}

LadderMove Money::Judge(RunTable& run, const TicketOutcome& outcome) {
  MoneyTicket& ticket = OpenOrThrow("a judgement");
  if (ticket.stage != TicketStage::kSold) throw std::logic_error("a judgement of no sale");
  if (outcome.return_yen &&
      (*outcome.return_yen > std::numeric_limits<std::int32_t>::max() || *outcome.return_yen < 0)) {
    throw std::out_of_range("a return beyond 32 bits");
  }
  Move(ticket, [&](MoneyTicket& judged) {
    judged.stage = TicketStage::kJudged;
    judged.hit = outcome.hit;
    if (outcome.return_yen) judged.return_yen = static_cast<std::int32_t>(*outcome.return_yen);
  });
  const LadderStep step = run.ChaseStep();
  if (outcome.hit) {
    run[run_index::kReturnNow] = ticket.return_yen.value_or(0);
    run.SetChaseStep(LadderStep::First());
    return LadderMove::kBack;
  }
  // Past the twelfth step there is no stake: the chase starts again from the first.
  if (step.Up().number() > kLadderSteps) {
    run.SetChaseStep(LadderStep::First());
    return LadderMove::kRanOut;
  }
  run.SetChaseStep(step.Up());
  return LadderMove::kUp;
}

void Money::NoteBoughtElsewhere(const RaceId& race) { bought_elsewhere_.insert(race); }

const MoneyTicket* Money::Open() const {
  for (const MoneyTicket& ticket : tickets_) {
    switch (ticket.stage) {
      case TicketStage::kKeyed:
      case TicketStage::kSent:
      case TicketStage::kSold:
      case TicketStage::kMismatch:
        return &ticket;
      case TicketStage::kJudged:
      case TicketStage::kRefused:
        break;
    }
  }
  return nullptr;
}

MoneyTicket* Money::Open() {
  return const_cast<MoneyTicket*>(static_cast<const Money&>(*this).Open());
}

bool Money::Bought(const RaceId& race) const {
  if (bought_elsewhere_.contains(race)) return true;
  for (const MoneyTicket& ticket : tickets_) {
    if (ticket.race == race && ticket.stage != TicketStage::kRefused &&
        ticket.stage != TicketStage::kKeyed) {
      return true;
    }
  }
  return false;
}

std::int32_t Money::UnknownYen() const {
  std::int32_t yen = 0;
  for (const MoneyTicket& ticket : tickets_) {
    if (ticket.stage == TicketStage::kSent) yen += ticket.stake_yen;
  }
  return yen;
}

}  // namespace velmora::state
