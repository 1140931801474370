#include "standin/scenario_generator.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <utility>

namespace velmora::standin {
namespace {

// splitmix64 with our own helpers: the standard distributions differ between standard
// libraries, and a seed must give the same day on Linux and on Windows. Only integer
// arithmetic and exact floating-point operations are used (no exp, log, pow).
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Uniform in [lo, hi].
  int Between(int lo, int hi) {
    return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  bool Chance(int percent) { return Between(0, 99) < percent; }
  template <typename T, std::size_t N>
  const T& Pick(const std::array<T, N>& items) {
    return items[static_cast<std::size_t>(Between(0, static_cast<int>(N) - 1))];
  }
  // An index drawn with the given weights (all >= 0, not all 0).
  std::size_t Weighted(const std::vector<double>& weights) {
    double total = 0;
    for (double w : weights) total += w;
    double x = Unit() * total;
    for (std::size_t i = 0; i < weights.size(); ++i) {
      if (x < weights[i]) return i;
      x -= weights[i];
    }
    for (std::size_t i = weights.size(); i-- > 0;) {
      if (weights[i] > 0) return i;
    }
    return 0;
  }

 private:
  std::uint64_t state_;
};

std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
  return Rng(a * 0x100000001B3ULL ^ (b + 0x9E3779B97F4A7C15ULL)).Next();
}

// --- name material

constexpr std::array<std::string_view, 34> kNamePieces = {
    "カゼ",     "ソラ",     "ホシ",   "ツキ",   "ハナ",   "ユメ",     "ヒカリ",
    "ミライ",   "サクラ",   "モミジ", "アカリ", "ツバサ", "カケル",   "スター",
    "ウイング", "ブレイブ", "ロマン", "シチー", "ライト", "キセキ",   "ノゾミ",
    "ハヤテ",   "イナズマ", "コスモ", "マリン", "フェア", "ルージュ", "グラン",
    "ダンス",   "ミスト",   "クイン", "ボス",   "リュウ", "タイガ"};

constexpr std::array<std::string_view, 40> kSyllables = {
    "ア", "イ", "エ", "オ", "カ", "キ", "ク", "コ", "サ", "シ", "ス",   "セ",  "タ", "チ",
    "テ", "ト", "ナ", "ノ", "ハ", "フ", "マ", "ミ", "モ", "ラ", "リ",   "ル",  "レ", "ロ",
    "ガ", "ギ", "ジ", "ダ", "デ", "ド", "バ", "ビ", "ブ", "ボ", "ティ", "ヴィ"};

constexpr std::array<std::string_view, 30> kSurnames = {
    "松本", "田中", "川島", "北村", "横山", "岩田", "石橋", "丸山", "西村", "菅原",
    "坂井", "鮫島", "藤岡", "吉田", "武藤", "小林", "中井", "佐藤", "高田", "森",
    "原",   "柴田", "野中", "秋山", "大野", "浜中", "和田", "国分", "荻野", "木幡"};

constexpr std::array<std::string_view, 20> kGivenNames = {
    "大輔", "翔太", "健一", "和生", "勇人", "典弘", "友一", "雄大", "亮",   "誠",
    "拓也", "颯",   "陽介", "一輝", "修平", "悠",   "秀明", "純",   "康太", "圭"};

constexpr std::array<std::string_view, 16> kRaceNamePieces = {
    "春雷", "若葉", "桜花", "青葉", "紫苑", "白秋", "雪月", "比叡",
    "六甲", "淀",   "鳴尾", "朱雀", "飛鳥", "嵐山", "金鯱", "摩耶"};

constexpr std::array<std::string_view, 5> kRaceNameSuffixes = {"ステークス", "特別", "賞", "カップ",
                                                               "Ｓ"};

constexpr std::array<std::string_view, 5> kConditions = {"［指定］馬齢", "（混合）［指定］定量",
                                                         "（特指）別定", "牝［指定］定量",
                                                         "（国際）（特指）馬齢"};

constexpr std::array<std::string_view, 15> kMargins = {"ハナ",  "アタマ", "クビ",  "1/2",   "3/4",
                                                       "1",     "1.1/4",  "1.1/2", "1.3/4", "2",
                                                       "2.1/2", "3",      "4",     "5",     "大差"};
constexpr std::array<double, 15> kMarginWeights = {4, 6, 12, 14, 10, 9, 5, 8, 4, 6, 4, 4, 3, 2, 1};

constexpr std::array<std::string_view, 4> kGoings = {"良", "稍重", "重", "不良"};

constexpr std::array<int, 8> kTurfDistances = {1200, 1400, 1600, 1800, 2000, 2200, 2400, 2500};
constexpr std::array<int, 7> kDirtDistances = {1000, 1150, 1200, 1400, 1700, 1800, 2100};

// Characters of a UTF-8 text (all of ours are three-byte katakana and kanji).
std::size_t CharCount(std::string_view utf8) {
  std::size_t count = 0;
  for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

std::string HorseName(Rng& rng) {
  // Horse names have at most nine characters (18 bytes in code page 932).
  while (true) {
    std::string name;
    if (rng.Chance(70)) {
      std::string_view first = rng.Pick(kNamePieces);
      std::string_view second = rng.Pick(kNamePieces);
      if (second == first) continue;
      bool joined = rng.Chance(25);
      name = std::string(first) + (joined ? "ノ" : "") + std::string(second);
    } else {
      int syllables = rng.Between(3, 5);
      for (int i = 0; i < syllables; ++i) name += rng.Pick(kSyllables);
      if (rng.Chance(40)) name += "ン";
    }
    if (CharCount(name) <= 9) return name;
  }
}

std::string RiderName(Rng& rng) {
  // One draw per statement: the order of two draws in one expression is unspecified, and
  // a seed must give the same day whichever compiler built the generator.
  // The given name is drawn first, as the days made so far had it.
  std::string_view given = rng.Pick(kGivenNames);
  std::string_view surname = rng.Pick(kSurnames);
  return std::string(surname) + std::string(given);
}

std::string Going(Rng& rng, bool dirt) {
  std::vector<double> weights =
      dirt ? std::vector<double>{55, 25, 12, 8} : std::vector<double>{70, 15, 10, 5};
  return std::string(kGoings[rng.Weighted(weights)]);
}

int GoingIndex(std::string_view going) {
  for (std::size_t i = 0; i < kGoings.size(); ++i) {
    if (kGoings[i] == going) return static_cast<int>(i);
  }
  return 0;
}

// "M.SS.T" from tenths of a second.
std::string RaceTimeText(int tenths) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%d.%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
  return buffer;
}

int OddsFromProbability(double p) {
  // A fifth of the pool goes to the house; odds are paid in tenths, at least 1.1.
  int tenths = static_cast<int>(std::min(8.0 / p, 1e6) + 0.5);
  return std::clamp(tenths, 11, 9999);
}

std::vector<double> Normalised(std::vector<double> weights) {
  double total = 0;
  for (double w : weights) total += w;
  for (double& w : weights) w = total > 0 ? w / total : 0;
  return weights;
}

struct DayGoings {
  std::string turf, dirt;
};

void Titles(Rng& rng, Race& race, int race_count) {
  int n = race.number;
  bool main_race = n == race_count - 1;
  if (n <= 4) {
    race.title1 = rng.Chance(70) ? "サラ系３歳未勝利" : "サラ系３歳新馬";
    race.title2 = std::string(rng.Pick(kConditions));
  } else if (main_race) {
    race.title1 = rng.Chance(50) ? "サラ系４歳以上オープン" : "サラ系３歳オープン";
    std::string_view suffix = rng.Pick(kRaceNameSuffixes);
    std::string_view piece = rng.Pick(kRaceNamePieces);
    race.title2 = std::string(piece) + std::string(suffix);
  } else if (n >= 9) {
    race.title1 = rng.Chance(50) ? "サラ系４歳以上３勝クラス" : "サラ系４歳以上２勝クラス";
    race.title2 = std::string(rng.Pick(kRaceNamePieces)) + "特別";
  } else {
    race.title1 = rng.Chance(50) ? "サラ系４歳以上１勝クラス" : "サラ系３歳１勝クラス";
    race.title2 = std::string(rng.Pick(kConditions));
  }
}

// A time moved by `seconds`, kept within the day: the first post is bounded so that no
// post time runs past midnight, and the odds snapshots of an early first race start at
// midnight instead of wrapping to the evening before, after the race.
TimeSpec Shifted(const TimeSpec& time, int seconds) {
  return TimeSpec{.relative = time.relative,
                  .seconds = std::clamp(time.seconds + seconds, 0, kSecondsPerDay - 1)};
}

Race MakeRace(Rng& rng, int number, TimeSpec post, int race_count, const DayGoings& goings) {
  Race race;
  race.number = number;
  race.post_time = post;
  bool dirt = number <= 2 ? rng.Chance(70) : rng.Chance(40);
  race.surface = dirt ? "ダ" : "芝";
  race.distance_m = dirt ? rng.Pick(kDirtDistances) : rng.Pick(kTurfDistances);
  Titles(rng, race, race_count);

  // Field: 8-18 starters, mostly 12-16; a few scratches, never more than two.
  bool usual_field = rng.Chance(70);
  int starters = usual_field ? rng.Between(12, 16) : rng.Between(8, 18);
  int scratches = 0;
  for (int k = 1; k <= starters; ++k) {
    Horse horse;
    horse.number = k;
    do {
      horse.name = HorseName(rng);
    } while (std::any_of(race.horses.begin(), race.horses.end(),
                         [&](const Horse& h) { return h.name == horse.name; }));
    do {
      horse.rider = RiderName(rng);
    } while (std::any_of(race.horses.begin(), race.horses.end(),
                         [&](const Horse& h) { return h.rider == horse.rider; }));
    if (scratches < 2 && rng.Chance(4)) {
      horse.scratched = true;
      ++scratches;
    }
    race.horses.push_back(std::move(horse));
  }

  // Each runner's chance of winning, from a heavy-tailed strength: one or two clear
  // favourites, a middle group and long shots.
  std::vector<double> strength;
  for (const Horse& horse : race.horses) {
    double u = 0.3 + rng.Unit();
    strength.push_back(horse.scratched ? 0.0 : u * u * u);
  }
  std::vector<double> chance = Normalised(strength);

  // Odds snapshots from an hour before the post time; the market is noisy early and
  // settles on the final odds in the last snapshot.
  constexpr std::array<int, 5> kMinutesBefore = {60, 30, 15, 5, 1};
  for (std::size_t j = 0; j < kMinutesBefore.size(); ++j) {
    OddsSnapshot snapshot;
    snapshot.at = Shifted(post, -60 * kMinutesBefore[j]);
    if (!race.odds.empty() && race.odds.back().at.seconds >= snapshot.at.seconds) continue;
    double noise = static_cast<double>(kMinutesBefore[j] - 1) / 59.0 * 0.6;
    std::vector<double> market;
    for (double c : chance) market.push_back(c * (1.0 + noise * (2.0 * rng.Unit() - 1.0)));
    market = Normalised(market);
    for (std::size_t i = 0; i < market.size(); ++i) {
      snapshot.win_odds_tenths.push_back(race.horses[i].scratched ? 0
                                                                  : OddsFromProbability(market[i]));
    }
    race.odds.push_back(std::move(snapshot));
  }
  // The last snapshot holds the final odds: those of the true chances.
  std::vector<int>& final_odds = race.odds.back().win_odds_tenths;
  for (std::size_t i = 0; i < chance.size(); ++i) {
    final_odds[i] = race.horses[i].scratched ? 0 : OddsFromProbability(chance[i]);
  }

  // Finishing order: drawn by the chances, so the winner is usually a favourite.
  std::vector<double> remaining = chance;
  int runners = starters - scratches;
  for (int place = 0; place < runners; ++place) {
    std::size_t i = rng.Weighted(remaining);
    race.finish_order.push_back(race.horses[i].number);
    remaining[i] = 0;
  }
  for (int k = 0; k < 4; ++k) {
    race.margins.emplace_back(
        kMargins[rng.Weighted(std::vector<double>(kMarginWeights.begin(), kMarginWeights.end()))]);
  }
  race.going_turf = goings.turf;
  race.going_dirt = goings.dirt;

  // Race time from a speed in mm/s: slower over longer trips and on a soft turf.
  int going = GoingIndex(dirt ? goings.dirt : goings.turf);
  int speed = (dirt ? 16000 : 16700) - (race.distance_m - 1200) / 400 * 200 +
              rng.Between(-200, 200) + (dirt ? 60 * going : -150 * going);
  race.race_time = RaceTimeText(race.distance_m * 10000 / speed);

  auto odds_of = [&](int horse) { return final_odds[static_cast<std::size_t>(horse - 1)]; };
  race.win_payout_yen = WinPayoutForOdds(odds_of(race.finish_order.front()));
  for (int k = 0; k < PlacePositions(runners); ++k) {
    race.place_payouts_yen.push_back(
        PlacePayoutForOdds(odds_of(race.finish_order[static_cast<std::size_t>(k)])));
  }
  return race;
}

// Day of the week, 0 = Sunday (Sakamoto's method).
int Weekday(int year, int month, int day) {
  static constexpr int kOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (month < 3) year -= 1;
  return (year + year / 4 - year / 100 + year / 400 + kOffsets[month - 1] + day) % 7;
}

}  // namespace

