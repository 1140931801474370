#include "standin/scenario_parser.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

#include "standin/pat_files.h"
#include "standin/scenario_generator.h"

namespace velmora::standin {
namespace {

struct Token {
  std::string key;  // empty for a positional token
  std::string value;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Reads a quoted text starting at line[i] == '"'; \" and \\ are the only escapes.
bool ReadQuoted(std::string_view line, std::size_t& i, std::string& out, std::string& error) {
  ++i;
  while (i < line.size()) {
    char c = line[i++];
    if (c == '"') {
      if (i < line.size() && !IsBlank(line[i])) {
        error = "text right after a closing quote";
        return false;
      }
      return true;
    }
    if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
    out.push_back(c);
  }
  error = "a quote is not closed";
  return false;
}

// Splits a line into tokens: words separated by blanks or tabs, "quoted text", and
// key=value (the value may be quoted). A '#' that starts a word starts a comment.
bool Tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error) {
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size() || line[i] == '#') return true;
    Token token;
    if (line[i] == '"') {
      if (!ReadQuoted(line, i, token.value, error)) return false;
      tokens.push_back(std::move(token));
      continue;
    }
    std::string word;
    bool has_key = false;
    while (i < line.size() && !IsBlank(line[i])) {
      char c = line[i];
      if (c == '=' && !has_key) {
        has_key = true;
        token.key = std::move(word);
        word.clear();
        ++i;
        if (i < line.size() && line[i] == '"') {
          if (!ReadQuoted(line, i, word, error)) return false;
          break;
        }
        continue;
      }
      if (c == '"') {
        error = "a quote inside a word (quote the whole text)";
        return false;
      }
      word.push_back(c);
      ++i;
    }
    if (has_key && token.key.empty()) {
      error = "\"=\" without a name before it";
      return false;
    }
    token.value = std::move(word);
    tokens.push_back(std::move(token));
  }
}

// The arguments of one line after its keyword.
class Args {
 public:
  explicit Args(std::vector<Token> tokens) {
    for (Token& token : tokens) {
      if (token.key.empty()) {
        positional_.push_back(std::move(token.value));
      } else {
        keyed_.push_back({std::move(token), false});
      }
    }
  }
  const std::vector<std::string>& positional() const { return positional_; }

  // The first key given twice, or empty.
  std::string Duplicate() const {
    for (std::size_t i = 0; i < keyed_.size(); ++i) {
      for (std::size_t j = i + 1; j < keyed_.size(); ++j) {
        if (keyed_[i].token.key == keyed_[j].token.key) return keyed_[i].token.key;
      }
    }
    return {};
  }
  std::optional<std::string> Take(std::string_view key) {
    for (Keyed& keyed : keyed_) {
      if (keyed.token.key == key) {
        keyed.used = true;
        return keyed.token.value;
      }
    }
    return std::nullopt;
  }
  // The first key nobody took, or empty.
  std::string Unused() const {
    for (const Keyed& keyed : keyed_) {
      if (!keyed.used) return keyed.token.key;
    }
    return {};
  }

 private:
  struct Keyed {
    Token token;
    bool used;
  };
  std::vector<std::string> positional_;
  std::vector<Keyed> keyed_;
};

bool ParseInt(std::string_view text, int& value) {
  if (text.empty() || text[0] == '+' || text[0] == '-') return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool IsDigits(std::string_view text, std::size_t count) {
  return text.size() == count &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "3000ms", "3s", "2m" → milliseconds.
bool ParseDuration(std::string_view text, int& ms) {
  int factor = 0;
  if (text.ends_with("ms")) {
    factor = 1;
    text.remove_suffix(2);
  } else if (text.ends_with("s")) {
    factor = 1000;
    text.remove_suffix(1);
  } else if (text.ends_with("m")) {
    factor = 60000;
    text.remove_suffix(1);
  } else {
    return false;
  }
  int value = 0;
  if (!ParseInt(text, value) || value > 24 * 3600 * 1000 / factor) return false;
  ms = value * factor;
  return true;
}

// "12.5" → 125, "3" → 30, "-" → 0 (no odds). Values below 1.0 are read as they are
// (the caller refuses them with its own message).
bool ParseOdds(std::string_view text, int& tenths) {
  if (text == "-") {
    tenths = 0;
    return true;
  }
  std::size_t dot = text.find('.');
  int whole = 0, tenth = 0;
  if (dot == std::string_view::npos) {
    if (!ParseInt(text, whole)) return false;
  } else {
    if (text.size() != dot + 2 || !ParseInt(text.substr(0, dot), whole) ||
        !ParseInt(text.substr(dot + 1), tenth)) {
      return false;
    }
  }
  if (whole > 999) return false;
  tenths = whole * 10 + tenth;
  return true;
}

std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> items;
  if (text.empty()) return items;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = text.find(',', start);
    items.emplace_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) return items;
    start = comma + 1;
  }
}

