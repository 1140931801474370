// The stand-in's files read back by the program's own readers: two independent
// implementations of PAT's layouts must agree.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "patdata/horse_choice.h"
#include "patdata/meeting_file.h"
#include "patdata/odds_file.h"
#include "patdata/patwin_def.h"
#include "patdata/race_card_file.h"
#include "patdata/race_file_names.h"
#include "patdata/result_file.h"
#include "patdata/ticket_difference.h"
#include "patdata/ticket_file.h"
#include "patdata/ticket_file_name.h"
#include "patdata/ticket_log_file.h"
#include "platform/text_codec.h"
#include "standin/pat_files.h"
#include "standin/scenario_generator.h"
#include "state/money.h"

namespace velmora::standin {
namespace {

TEST(PatFilesReadersTest, MeetingFilesOfGeneratedDays) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    GeneratorOptions options;
    options.seed = seed;
    Scenario scenario = GenerateScenario(options);
    scenario.account.balance_yen = static_cast<int>(seed) * 3000;
    platform::LocalTime taken{2026, 4, 12, 9, 31, 0, 0};
    std::vector<PatFile> files = MeetingFiles(scenario, taken);
    ASSERT_EQ(files.size(), scenario.meetings.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
      const Meeting& meeting = scenario.meetings[i];
      patdata::MeetingRead read = patdata::ReadMeetingFile(files[i].bytes);
      ASSERT_TRUE(read.record) << read.reason;
      EXPECT_EQ(read.record->bank_balance, scenario.account.balance_yen);
      EXPECT_EQ(read.record->course_code, meeting.course_code);
      EXPECT_EQ(std::stoi(read.record->kai), meeting.kai);
      EXPECT_EQ(std::stoi(read.record->nichi), meeting.nichi);
      EXPECT_EQ(read.record->race_count, static_cast<int>(meeting.races.size()));
      EXPECT_EQ(read.record->first_open_race, 1);
      EXPECT_EQ(patdata::TakenAtText(*read.record), "2026年04月12日09時31分");
    }
  }
}

// Generated days with their times resolved, as the stand-in writes its files.
std::vector<Scenario> GeneratedDays() {
  std::vector<Scenario> days;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    GeneratorOptions options;
    options.seed = seed;
    days.push_back(GenerateScenario(options));
    Resolve(days.back(), 9 * 3600 + 30 * 60);
  }
  return days;
}

TEST(PatFilesReadersTest, BothSidesReadTheSameBlocks) {
  // The stand-in's short-file fault must leave a file the program treats as unread.
  EXPECT_EQ(RecordSize(PatFileKind::kRaceCard), patdata::kRaceCardBlock);
  EXPECT_EQ(RecordSize(PatFileKind::kOdds), patdata::kOddsFileBlock);
  EXPECT_EQ(RecordSize(PatFileKind::kTicketLog), patdata::kTicketLogBlock);
  EXPECT_EQ(RecordSize(PatFileKind::kTicket), patdata::kTicketFileBlock);
  EXPECT_EQ(RecordSize(PatFileKind::kResult), patdata::kResultFileBlock);
}

TEST(PatFilesReadersTest, RaceCardsOfGeneratedDays) {
  int scratched_seen = 0;
  for (const Scenario& scenario : GeneratedDays()) {
    for (const Meeting& meeting : scenario.meetings) {
      for (const Race& race : meeting.races) {
        SCOPED_TRACE(testing::Message() << scenario.title << " course " << meeting.course_code
                                        << " race " << race.number);
        EXPECT_EQ(patdata::RaceCardFileName(meeting.course_code, meeting.nichi, race.number),
                  RaceCardFileName(meeting, race.number));
        EXPECT_EQ(patdata::OddsFileName(meeting.course_code, meeting.nichi, race.number),
                  OddsFileName(meeting, race.number));

        const patdata::RaceCardRead read =
            patdata::ReadRaceCardFile(RaceCardBytes(scenario, meeting, race));
        ASSERT_TRUE(read.record) << read.reason;
        const patdata::RaceCardRecord& card = *read.record;
        EXPECT_EQ(patdata::StarterCount(card), StarterCount(race));
        EXPECT_EQ(card.post_time, HhMmText(race.post_time.seconds));

        const patdata::RaceCardHeader header = patdata::HeaderTexts(card);
        char expected_course[64];
        std::snprintf(expected_course, sizeof expected_course, "第%02d回%s競馬%02d日目",
                      meeting.kai, std::string(CourseNameOf(meeting.course_code)).c_str(),
                      meeting.nichi);
        EXPECT_EQ(header.course, expected_course);
        char distance[16];
        std::snprintf(distance, sizeof distance, "%4d", race.distance_m);
        EXPECT_EQ(header.distance, race.surface + distance + "m");
        EXPECT_EQ(header.title1, race.title1);
        EXPECT_EQ(header.title2, race.title2);

        for (int k = 1; k <= patdata::kHorseRecords; ++k) {
          const patdata::HorseRecord& record = card.horses[static_cast<std::size_t>(k - 1)];
          auto horse = std::find_if(race.horses.begin(), race.horses.end(),
                                    [k](const Horse& h) { return h.number == k; });
          if (horse == race.horses.end()) {
            EXPECT_EQ(record.status, " ") << k;
            continue;
          }
          EXPECT_EQ(patdata::IsOutOfRace(record), horse->scratched) << k;
          scratched_seen += horse->scratched ? 1 : 0;
          EXPECT_EQ(std::stoi(record.number), k);
          std::string name = FitCp932(horse->name, 18);
          name.resize(18, ' ');
          EXPECT_EQ(record.name, name) << k;
        }
      }
    }
  }
  EXPECT_GT(scratched_seen, 0);  // the days above do scratch horses
}

