// Greased files against the program's own readers (through the inspector, which shows
// every field a reader takes): the program reads from a greased file exactly what it reads
// from the plain one, and every byte it does not read is noise.
#include "standin/pat_file_grease.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patdata/pat_file_inspection.h"
#include "patdata/ticket_log_file.h"
#include "standin/scenario_generator.h"
#include "standin/ticket_log_book.h"

namespace velmora::standin {
namespace {

struct Sample {
  PatFileKind kind;
  std::string name;
  Bytes bytes;
};

patdata::PatFileKind InspectedKind(PatFileKind kind) {
  switch (kind) {
    case PatFileKind::kMeeting:
      return patdata::PatFileKind::kMeeting;
    case PatFileKind::kRaceCard:
      return patdata::PatFileKind::kRaceCard;
    case PatFileKind::kOdds:
      return patdata::PatFileKind::kOdds;
    case PatFileKind::kResult:
      return patdata::PatFileKind::kResult;
    case PatFileKind::kTicketLog:
      return patdata::PatFileKind::kTicketLog;
    case PatFileKind::kTicket:
      break;
  }
  return patdata::PatFileKind::kTicket;
}

// The files of a generated day (one meeting's), ticket logs of 1, 50 and 99 entries, and
// a pair ticket.
std::vector<Sample> Samples() {
  GeneratorOptions options;
  options.seed = 3;
  Scenario day = GenerateScenario(options);
  Resolve(day, 9 * 3600 + 30 * 60);
  std::vector<Sample> samples;
  for (const PatFile& file : MeetingFiles(day, {2026, 4, 12, 9, 31, 0, 0})) {
    samples.push_back({PatFileKind::kMeeting, file.name, file.bytes});
  }
  const Meeting& meeting = day.meetings.front();
  for (const Race& race : meeting.races) {
    samples.push_back({PatFileKind::kRaceCard, RaceCardFileName(meeting, race.number),
                       RaceCardBytes(day, meeting, race)});
    samples.push_back({PatFileKind::kOdds, OddsFileName(meeting, race.number),
                       OddsBytes(race, race.odds.back().win_odds_tenths)});
    samples.push_back({PatFileKind::kResult, ResultFileName(meeting, race.number),
                       ResultBytes(day, meeting, race)});
  }
  for (int entries : {1, 50, 99}) {
    samples.push_back(
        {PatFileKind::kTicketLog, std::string(kTicketLogFileName), StartingTicketLog(entries)});
  }
  const Ticket quinella{"Tk000003", 2001, 10, 21, 5, 12, 4, 3, 12, 1, 120};
  samples.push_back({PatFileKind::kTicket, "Tk000003.jra", TicketFileBytes(quinella)});
  return samples;
}

std::vector<bool> ReadMask(const Sample& sample) {
  std::vector<bool> read(sample.bytes.size(), false);
  for (const ByteRange& range : ReadRanges(sample.kind, sample.bytes)) {
    for (std::size_t i = range.offset; i < range.offset + range.length && i < read.size(); ++i) {
      read[i] = true;
    }
  }
  return read;
}

void ExpectSameFields(const patdata::Inspection& plain, const patdata::Inspection& greased) {
  ASSERT_EQ(plain.problem, "");
  EXPECT_EQ(greased.problem, "");
  ASSERT_EQ(greased.fields.size(), plain.fields.size());
  for (std::size_t i = 0; i < plain.fields.size(); ++i) {
    EXPECT_EQ(greased.fields[i].value, plain.fields[i].value) << plain.fields[i].name;
  }
}

TEST(PatFileGreaseTest, TheProgramReadsFromAGreasedFileWhatItReadsFromThePlainOne) {
  for (const Sample& sample : Samples()) {
    SCOPED_TRACE(sample.name);
    const Bytes greased = Greased(sample.kind, sample.name, sample.bytes);
    ASSERT_EQ(greased.size(), sample.bytes.size());
    EXPECT_EQ(Greased(sample.kind, sample.name, sample.bytes), greased);  // the same again

    const patdata::PatFileKind kind = InspectedKind(sample.kind);
    ExpectSameFields(patdata::InspectPatFile(kind, sample.bytes),
                     patdata::InspectPatFile(kind, greased));
    if (sample.kind == PatFileKind::kTicketLog) {
      // Every entry, not only the latest: the earlier ones prove what a vote became.
      const int count = patdata::ReadTicketLog(sample.bytes).latest->count;
      for (int n = 1; n <= count; ++n) {
        const auto plain = patdata::ReadTicketLogEntry(sample.bytes, n);
        const auto noisy = patdata::ReadTicketLogEntry(greased, n);
        ASSERT_TRUE(plain && noisy) << n;
        EXPECT_EQ(noisy->name, plain->name) << n;
        EXPECT_EQ(noisy->status, plain->status) << n;
      }
    }

    // The bytes read stay; nearly all others change (a random byte equals the plain one
    // once in 256).
    const std::vector<bool> read = ReadMask(sample);
    std::size_t unread = 0, changed = 0;
    for (std::size_t i = 0; i < greased.size(); ++i) {
      if (read[i]) {
        ASSERT_EQ(greased[i], sample.bytes[i]) << "offset " << i;
      } else {
        ++unread;
        changed += greased[i] != sample.bytes[i] ? 1 : 0;
      }
    }
    EXPECT_GT(unread, 0u);
    EXPECT_GE(changed * 10, unread * 9) << changed << " of " << unread;
  }
}

// A win or place ticket names one horse: its pair field is blank, and the program must
// read the ticket all the same.
TEST(PatFileGreaseTest, AGreasedWinOrPlaceTicketHasABlankPairAndReadsAsThePlainOne) {
  for (int bet_type : {1, 2}) {
    SCOPED_TRACE(bet_type);
    const Ticket ticket{"Tk000001", 2026, 4, 12, 9, 11, bet_type, 0, 7, 5, 5};
    const Bytes plain = TicketFileBytes(ticket);
    const Bytes greased = Greased(PatFileKind::kTicket, "Tk000001.jra", plain);
    EXPECT_EQ(std::string(greased.begin() + 31, greased.begin() + 33), "  ");
    ExpectSameFields(patdata::InspectPatFile(patdata::PatFileKind::kTicket, plain),
                     patdata::InspectPatFile(patdata::PatFileKind::kTicket, greased));
  }
}

}  // namespace
}  // namespace velmora::standin