std::string Quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

struct FillRequest {
  int races = 12;
  std::uint64_t seed = 1;
  TimeSpec first_post;
  int every_seconds = 30 * 60;
};

struct MeetingContext {
  int line = 0;
  bool year_given = false;
  bool open_given = false;
  std::optional<FillRequest> fill;
  int fill_line = 0;
  std::vector<std::pair<int, int>> race_lines;  // (race number, line) of the written races
};

class Parser {
 public:
  ScenarioParseResult Run(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::size_t start = 0;
    while (start <= text.size() && error_.empty()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(start, end - start);
      if (line.ends_with('\r')) line.remove_suffix(1);
      ++line_;
      ParseLine(line);
      start = end + 1;
    }
    if (error_.empty()) FinishMeeting();
    if (error_.empty()) Finish();
    ScenarioParseResult result;
    if (error_.empty()) {
      result.scenario = std::move(scenario_);
    } else {
      result.error_line = error_line_;
      result.error =
          error_line_ > 0 ? "line " + std::to_string(error_line_) + ": " + error_ : error_;
    }
    return result;
  }

 private:
  bool Fail(std::string message, int line = -1) {
    if (error_.empty()) {
      error_ = std::move(message);
      error_line_ = line < 0 ? line_ : line;
    }
    return false;
  }

  void ParseLine(std::string_view line) {
    std::vector<Token> tokens;
    std::string error;
    if (!Tokenize(line, tokens, error)) {
      Fail(error);
      return;
    }
    if (tokens.empty()) return;
    if (!tokens[0].key.empty()) {
      Fail("a line must start with a keyword, not " + Quote(tokens[0].key + "="));
      return;
    }
    std::string keyword = tokens[0].value;
    Args args(std::vector<Token>(tokens.begin() + 1, tokens.end()));
    if (std::string duplicate = args.Duplicate(); !duplicate.empty()) {
      Fail(Quote(duplicate) + " is given twice");
      return;
    }
    bool ok = false;
    if (keyword == "title") {
      ok = Title(args);
    } else if (keyword == "replay") {
      ok = Replay(args);
    } else if (keyword == "date") {
      ok = Date(args);
    } else if (keyword == "account") {
      ok = AccountLine(args);
    } else if (keyword == "timing") {
      ok = Timing(args);
    } else if (keyword == "meeting") {
      ok = MeetingLine(args);
    } else if (keyword == "fill") {
      ok = Fill(args);
    } else if (keyword == "race") {
      ok = RaceLine(args);
    } else if (keyword == "horse") {
      ok = HorseLine(args);
    } else if (keyword == "odds") {
      ok = OddsLine(args);
    } else if (keyword == "result") {
      ok = ResultLine(args);
    } else if (keyword == "fault") {
      ok = FaultLine(args);
    } else if (keyword == "behaviour") {
      ok = BehaviourLine(args);
    } else if (keyword == "ticket-log") {
      ok = TicketLogLine(args);
    } else if (keyword == "stale-files") {
      ok = Positional(args, 0, 0, "stale-files takes nothing");
      scenario_.stale_files = true;
    } else if (keyword == "vote-window") {
      ok = VoteWindowLine(args);
    } else {
      Fail("unknown keyword " + Quote(keyword));
      return;
    }
    if (ok) {
      if (std::string unused = args.Unused(); !unused.empty()) {
        Fail("unknown key " + Quote(unused) + " for " + keyword);
      }
    }
  }

  bool Positional(const Args& args, std::size_t min, std::size_t max, std::string_view what) {
    std::size_t n = args.positional().size();
    if (n < min || n > max) {
      return Fail(std::string(what) + " (found " + std::to_string(n) + " words)");
    }
    return true;
  }

  bool Int(std::string_view key, std::string_view text, int min, int max, int& value) {
    if (!ParseInt(text, value) || value < min || value > max) {
      return Fail(std::string(key) + " must be a number from " + std::to_string(min) + " to " +
                  std::to_string(max) + ", not " + Quote(text));
    }
    return true;
  }

  bool IntKey(Args& args, std::string_view key, int min, int max, int& value) {
    std::optional<std::string> text = args.Take(key);
    return !text || Int(key, *text, min, max, value);
  }