int FillPostSeconds(TimeSpec first_post, int every_seconds, int number) {
  return first_post.seconds + (number - 1) * every_seconds;
}

void FillMeeting(Meeting& meeting, int race_count, std::uint64_t seed, TimeSpec first_post,
                 int every_seconds) {
  std::uint64_t meeting_seed = Mix(seed, static_cast<std::uint64_t>(meeting.course_code));
  Rng day(meeting_seed);
  DayGoings goings;
  goings.turf = Going(day, false);
  goings.dirt = Going(day, true);
  for (int number = 1; number <= race_count; ++number) {
    if (FindRace(meeting, number)) continue;
    // Each race has its own stream, so a race written out by hand leaves the others as
    // they would be without it.
    Rng rng(Mix(meeting_seed, static_cast<std::uint64_t>(number)));
    TimeSpec post{.relative = first_post.relative,
                  .seconds = FillPostSeconds(first_post, every_seconds, number)};
    meeting.races.push_back(MakeRace(rng, number, post, race_count, goings));
  }
  std::sort(meeting.races.begin(), meeting.races.end(),
            [](const Race& a, const Race& b) { return a.number < b.number; });
}

Scenario GenerateScenario(const GeneratorOptions& options) {
  Rng rng(Mix(options.seed, 0x5EED));
  Scenario scenario;
  scenario.title = "seed " + std::to_string(options.seed) + " から作った開催日";
  if (options.year > 0) {
    scenario.year = options.year;
    scenario.month = options.month;
    scenario.day = options.day;
  } else {
    scenario.year = 2026;
    scenario.month = rng.Between(1, 12);
    scenario.day = rng.Between(1, 22);
    while (Weekday(scenario.year, scenario.month, scenario.day) % 6 != 0) ++scenario.day;
  }
  scenario.account.subscriber = "12345678";
  scenario.account.pin = "8147";
  scenario.account.balance_yen = 100000;

  // One eastern and one western meeting, and sometimes a local one; a single meeting
  // is one of the main four courses.
  int count = options.meetings > 0 ? std::min(options.meetings, 3) : rng.Between(1, 3);
  constexpr std::array<int, 2> kKanto = {5, 6};
  constexpr std::array<int, 2> kKansai = {8, 9};
  constexpr std::array<int, 6> kLocal = {0, 1, 2, 3, 4, 7};
  constexpr std::array<int, 4> kMain = {5, 6, 8, 9};
  std::vector<int> courses;
  if (count == 1) {
    courses.push_back(rng.Pick(kMain));
  } else {
    courses.push_back(rng.Pick(kKanto));
    courses.push_back(rng.Pick(kKansai));
    if (count == 3) courses.push_back(rng.Pick(kLocal));
    if (rng.Chance(50)) std::swap(courses[0], courses[1]);
  }

  TimeSpec first_post = options.first_post.value_or(TimeSpec{.relative = true, .seconds = 15 * 60});
  first_post.seconds = std::clamp(first_post.seconds, 0, kLatestGeneratedFirstPost);
  for (std::size_t i = 0; i < courses.size(); ++i) {
    Meeting meeting;
    meeting.course_code = courses[i];
    meeting.year = scenario.year;
    meeting.kai = rng.Between(1, 5);
    meeting.nichi = rng.Between(1, 8);
    int race_count = rng.Chance(90) ? 12 : 11;
    meeting.open_flags = std::string(static_cast<std::size_t>(race_count), '1') +
                         std::string(static_cast<std::size_t>(12 - race_count), '0');
    // The meetings' posts are staggered by five minutes, as on a real racing day.
    std::uint64_t meeting_seed = rng.Next();
    FillMeeting(meeting, race_count, meeting_seed,
                Shifted(first_post, 5 * 60 * static_cast<int>(i)), 30 * 60);
    scenario.meetings.push_back(std::move(meeting));
  }
  return scenario;
}

}  // namespace velmora::standin