TEST(PatFilesReadersTest, OddsOfGeneratedDaysAndTheirFavourites) {
  for (const Scenario& scenario : GeneratedDays()) {
    for (const Meeting& meeting : scenario.meetings) {
      for (const Race& race : meeting.races) {
        for (const OddsSnapshot& snapshot : race.odds) {
          SCOPED_TRACE(testing::Message() << "course " << meeting.course_code << " race "
                                          << race.number << " at " << snapshot.at.seconds);
          const patdata::OddsRead read =
              patdata::ReadOddsFile(OddsBytes(race, snapshot.win_odds_tenths));
          ASSERT_TRUE(read.record) << read.reason;
          std::vector<std::int32_t> running;
          for (const Horse& horse : race.horses) {
            const std::size_t i = static_cast<std::size_t>(horse.number - 1);
            const patdata::OddsValue value = patdata::ReadOddsText(read.record->texts[i]);
            if (horse.scratched) {
              EXPECT_EQ(value.kind, patdata::OddsKind::kScratched) << horse.number;
              continue;
            }
            ASSERT_EQ(value.kind, patdata::OddsKind::kNumber) << horse.number;
            EXPECT_EQ(value.tenths, snapshot.win_odds_tenths[i]) << horse.number;
            running.push_back(horse.number);
          }
          // The program's popularity order is the scenario's odds order.
          std::stable_sort(running.begin(), running.end(), [&](std::int32_t a, std::int32_t b) {
            return snapshot.win_odds_tenths[static_cast<std::size_t>(a - 1)] <
                   snapshot.win_odds_tenths[static_cast<std::size_t>(b - 1)];
          });
          EXPECT_EQ(patdata::PopularityOrder(*read.record, StarterCount(race)), running);
        }
      }
    }
  }
}

TEST(PatFilesReadersTest, ResultsOfGeneratedDays) {
  for (const Scenario& scenario : GeneratedDays()) {
    for (const Meeting& meeting : scenario.meetings) {
      for (const Race& race : meeting.races) {
        SCOPED_TRACE(testing::Message() << scenario.title << " course " << meeting.course_code
                                        << " race " << race.number);
        EXPECT_EQ(
            patdata::ResultFileName(meeting.course_code, meeting.kai, meeting.nichi, race.number),
            ResultFileName(meeting, race.number));

        const patdata::ResultRead read =
            patdata::ReadResultFile(ResultBytes(scenario, meeting, race));
        ASSERT_TRUE(read.record) << read.reason;
        const patdata::ResultRecord& result = *read.record;
        auto shown = [](const std::string& cp932) { return platform::Cp932ToUtf8(cp932); };
        EXPECT_EQ(shown(result.course_name), CourseNameOf(meeting.course_code));
        EXPECT_EQ(std::stoi(result.race_number), race.number);
        EXPECT_EQ(shown(result.going_turf), race.going_turf);
        EXPECT_EQ(shown(result.going_dirt), race.going_dirt);
        EXPECT_EQ(shown(result.race_time), race.race_time);
        ASSERT_GE(race.finish_order.size(), 5u);
        for (std::size_t k = 0; k < 5; ++k) {
          EXPECT_EQ(std::stoi(result.placings[k]), race.finish_order[k]) << k;
        }
        for (std::size_t k = 0; k < 4; ++k) {
          EXPECT_EQ(shown(result.margins[k]), k < race.margins.size() ? race.margins[k] : "") << k;
        }
        EXPECT_EQ(result.winner, race.finish_order.front());
        EXPECT_EQ(result.payout_per_100, race.win_payout_yen);

        // A ticket on the winner returns the win payout per unit; one on the second, nothing.
        auto judge = [&](std::int32_t horse) {
          return state::JudgeOutcome(horse, state::BetType::kWin, 300, result.winner,
                                     result.payout_horse, result.payout_per_100);
        };
        EXPECT_TRUE(judge(race.finish_order[0]).hit);
        EXPECT_EQ(judge(race.finish_order[0]).return_yen, 3LL * race.win_payout_yen);
        EXPECT_FALSE(judge(race.finish_order[1]).hit);
      }
    }
  }
}

