#include "tests/e2e/longest_texts.h"

#include <functional>
#include <map>

#include "app/resume/auto_resume.h"
#include "patdata/course_codes.h"
#include "patdata/meeting_file.h"
#include "patdata/race_card_file.h"
#include "patdata/race_card_view.h"
#include "patdata/ticket_file.h"
#include "platform/text_codec.h"
#include "resources/main_form_controls.h"
#include "sequencer/odds_phase.h"
#include "sequencer/open_ticket.h"
#include "sequencer/purchase_phase.h"
#include "sequencer/result_phase.h"
#include "sequencer/trial_run.h"
#include "state/ticket.h"

namespace velmora::e2e {
namespace {

using Texts = std::vector<std::string>;

// `digit` repeated `count` times: one of the ten digit strings of a field.
std::string Digits(int digit, int count) {
  return std::string(static_cast<std::size_t>(count), static_cast<char>('0' + digit));
}

std::string TwoDigits(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

// Every racecourse name a code gives, "不明" included.
Texts CourseNames() {
  Texts names;
  for (int code = -1; code <= 9; ++code) names.emplace_back(patdata::CourseName(code));
  return names;
}

// Full-width texts as long as the race card's free text fields allow: 28 bytes for a
// title line, 18 for a horse's or a rider's name (two bytes a character).
const Texts kTitles = {"第８５回東京優駿日本ダービー", "（国際）（指定）オープン定量"};
const Texts kNames = {"メジロマックイーン", "クリストフルメール"};
// The margins the result file gives in its six bytes, as the board shows them.
const Texts kMargins = {"ハナ",  "アタマ", "クビ",  "1/2", "3/4",   "1",     "1.1/4", "1.1/2",
                        "1.3/4", "2",      "2.1/2", "3",   "3.1/2", "4",     "5",     "6",
                        "7",     "8",      "9",     "10",  "大差",  " 1.1/2"};
const Texts kGoings = {"良", "稍重", "重", "不良"};

Texts Each(int first, int last, const std::function<std::string(int)>& text) {
  Texts texts;
  for (int n = first; n <= last; ++n) texts.push_back(text(n));
  return texts;
}

// --- the race-card board, through the header texts the board is given

patdata::RaceCardRecord CardOfDigit(int digit) {
  patdata::RaceCardRecord card;
  card.date = Digits(digit, 8);
  card.course_name = platform::Utf8ToCp932("阪神");
  card.meeting = Digits(digit, 8);
  card.race_number = "12";
  card.post_time = Digits(digit, 4);
  card.distance_prefix = platform::Utf8ToCp932("障芝");
  card.distance = Digits(digit, 4);
  return card;
}

Texts HeaderTexts(const std::function<std::string(const patdata::RaceCardHeader&)>& part,
                  const std::function<void(patdata::RaceCardRecord&, int)>& vary, int variants) {
  Texts texts;
  for (int digit = 0; digit <= 9; ++digit) {
    for (int variant = 0; variant < variants; ++variant) {
      patdata::RaceCardRecord card = CardOfDigit(digit);
      vary(card, variant);
      texts.push_back(part(patdata::HeaderTexts(card)));
    }
  }
  return texts;
}

Texts CourseLines() {
  const Texts names = CourseNames();
  return HeaderTexts([](const patdata::RaceCardHeader& h) { return h.course; },
                     [&](patdata::RaceCardRecord& card, int variant) {
                       card.course_name = platform::Utf8ToCp932(names[variant]);
                     },
                     static_cast<int>(names.size()));
}

Texts RaceLines() {
  Texts texts;
  for (int race = 1; race <= state::kMaxRaces; ++race) {
    for (const std::string& stored :
         {TwoDigits(race), (race < 10 ? " " : "") + std::to_string(race)}) {
      patdata::RaceCardRecord card = CardOfDigit(0);
      card.race_number = stored;
      texts.push_back(patdata::HeaderTexts(card).race);
    }
  }
  return texts;
}

Texts TitleLines() {
  Texts texts;
  for (const std::string& title : kTitles) {
    patdata::RaceCardRecord card = CardOfDigit(0);
    card.title1 = platform::Utf8ToCp932(title);
    texts.push_back(patdata::HeaderTexts(card).title1);
  }
  return texts;
}

// The status line: what the race-card reader and the sequencer's steps write there.
Texts StatusLines() {
  Texts texts = {std::string(patdata::kStatusNoData), std::string(patdata::kStatusOddsMissing),
                 std::string(patdata::kStatusOddsRead), std::string(sequencer::kFetchingOdds),
                 std::string(sequencer::kBuying), std::string(sequencer::kWaitingForResult),
                 // The morning gate's two lines, and the races passed over, as the
                 // sequencer words them.
                 "９時３５分を待っています。", "初期設定を行っています。",
                 "12レースは掛け金0円のため見送りました", "12レースは購入済みのため見送りました",
                 "12レースは発売されていないため見送りました",
                 "12レースは" + std::string(sequencer::kUnknownPassedOver) + "見送りました",
                 "12" + std::string(sequencer::kUnknownStatusTail),
                 // A resume, with the widest counts.
                 app::ResumeStatusText(10, 10),
                 // A trial of PAT going.
                 std::string(sequencer::kTrialGoing), std::string(sequencer::kTrialOver),
                 // The horse choice's refusals, with the widest number they can hold.
                 "出走頭数が不正です(99)", "指定馬番が不正です(2147483647)",
                 "レース番号が不正です(-2147483648)"};
  return texts;
}

// --- the ticket, through the face the ticket panel is given

patdata::TicketRecord TicketOfDigit(int digit) {
  patdata::TicketRecord ticket;
  ticket.year = Digits(digit, 4);
  ticket.month = Digits(digit, 2);
  ticket.day = Digits(digit, 2);
  ticket.course_code = 9;
  ticket.race = 12;
  ticket.bet_type = state::CodeOf(state::BetType::kWin);
  ticket.horse = 18;
  // Six-digit amounts: a stake of up to 9,999 units of 100 yen, and its total.
  ticket.units = digit * 1111;
  ticket.total = digit * 1111;
  return ticket;
}

Texts TicketTexts(const std::function<std::string(const patdata::TicketFace&)>& part,
                  const std::function<void(patdata::TicketRecord&, int)>& vary, int variants) {
  Texts texts;
  for (int digit = 0; digit <= 9; ++digit) {
    for (int variant = 0; variant < variants; ++variant) {
      patdata::TicketRecord ticket = TicketOfDigit(digit);
      vary(ticket, variant);
      texts.push_back(part(patdata::FaceOf(ticket)));
    }
  }
  return texts;
}

Texts TicketTexts(const std::function<std::string(const patdata::TicketFace&)>& part) {
  return TicketTexts(
      part, [](patdata::TicketRecord&, int) {}, 1);
}

// --- the meeting panel, through the lines the panel is given

patdata::MeetingRecord MeetingOfDigit(int digit) {
  patdata::MeetingRecord record;
  record.taken_year = Digits(digit, 4);
  record.taken_month = record.taken_day = Digits(digit, 2);
  record.taken_hour = record.taken_minute = Digits(digit, 2);
  // The six-digit amount fields.
  record.bank_balance = record.second_amount = digit * 111111;
  record.year = Digits(digit, 4);
  record.kai = record.nichi = Digits(digit, 2);
  return record;
}

Texts MeetingTexts(const std::function<std::string(const patdata::MeetingRecord&)>& text) {
  Texts texts;
  for (int digit = 0; digit <= 9; ++digit) {
    for (int code = -1; code <= 9; ++code) {
      patdata::MeetingRecord record = MeetingOfDigit(digit);
      record.course_code = code;
      texts.push_back(text(record));
    }
  }
  return texts;
}

std::map<std::string, Texts, std::less<>> MakeTable() {
  std::map<std::string, Texts, std::less<>> table;
  auto put = [&](std::string_view name, Texts texts) {
    table[std::string(name)] = std::move(texts);
  };
  using Header = patdata::RaceCardHeader;
  auto no_change = [](patdata::RaceCardRecord&, int) {};

  // The clock, on a 24-hour Japanese system.
  put(controls::kTimePanel,
      Each(0, 9, [](int d) { return Digits(d, 2) + ":" + Digits(d, 2) + ":" + Digits(d, 2); }));

  // The race-card board.
  put(controls::kLabelDate, HeaderTexts([](const Header& h) { return h.date; }, no_change, 1));
  put(controls::kLabelCorse, CourseLines());
  put(controls::kLabelRace, RaceLines());
  put(controls::kLabelGOpen,
      HeaderTexts([](const Header& h) { return h.post_time; }, no_change, 1));
  put(controls::kLabelLeng, HeaderTexts([](const Header& h) { return h.distance; }, no_change, 1));
  put(controls::kLabelMName, TitleLines());
  put(controls::kLabelRName, TitleLines());
  put(controls::kLabelGTime, StatusLines());
  for (int row = 1; row <= controls::kBoardRows; ++row) {
    Texts numbers;
    for (int n = 1; n <= 18; ++n) {
      numbers.push_back(TwoDigits(n));
      numbers.push_back((n < 10 ? " " : "") + std::to_string(n));
    }
    put(controls::LabelUmaB(row), numbers);
    put(controls::LabelName(row), kNames);
    put(controls::LabelRMan(row), kNames);
    Texts odds = Each(0, 9, [](int d) { return Digits(d, 3) + "." + Digits(d, 1); });
    odds.push_back(" ﾄﾘｹｼ");
    put(controls::LabelPays(row), odds);
  }

  // The meeting panel.
  put(controls::kLabelPatDataDate, MeetingTexts(patdata::TakenAtText));
  put(controls::kLabelPatDataMany, MeetingTexts(patdata::BalanceText));
  for (int line = 1; line <= controls::kMeetingLines; ++line) {
    put(controls::LabelKaisai(line), MeetingTexts(patdata::MeetingLineText));
  }

  // The ticket. The dash or stars between the numbers, and the second number, are
  // checked as each layout shows them: their place and font change with the layout.
  using Face = patdata::TicketFace;
  put(controls::kLabelBDate, TicketTexts([](const Face& f) { return f.date; }));
  put(controls::kLabelBKeibajou,
      TicketTexts([](const Face& f) { return f.course; },
                  [](patdata::TicketRecord& t, int code) { t.course_code = code - 1; }, 11));
  put(controls::kLabelBRaceNo,
      TicketTexts([](const Face& f) { return f.race; },
                  [](patdata::TicketRecord& t, int race) { t.race = race + 1; }, state::kMaxRaces));
  put(controls::kLabelBKensyu,
      TicketTexts([](const Face& f) { return f.kind; },
                  [](patdata::TicketRecord& t, int type) { t.bet_type = type + 1; }, 5));
  put(controls::kLabelBUmaB1,
      TicketTexts([](const Face& f) { return f.first; },
                  [](patdata::TicketRecord& t, int horse) { t.horse = horse + 1; }, 18));
  put(controls::kLabelBUmaB2, table[std::string(controls::kLabelBUmaB1)]);
  put(controls::kLabelBKin1, TicketTexts([](const Face& f) { return f.amount; }));
  put(controls::kLabelBMaisu, TicketTexts([](const Face& f) { return f.count; }));
  put(controls::kLabelBGoukei, TicketTexts([](const Face& f) { return f.total; }));

  // The result board: its texts are the file's bytes as they stand.
  put(controls::kLabelKeibajou, CourseNames());
  put(controls::kLabelRaceNo, Each(1, state::kMaxRaces, TwoDigits));
  for (std::string_view chaku : controls::kLabelChaku) put(chaku, Each(1, 18, TwoDigits));
  for (std::string_view chakusa : controls::kLabelChakusa) put(chakusa, kMargins);
  put(controls::kLabelRaceTime,
      Each(0, 9, [](int d) { return Digits(d, 1) + "." + Digits(d, 2) + "." + Digits(d, 1); }));
  put(controls::kLabelSiba, kGoings);
  put(controls::kLabeldato, kGoings);
  return table;
}

}  // namespace

const std::vector<std::string>& TextsLabelCanHold(std::string_view name) {
  static const std::map<std::string, Texts, std::less<>> table = MakeTable();
  static const Texts none;
  auto it = table.find(name);
  return it == table.end() ? none : it->second;
}

}  // namespace velmora::e2e