  bool Time(std::string_view key, std::string_view text, TimeSpec& time) {
    std::string why;
    std::optional<TimeSpec> parsed = ParseTimeSpec(text, &why);
    if (!parsed && !why.empty()) return Fail(std::string(key) + " " + Quote(text) + ": " + why);
    if (!parsed) {
      return Fail(std::string(key) + " must be a time such as 10:05, 10:05:30, +25m or +90s, not " +
                  Quote(text));
    }
    time = *parsed;
    return true;
  }

  bool DurationKey(Args& args, std::string_view key, int& ms) {
    std::optional<std::string> text = args.Take(key);
    if (text && !ParseDuration(*text, ms)) {
      return Fail(std::string(key) + " must be a duration such as 3000ms, 3s or 2m, not " +
                  Quote(*text));
    }
    return true;
  }

  // Text that must fit a field of `width` bytes in code page 932.
  bool Fits(std::string_view what, std::string_view text, std::size_t width) {
    std::size_t bytes = FitCp932(text, 1000).size();
    if (bytes > width) {
      return Fail(std::string(what) + " " + Quote(text) + " takes " + std::to_string(bytes) +
                  " bytes in code page 932; at most " + std::to_string(width) + " fit");
    }
    return true;
  }

  bool TextKey(Args& args, std::string_view key, std::size_t width, std::string& value) {
    std::optional<std::string> text = args.Take(key);
    if (!text) return true;
    if (!Fits(key, *text, width)) return false;
    value = *text;
    return true;
  }

  Race* CurrentRace(std::string_view keyword) {
    if (scenario_.meetings.empty() || current_race_ < 0) {
      Fail(std::string(keyword) + " line before any race line");
      return nullptr;
    }
    return &scenario_.meetings.back().races[static_cast<std::size_t>(current_race_)];
  }

  bool Title(Args& args) {
    if (!Positional(args, 1, 1, "title needs one text (quote it if it has blanks)")) return false;
    scenario_.title = args.positional()[0];
    return true;
  }

  bool Replay(Args& args) {
    if (!Positional(args, 1, 1, "replay needs one folder (quote it if it has blanks)")) {
      return false;
    }
    scenario_.recorded_folder = args.positional()[0];
    return true;
  }