TEST(PatFilesReadersTest, PatwinDefSubscriber) {
  for (const char* subscriber : {"12345678", "00000001", "98765432"}) {
    EXPECT_EQ(patdata::DecodePatwinSubscriber(PatwinDefBytes(subscriber)), subscriber);
  }
}

TEST(PatFilesReadersTest, TicketLogsOfOneNinetyNineAndMoreEntries) {
  for (int written : {1, 2, 98, 99, 100, 150}) {
    SCOPED_TRACE(written);
    std::vector<TicketLogEntry> entries;
    for (int k = 1; k <= written; ++k) {
      // Every other ticket refused, so that a neighbour's status would show.
      entries.push_back({TicketFileName(k), k % 2 == 1 ? "0000" : "0042", "1005310803"});
    }
    const patdata::TicketLogRead read = patdata::ReadTicketLog(TicketLogBytes(entries));
    ASSERT_TRUE(read.latest) << read.reason;
    EXPECT_EQ(read.latest->count, std::min(written, kTicketLogCapacity));
    EXPECT_EQ(patdata::IsAccepted(*read.latest), written % 2 == 1);
    EXPECT_EQ(patdata::TicketFilePath("C:\\Pat98", read.latest->name),
              "C:\\Pat98\\" + TicketFileName(written) + ".jra");
  }

  // A name shorter than the field is padded with blanks, which the file name drops.
  const patdata::TicketLogRead short_name =
      patdata::ReadTicketLog(TicketLogBytes({{"Tk0007", "0000", ""}}));
  ASSERT_TRUE(short_name.latest) << short_name.reason;
  EXPECT_EQ(patdata::TicketFilePath("C:\\Pat98", short_name.latest->name), "C:\\Pat98\\Tk0007.jra");
}

TEST(PatFilesReadersTest, TicketFilesReadBackAsKeyed) {
  const struct {
    Ticket ticket;
    const char* kind;
    const char* numbers;  // as the panel shows them
  } cases[] = {
      {{"Tk000001", 2026, 4, 12, 9, 11, 1, 0, 7, 5, 5}, "単勝式", "7"},
      {{"Tk000002", 2026, 12, 1, 0, 1, 2, 0, 18, 9999, 999999}, "複勝式", "18"},
      {{"Tk000003", 2001, 10, 21, 5, 12, 4, 3, 12, 1, 120}, "馬番連勝", "3－12"},
  };
  for (const auto& c : cases) {
    const Ticket& ticket = c.ticket;
    SCOPED_TRACE(ticket.file_name);
    const patdata::TicketRead read = patdata::ReadTicketFile(TicketFileBytes(ticket));
    ASSERT_TRUE(read.record) << read.reason;
    const patdata::TicketRecord& record = *read.record;
    char date[16];
    std::snprintf(date, sizeof date, "%04d%02d%02d", ticket.year, ticket.month, ticket.day);
    EXPECT_EQ(record.year + record.month + record.day, date);
    EXPECT_EQ(record.first_number, ticket.first_number);
    EXPECT_EQ(record.total, ticket.total_units);
    const patdata::KeyedTicket keyed{ticket.course_code, ticket.race,
                                     *state::BetTypeOfCode(ticket.bet_type), ticket.horse,
                                     ticket.units};
    EXPECT_EQ(patdata::TicketDifference(record, keyed), "");

    const patdata::TicketFace face = patdata::FaceOf(record);
    EXPECT_EQ(face.kind, c.kind);
    EXPECT_EQ(face.pair ? face.first + "－" + face.second : face.first, c.numbers);
  }
}

}  // namespace
}  // namespace velmora::standin
