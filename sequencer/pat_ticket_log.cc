#include "sequencer/pat_ticket_log.h"

#include "patdata/pat_file_start.h"
#include "patdata/pat_paths.h"
#include "patdata/ticket_difference.h"
#include "patdata/ticket_file.h"
#include "patdata/ticket_file_name.h"
#include "patdata/ticket_log_file.h"
#include "sequencer/ticket_proof.h"

namespace velmora::sequencer {
namespace {

std::string Trimmed(const std::string& name) {
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<state::LogSnapshot> PatTicketLog::Read() {
  const std::string path =
      patdata::PatFilePath(context_.state.settings.pat_dir, patdata::kTicketLogFileName);
  const auto bytes = patdata::ReadFileStart(context_.platform.files, path, patdata::kTicketLogBlock,
                                            "投票履歴ファイル");
  if (!bytes) return state::LogSnapshot{};  // no ticket yet today
  const patdata::TicketLogEntries log = patdata::ReadTicketLogEntries(*bytes);
  if (log.problem != patdata::TicketLogProblem::kNone) return std::nullopt;
  state::LogSnapshot snapshot;
  for (const patdata::TicketLogEntry& entry : log.entries) {
    snapshot.push_back({entry.name, entry.status});
  }
  return snapshot;
}

std::optional<std::vector<std::uint8_t>> PatTicketLog::TicketBytes(const std::string& path) {
  // A name PAT gives again may still hold a ticket of an earlier day.
  return patdata::ReadThisDaysFileStart(context_.platform.files, path, patdata::kTicketFileBlock,
                                        "馬券ファイル",
                                        patdata::FileDay{context_.platform.clock.Now(), {}});
}

std::optional<std::string> PatTicketLog::Difference(const state::MoneyTicket& ticket,
                                                    const std::string& name) {
  const std::optional<std::string> path =
      patdata::TicketFilePath(context_.state.settings.pat_dir, name);
  if (!path) return "馬券ファイル名「" + Trimmed(name) + "」が正しくない";
  const auto bytes = TicketBytes(*path);
  if (!bytes) return std::nullopt;
  const patdata::TicketRead read = patdata::ReadTicketFile(*bytes);
  if (read.problem == patdata::TicketProblem::kShort) return std::nullopt;
  if (!read.record) return read.reason;
  const patdata::KeyedTicket keyed{ticket.race.course_code, ticket.race.race, ticket.bet_type,
                                   ticket.horse, ticket.stake_yen / state::kStakeUnitYen};
  return patdata::TicketDifference(*read.record, keyed);
}

TicketProof PatTicketLog::Prove(const state::MoneyTicket& ticket, const state::LogSnapshot& log) {
  const VoteEvidence evidence = ReadVoteEvidence(ticket, log);
  TicketProof proof;
  for (const std::string& name : evidence.accepted) {
    const std::optional<std::string> difference = Difference(ticket, name);
    if (!difference) {
      proof.kind = TicketProof::Kind::kFileNotYet;
    } else if (difference->empty()) {
      return {TicketProof::Kind::kSold, name, ""};
    } else if (proof.kind == TicketProof::Kind::kNothing) {
      proof = {TicketProof::Kind::kMismatch, name, *difference};
    }
  }
  if (proof.kind != TicketProof::Kind::kNothing) return proof;
  // A refusal is this vote's only when its file holds what was keyed.
  for (const std::string& name : evidence.refused) {
    const std::optional<std::string> difference = Difference(ticket, name);
    if (difference && difference->empty()) return {TicketProof::Kind::kRefused, name, ""};
  }
  return proof;
}

bool PatTicketLog::HoldsTicketOn(const state::LogSnapshot& log, const state::RaceId& race) {
  const std::string& day = context_.state.data_date;
  for (const state::LogEntryId& entry : log) {
    if (entry.status != patdata::kTicketAccepted) continue;
    const std::optional<std::string> path =
        patdata::TicketFilePath(context_.state.settings.pat_dir, entry.name);
    if (!path) continue;
    const auto bytes = TicketBytes(*path);
    if (!bytes) continue;
    const patdata::TicketRead read = patdata::ReadTicketFile(*bytes);
    if (!read.record) continue;
    const patdata::TicketRecord& ticket = *read.record;
    // Another day's ticket on the same race number is not this race.
    const bool same_day = day.empty() || ticket.year + ticket.month + ticket.day == day;
    if (same_day && ticket.course_code == race.course_code && ticket.race == race.race) {
      return true;
    }
  }
  return false;
}

}  // namespace velmora::sequencer