  bool Date(Args& args) {
    if (!Positional(args, 1, 1, "date needs one date such as 2026-04-12")) return false;
    const std::string& text = args.positional()[0];
    int year = 0, month = 0, day = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' ||
        !ParseInt(std::string_view(text).substr(0, 4), year) ||
        !ParseInt(std::string_view(text).substr(5, 2), month) ||
        !ParseInt(std::string_view(text).substr(8, 2), day) || month < 1 || month > 12 || day < 1 ||
        day > 31) {
      return Fail("date must be written as YYYY-MM-DD, not " + Quote(text));
    }
    scenario_.year = year;
    scenario_.month = month;
    scenario_.day = day;
    date_given_ = true;
    return true;
  }

  bool AccountLine(Args& args) {
    if (!Positional(args, 0, 0, "account takes only key=value pairs")) return false;
    Account& account = scenario_.account;
    if (auto subscriber = args.Take("subscriber")) {
      if (!IsDigits(*subscriber, 8)) {
        return Fail("subscriber must be eight digits, not " + Quote(*subscriber));
      }
      account.subscriber = *subscriber;
    }
    if (auto pin = args.Take("pin")) {
      if (!IsDigits(*pin, 4)) return Fail("pin must be four digits, not " + Quote(*pin));
      account.pin = *pin;
    }
    constexpr int kMaxYen = 2000000000;
    return IntKey(args, "balance", 0, kMaxYen, account.balance_yen) &&
           IntKey(args, "second", 0, kMaxYen, account.second_amount_yen);
  }

  bool Timing(Args& args) {
    if (!Positional(args, 0, 0, "timing takes only key=value pairs")) return false;
    return DurationKey(args, "communication", scenario_.communication_ms) &&
           DurationKey(args, "window", scenario_.window_delay_ms);
  }

  bool MeetingLine(Args& args) {
    FinishMeeting();
    if (!error_.empty()) return false;
    if (!Positional(args, 1, 1, "meeting needs its racecourse (name such as 京都, or code 0-9)")) {
      return false;
    }
    if (scenario_.meetings.size() == 6) return Fail("at most six meetings fit PAT's meeting files");
    Meeting meeting;
    const std::string& course = args.positional()[0];
    int code = CourseCodeOf(course);
    if (code < 0 && !(course.size() == 1 && ParseInt(course, code))) {
      return Fail("unknown racecourse " + Quote(course) +
                  " (札幌 函館 福島 新潟 東京 中山 中京 京都 阪神 小倉, or a code 0-9)");
    }
    meeting.course_code = code;
    for (const Meeting& other : scenario_.meetings) {
      if (other.course_code == code) {
        return Fail("two meetings at " + std::string(CourseNameOf(code)) +
                    " (their files would have the same names)");
      }
    }
    context_ = MeetingContext();
    context_.line = line_;
    if (auto year = args.Take("year")) {
      if (!Int("year", *year, 1900, 9999, meeting.year)) return false;
      context_.year_given = true;
    }
    if (!IntKey(args, "kai", 1, 99, meeting.kai) || !IntKey(args, "nichi", 1, 99, meeting.nichi)) {
      return false;
    }
    if (auto open = args.Take("open")) {
      if (open->size() != 12 || open->find_first_not_of("01") != std::string::npos) {
        return Fail("open must be twelve flags 0 or 1, one per race, not " + Quote(*open));
      }
      meeting.open_flags = *open;
      context_.open_given = true;
    }
    scenario_.meetings.push_back(std::move(meeting));
    in_meeting_ = true;
    current_race_ = -1;
    return true;
  }

  bool Fill(Args& args) {
    if (!in_meeting_) return Fail("fill line before any meeting line");
    if (context_.fill) return Fail("a meeting has one fill line at most");
    if (!Positional(args, 0, 0, "fill takes only key=value pairs")) return false;
    FillRequest fill;
    auto first_post = args.Take("first-post");
    if (!first_post) return Fail("fill needs first-post= (the post time of race 1)");
    if (!Time("first-post", *first_post, fill.first_post)) return false;
    int seed = 1;
    if (!IntKey(args, "races", 11, 12, fill.races) || !IntKey(args, "seed", 0, 2000000000, seed)) {
      return false;
    }
    fill.seed = static_cast<std::uint64_t>(seed);
    int every_ms = fill.every_seconds * 1000;
    if (!DurationKey(args, "every", every_ms)) return false;
    if (every_ms < 60000) return Fail("every must be at least a minute");
    fill.every_seconds = every_ms / 1000;
    // A post time of a day or more would wrap ahead of race 1.
    int last = FillPostSeconds(fill.first_post, fill.every_seconds, fill.races);
    if (last >= kSecondsPerDay) {
      return Fail("fill puts race " + std::to_string(fill.races) + " at " +
                  FormatTimeSpec({fill.first_post.relative, last}) +
                  ", past midnight (a meeting's races go within the day)");
    }
    context_.fill = fill;
    context_.fill_line = line_;
    return true;
  }

  bool RaceLine(Args& args) {
    if (!in_meeting_) return Fail("race line before any meeting line");
    FinishRace();
    if (!error_.empty()) return false;
    if (!Positional(args, 1, 1, "race needs its number 1-12")) return false;
    Race race;
    if (!Int("race number", args.positional()[0], 1, 12, race.number)) return false;
    Meeting& meeting = scenario_.meetings.back();
    if (FindRace(meeting, race.number)) {
      return Fail("race " + std::to_string(race.number) + " is already in this meeting");
    }
    auto post = args.Take("post");
    if (!post) return Fail("race needs post= (its post time)");
    if (!Time("post", *post, race.post_time)) return false;
    race.surface = "芝";
    race.distance_m = 1600;
    if (!TextKey(args, "surface", 4, race.surface) ||
        !IntKey(args, "distance", 100, 9999, race.distance_m) ||
        !TextKey(args, "title1", 28, race.title1) || !TextKey(args, "title2", 28, race.title2)) {
      return false;
    }
    context_.race_lines.emplace_back(race.number, line_);
    meeting.races.push_back(std::move(race));
    current_race_ = static_cast<int>(meeting.races.size()) - 1;
    race_line_ = line_;
    return true;
  }

  bool HorseLine(Args& args) {
    Race* race = CurrentRace("horse");
    if (!race) return false;
    if (!race->odds.empty() || !race->finish_order.empty()) {
      return Fail("horse lines must come before the race's odds and result lines");
    }
    if (!Positional(args, 3, 4,
                    "horse needs its number, name and rider, and may end in scratched")) {
      return false;
    }
    const std::vector<std::string>& words = args.positional();
    Horse horse;
    if (!Int("horse number", words[0], 1, 18, horse.number)) return false;
    for (const Horse& other : race->horses) {
      if (other.number == horse.number) {
        return Fail("horse " + std::to_string(horse.number) + " is already in this race");
      }
    }
    if (words[1].empty() || words[2].empty()) return Fail("a horse needs a name and a rider");
    if (!Fits("horse name", words[1], 18) || !Fits("rider", words[2], 18)) return false;
    horse.name = words[1];
    horse.rider = words[2];
    if (words.size() == 4) {
      if (words[3] != "scratched") {
        return Fail("after the rider only \"scratched\" may follow, not " + Quote(words[3]));
      }
      horse.scratched = true;
    }
    race->horses.push_back(std::move(horse));
    std::sort(race->horses.begin(), race->horses.end(),
              [](const Horse& a, const Horse& b) { return a.number < b.number; });
    return true;
  }

  bool OddsLine(Args& args) {
    Race* race = CurrentRace("odds");
    if (!race) return false;
    if (race->horses.empty()) return Fail("odds lines must come after the race's horse lines");
    if (!race->finish_order.empty()) return Fail("odds lines must come before the result line");
    if (!HorsesWithoutHoles(*race)) return false;
    const std::vector<std::string>& words = args.positional();
    if (words.empty()) return Fail("odds needs a time and one value per horse");
    OddsSnapshot snapshot;
    if (!Time("odds time", words[0], snapshot.at)) return false;
    if (!race->odds.empty()) {
      const TimeSpec& previous = race->odds.back().at;
      if (previous.relative == snapshot.at.relative && previous.seconds >= snapshot.at.seconds) {
        return Fail("odds snapshots must be in time order");
      }
    }
    std::size_t starters = static_cast<std::size_t>(StarterCount(*race));
    if (words.size() - 1 != starters) {
      return Fail("odds needs " + std::to_string(starters) + " values (horses 1-" +
                  std::to_string(starters) + ", \"-\" for none), found " +
                  std::to_string(words.size() - 1));
    }
    for (std::size_t i = 1; i < words.size(); ++i) {
      std::string number = std::to_string(i);
      int tenths = 0;
      if (!ParseOdds(words[i], tenths)) {
        return Fail("odds of horse " + number + " must be like 12.5, 3 or -, up to 999.9, not " +
                    Quote(words[i]));
      }
      // Horses run 1..n (checked above), so every value has its horse.
      const Horse* horse = FindHorse(*race, static_cast<int>(i));
      if (horse->scratched && words[i] != "-") {
        return Fail("horse " + number + " is scratched: its odds must be -");
      }
      if (!horse->scratched && words[i] == "-") {
        return Fail("horse " + number + " runs: its odds must be a number, not - (a race " +
                    "without odds yet has no odds lines)");
      }
      if (!horse->scratched && tenths < 10) {
        return Fail("odds of horse " + number + " must be at least 1.0, not " + Quote(words[i]));
      }
      snapshot.win_odds_tenths.push_back(tenths);
    }
    race->odds.push_back(std::move(snapshot));
    return true;
  }

  // A race's records run 1..n: PAT has no record inside the starter count without its
  // horse. Reported at the race's line.
  bool HorsesWithoutHoles(const Race& race) {
    for (int number = 1; number <= StarterCount(race); ++number) {
      if (!FindHorse(race, number)) {
        return Fail("race " + std::to_string(race.number) + " has no horse " +
                        std::to_string(number) + " (horses are numbered 1 to " +
                        std::to_string(StarterCount(race)) + " without a gap)",
                    race_line_);
      }
    }
    return true;
  }

  static const Horse* FindHorse(const Race& race, int number) {
    for (const Horse& horse : race.horses) {
      if (horse.number == number) return &horse;
    }
    return nullptr;
  }

  bool ResultLine(Args& args) {
    Race* race = CurrentRace("result");
    if (!race) return false;
    if (race->horses.empty()) return Fail("the result line must come after the race's horse lines");
    if (!race->finish_order.empty()) return Fail("a race has one result line at most");
    if (!HorsesWithoutHoles(*race)) return false;
    if (!Positional(args, 0, 0, "result takes only key=value pairs")) return false;
    auto order = args.Take("order");
    if (!order) return Fail("result needs order= (horse numbers, winner first: order=3,1,7,5,2)");
    int runners = 0;
    for (const Horse& horse : race->horses) runners += horse.scratched ? 0 : 1;
    std::vector<int> finish;
    for (const std::string& item : SplitList(*order)) {
      int number = 0;
      if (!Int("a finisher", item, 1, 18, number)) return false;
      const Horse* horse = FindHorse(*race, number);
      if (!horse || horse->scratched) {
        return Fail("finisher " + item + (horse ? " is scratched" : " is not in the race"));
      }
      if (std::find(finish.begin(), finish.end(), number) != finish.end()) {
        return Fail("horse " + item + " finishes twice");
      }
      finish.push_back(number);
    }
    if (static_cast<int>(finish.size()) < std::min(5, runners)) {
      return Fail("order needs at least the first " + std::to_string(std::min(5, runners)) +
                  " finishers");
    }
    if (!TextKey(args, "time", 6, race->race_time) || !TextKey(args, "turf", 4, race->going_turf) ||
        !TextKey(args, "dirt", 4, race->going_dirt)) {
      return false;
    }
    if (auto margins = args.Take("margins")) {
      race->margins = SplitList(*margins);
      if (race->margins.size() > 4) return Fail("margins holds four at most (1-2, 2-3, 3-4, 4-5)");
      for (const std::string& margin : race->margins) {
        if (!Fits("margin", margin, 6)) return false;
      }
    }
    const std::vector<int>* final_odds =
        race->odds.empty() ? nullptr : &race->odds.back().win_odds_tenths;
    auto odds_of = [&](int number) {
      std::size_t i = static_cast<std::size_t>(number - 1);
      return final_odds && i < final_odds->size() ? (*final_odds)[i] : 0;
    };
    if (auto win = args.Take("win")) {
      if (!Int("win", *win, 100, 99999999, race->win_payout_yen)) return false;
    } else if (odds_of(finish[0]) > 0) {
      race->win_payout_yen = WinPayoutForOdds(odds_of(finish[0]));
    } else {
      return Fail("result needs win= (the payout per 100 yen) when the winner has no odds");
    }
    if (auto place = args.Take("place")) {
      for (const std::string& item : SplitList(*place)) {
        int yen = 0;
        if (!Int("a place payout", item, 100, 99999999, yen)) return false;
        race->place_payouts_yen.push_back(yen);
      }
      if (race->place_payouts_yen.size() > finish.size()) {
        return Fail("more place payouts than finishers");
      }
    } else {
      for (int k = 0; k < PlacePositions(runners) && k < static_cast<int>(finish.size()); ++k) {
        int odds = odds_of(finish[static_cast<std::size_t>(k)]);
        if (odds == 0) break;
        race->place_payouts_yen.push_back(PlacePayoutForOdds(odds));
      }
    }
    race->finish_order = std::move(finish);
    return true;
  }

  bool FaultLine(Args& args) {
    if (!Positional(args, 1, 1, "fault needs its kind (login-error, missing-file, ...)")) {
      return false;
    }
    std::optional<FaultKind> kind = FaultKindFromName(args.positional()[0]);
    if (!kind) {
      return Fail("unknown fault " + Quote(args.positional()[0]) +
                  " (login-error, meeting-fetch-error, missing-file, short-file, "
                  "extra-message-boxes, slow-windows, reject-ticket, communication-error, "
                  "pat-closes, login-refused, unknown-box, hand-ticket)");
    }
    Fault fault;
    fault.kind = *kind;
    if (!IntKey(args, "count", 1, 1000, fault.count) || !IntKey(args, "race", 0, 12, fault.race)) {
      return false;
    }
    auto file = args.Take("file");
    bool needs_file = fault.kind == FaultKind::kMissingFile || fault.kind == FaultKind::kShortFile;
    if (needs_file && !file) {
      return Fail("this fault needs file= (meeting, race-card, odds, result, ticket-log, ticket)");
    }
    if (file) {
      std::optional<PatFileKind> file_kind = FileKindFromName(*file);
      if (!file_kind) {
        return Fail("unknown file kind " + Quote(*file) +
                    " (meeting, race-card, odds, result, ticket-log, ticket)");
      }
      fault.file = *file_kind;
    }
    if (auto phase = args.Take("phase")) {
      if (!IsPhaseName(*phase)) {
        return Fail("unknown phase " + Quote(*phase) + " (meeting, cards, odds, vote, result)");
      }
      fault.phase = *phase;
    }
    if (!DurationKey(args, "delay", fault.delay_ms)) return false;
    if (fault.kind == FaultKind::kSlowWindows && fault.delay_ms == 0) {
      return Fail("slow-windows needs delay= (how much later windows appear)");
    }
    // A ticket bought by hand is accepted unless it is given a refusal's status.
    if (fault.kind == FaultKind::kHandTicket) fault.status = "0000";
    if (auto status = args.Take("status")) {
      if (status->size() != 4 || *status == "0000") {
        return Fail("status must be four characters other than 0000 (which means accepted)");
      }
      fault.status = *status;
    }
    if (auto text = args.Take("text")) {
      if (fault.kind != FaultKind::kLoginRefused && fault.kind != FaultKind::kUnknownBox) {
        return Fail("text= is for login-refused and unknown-box (the words of PAT's box)");
      }
      fault.text = *text;
    }
    if (fault.kind == FaultKind::kUnknownBox && fault.phase.empty()) {
      return Fail("unknown-box needs phase= (meeting, cards, odds, vote, result)");
    }
    scenario_.faults.push_back(std::move(fault));
    return true;
  }

  // One of two words for a behaviour key: `polite` (the default) or `other`. `given` is
  // set when the key is there.
  bool Choice(Args& args, std::string_view key, std::string_view polite, std::string_view other,
              bool& value, bool& given) {
    std::optional<std::string> text = args.Take(key);
    if (!text) return true;
    given = true;
    if (*text != polite && *text != other) {
      return Fail(std::string(key) + " must be " + std::string(other) + " or " +
                  std::string(polite) + ", not " + Quote(*text));
    }
    value = *text == other;
    return true;
  }

  bool BehaviourLine(Args& args) {
    if (behaviour_line_ > 0) {
      return Fail("one behaviour line only (line " + std::to_string(behaviour_line_) + " has one)");
    }
    behaviour_line_ = line_;
    if (!Positional(args, 0, 0, "behaviour takes only key=value pairs")) return false;
    Behaviour& behaviour = scenario_.behaviour;
    bool given = false;
    if (!Choice(args, "vote-form", "cleared", "kept", behaviour.vote_form_kept, given) ||
        !Choice(args, "log-wrap", "shift", "restart", behaviour.log_wrap_restart, given) ||
        !Choice(args, "grease", "off", "on", behaviour.grease, given) ||
        !Choice(args, "ticket-names", "serial", "cyclic", behaviour.ticket_names_cyclic, given)) {
      return false;
    }
    if (!given && args.Unused().empty()) {
      return Fail("behaviour needs vote-form=, log-wrap=, grease= or ticket-names=");
    }
    return true;
  }

  bool TicketLogLine(Args& args) {
    if (scenario_.ticket_log_at_start) return Fail("one ticket-log line only");
    if (!Positional(args, 0, 0, "ticket-log takes only entries=")) return false;
    std::optional<std::string> entries = args.Take("entries");
    if (!entries) return Fail("ticket-log needs entries= (0-99)");
    int count = 0;
    if (!Int("entries", *entries, 0, 99, count)) return false;
    scenario_.ticket_log_at_start = count;
    return true;
  }

  bool VoteWindowLine(Args& args) {
    if (vote_window_line_ > 0) {
      return Fail("one vote-window line only (line " + std::to_string(vote_window_line_) +
                  " has one)");
    }
    vote_window_line_ = line_;
    if (!Positional(args, 0, 0, "vote-window takes only without=")) return false;
    const std::optional<std::string> without = args.Take("without");
    if (!without || without->empty()) return Fail("vote-window needs without= (control names)");
    const std::span<const std::string_view> names = VoteControlNames();
    std::string_view rest = *without;
    while (true) {
      const std::size_t comma = rest.find(',');
      const std::string_view name = rest.substr(0, comma);
      if (std::find(names.begin(), names.end(), name) == names.end()) {
        std::string known;
        for (std::string_view each : names) known += (known.empty() ? "" : " ") + std::string(each);
        return Fail("unknown vote window control " + Quote(std::string(name)) + " (" + known + ")");
      }
      if (std::find(scenario_.vote_window_without.begin(), scenario_.vote_window_without.end(),
                    name) != scenario_.vote_window_without.end()) {
        return Fail(Quote(std::string(name)) + " is named twice");
      }
      scenario_.vote_window_without.emplace_back(name);
      if (comma == std::string_view::npos) break;
      rest = rest.substr(comma + 1);
    }
    return true;
  }

  void FinishRace() {
    if (!in_meeting_ || current_race_ < 0) return;
    const Race& race = scenario_.meetings.back().races[static_cast<std::size_t>(current_race_)];
    if (race.horses.empty()) {
      Fail("race " + std::to_string(race.number) + " has no horses", race_line_);
    } else {
      HorsesWithoutHoles(race);
    }
    current_race_ = -1;
  }

  void FinishMeeting() {
    FinishRace();
    if (!in_meeting_ || !error_.empty()) return;
    in_meeting_ = false;
    Meeting& meeting = scenario_.meetings.back();
    if (context_.fill) {
      const FillRequest& fill = *context_.fill;
      FillMeeting(meeting, fill.races, fill.seed, fill.first_post, fill.every_seconds);
    }
    if (meeting.races.empty()) {
      Fail("the meeting has no races (add race lines or a fill line)", context_.line);
      return;
    }
    std::sort(meeting.races.begin(), meeting.races.end(),
              [](const Race& a, const Race& b) { return a.number < b.number; });
    if (!RacesWithoutHoles(meeting) || !PostTimesRise(meeting)) return;
    if (!context_.open_given) {
      meeting.open_flags = std::string(12, '0');
      for (const Race& race : meeting.races) {
        meeting.open_flags[static_cast<std::size_t>(race.number - 1)] = '1';
      }
    }
    years_given_.push_back(context_.year_given);
  }

  // A meeting runs races 1..n, n 11 or 12, as PAT's meeting file counts them.
  // Reported at the meeting's line. Races are sorted by number.
  bool RacesWithoutHoles(const Meeting& meeting) {
    for (std::size_t i = 0; i < meeting.races.size(); ++i) {
      int number = static_cast<int>(i) + 1;
      if (meeting.races[i].number != number) {
        return Fail("the meeting has no race " + std::to_string(number) +
                        " (races are numbered 1 to 11 or 12 without a gap; a fill line "
                        "completes them)",
                    context_.line);
      }
    }
    if (meeting.races.size() < 11) {
      return Fail("the meeting ends at race " + std::to_string(meeting.races.size()) +
                      "; a meeting has 11 or 12 races (a fill line completes them)",
                  context_.line);
    }
    return true;
  }

  // The line that wrote race `number`, else the fill line that made it up.
  int RaceLineOf(int number) const {
    for (const auto& [race, line] : context_.race_lines) {
      if (race == number) return line;
    }
    return context_.fill_line;
  }

  // Post times rise with the race number. Relative and absolute times are compared only
  // with their own kind here; PostTimeOrderError checks the whole day once the start is
  // known. Reported at the later race's line, or at the earlier one's when the later race
  // was made up by fill.
  bool PostTimesRise(const Meeting& meeting) {
    for (bool relative : {false, true}) {
      const Race* previous = nullptr;
      for (const Race& race : meeting.races) {
        if (race.post_time.relative != relative) continue;
        if (previous && race.post_time.seconds <= previous->post_time.seconds) {
          bool written = RaceLineOf(race.number) != context_.fill_line;
          int line = written ? RaceLineOf(race.number) : RaceLineOf(previous->number);
          return Fail(
              "race " + std::to_string(race.number) + " goes at " + FormatTimeSpec(race.post_time) +
                  ", not after race " + std::to_string(previous->number) + " at " +
                  FormatTimeSpec(previous->post_time) + " (post times rise with the race number)",
              line);
        }
        previous = &race;
      }
    }
    return true;
  }

  void Finish() {
    if (!date_given_) {
      Fail("the scenario has no date line (date 2026-04-12)", 0);
      return;
    }
    if (scenario_.meetings.empty()) {
      Fail("the scenario has no meeting", 0);
      return;
    }
    for (std::size_t i = 0; i < scenario_.meetings.size(); ++i) {
      if (!years_given_[i]) scenario_.meetings[i].year = scenario_.year;
    }
  }

  Scenario scenario_;
  int line_ = 0;
  std::string error_;
  int error_line_ = 0;
  bool date_given_ = false;
  int behaviour_line_ = 0;
  int vote_window_line_ = 0;
  bool in_meeting_ = false;
  int current_race_ = -1;  // index into the last meeting's races; -1: none
  int race_line_ = 0;
  MeetingContext context_;
  std::vector<bool> years_given_;
};

}  // namespace

ScenarioParseResult ParseScenario(std::string_view text) { return Parser().Run(text); }

ScenarioParseResult LoadScenarioFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    ScenarioParseResult result;
    result.error = "cannot open the scenario file " + path.string();
    return result;
  }
  std::ostringstream text;
  text << file.rdbuf();
  ScenarioParseResult result = ParseScenario(text.str());
  if (!result.ok()) result.error = path.filename().string() + ": " + result.error;
  return result;
}

}  // namespace velmora::standin
