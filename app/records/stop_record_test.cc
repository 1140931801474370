// The stop record's text: what the step waited for and what PAT left unanswered, picked
// from the trail; the account masked in what came from PAT, in either width, and never in
// the program's own dates, times and amounts; the file's name.
#include "app/records/stop_record.h"

#include <gtest/gtest.h>

namespace velmora::app {
namespace {

sequencer::TrailEntry Entry(std::int32_t step, std::string action, std::string target,
                            std::string outcome, bool failed, bool at_stop = false,
                            std::uint64_t call = 3) {
  sequencer::TrailEntry entry;
  entry.call = call;
  entry.step = step;
  entry.action = std::move(action);
  entry.target = std::move(target);
  entry.outcome = std::move(outcome);
  entry.failed = failed;
  entry.at_stop = at_stop;
  return entry;
}

// The lines from `heading` to the next heading (a line ending in ":").
std::string Section(const std::string& text, const std::string& heading) {
  const std::size_t start = text.find(heading);
  if (start == std::string::npos) return {};
  const std::size_t body = text.find('\n', start) + 1;
  const std::size_t end = text.find(":\n", body);
  return text.substr(body, end == std::string::npos ? std::string::npos : end - body);
}

TEST(StopRecordTest, TheWaitIsWhatTheStoppedStepLookedForInVain) {
  StopFacts facts;
  facts.step = 11;
  facts.handlers = {{10, "Mtrix_PadocGet"}, {11, "Mtrix_PadocDataGet"}};
  facts.actions = {
      // An earlier try of the step that found what it then lacked no more.
      Entry(11, "read", "De-A1.jra", "なし", true, false, 2),
      Entry(10, "find", "ThunderRT6FormDC「パドック」", "0x10", false),
      Entry(10, "send", "BM_CLICK → 「通信」 in 「パドック」", "応答なし", true),
      Entry(11, "find", "ThunderRT6FormDC「通信」", "なし", true),
      Entry(11, "read", "Uy-A.jra", "なし", true),
      Entry(11, "find", "(どのクラスでも)「ｴﾗｰﾒｯｾｰｼﾞ」", "なし", true, /*at_stop=*/true),
  };
  const std::string text = StopRecordText(facts, state::Settings{});
  const std::string waited = Section(text, "待っていたもの");
  EXPECT_NE(waited.find("find ThunderRT6FormDC「通信」 → なし"), std::string::npos) << text;
  EXPECT_NE(waited.find("read Uy-A.jra → なし"), std::string::npos);
  EXPECT_EQ(waited.find("ｴﾗｰﾒｯｾｰｼﾞ"), std::string::npos);  // looked for by the stop itself
  EXPECT_EQ(waited.find("パドック"), std::string::npos);
  EXPECT_EQ(waited.find("De-A1.jra"), std::string::npos);
  EXPECT_NE(text.find("手順 10 (Mtrix_PadocGet): BM_CLICK → 「通信」 in 「パドック」"),
            std::string::npos);
  EXPECT_NE(text.find("手順 11 (Mtrix_PadocDataGet)"), std::string::npos);
}

// A PIN that equals the year, the month and day, the time or a stake, a subscriber number
// that equals the date: the record's own times, names and amounts read as they are, and
// what PAT showed (its words, its captions, what its files say) holds neither secret in
// either width; the text typed into PAT's boxes is not there at all.
TEST(StopRecordTest, PatsTextsAreMaskedAndTheRecordsOwnReadAsTheyAre) {
  const platform::LocalTime at{2026, 12, 13, 10, 12, 3, 0};
  const struct {
    const char* why;
    const char* pin;
  } cases[] = {{"the year", "2026"},
               {"the month and day", "1213"},
               {"the time", "1012"},
               {"a stake", "1600"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string pin = c.pin;
    std::string wide_pin;
    for (const char digit : pin)
      wide_pin += "\xEF\xBC" + std::string(1, static_cast<char>(0x90 + digit - '0'));
    state::Settings settings{"20261213", pin, "C:\\Pat98"};

    StopFacts facts;
    facts.written_at = "2026-12-13 10:12:03";
    facts.program = "Velmora Ver1.0d";
    facts.message = "掛け金 1600円 は投票画面で入力できません";
    facts.step = 0;
    facts.pat_dir = "C:\\Pat98";
    sequencer::TrailEntry paste =
        Entry(0, "send", "WM_PASTE <PIN> → ThunderRT6TextBox「」", "応答あり", false);
    paste.time = at;
    facts.actions = {paste};
    platform::WindowFacts box{"#32770", "ｴﾗｰﾒｯｾｰｼﾞ " + pin, {}, true, true, 0};
    platform::WindowFacts typed{"ThunderRT6TextBox", pin, {}, true, true, 1};
    facts.windows = {{0, 0x10, box}, {1, 0x11, typed}};
    facts.pat_boxes = {{"10:12:03", 0, "ｴﾗｰﾒｯｾｰｼﾞ",
                        "暗証番号 " + wide_pin + " が違います（加入者番号 20261213）"}};
    facts.files = {{"Uy-A.jra", 652, "2026-12-13 10:12:03", "meeting, 652 bytes: stake " + pin}};
    facts.screenshot = "Velmora-stop-20261213-101203.png";

    const std::string text = StopRecordText(facts, settings);
    for (const char* own :
         {"記録した時刻: 2026-12-13 10:12:03", "掛け金 1600円 は投票画面で入力できません",
          "10:12:03.000 [0] send WM_PASTE <PIN>", "Uy-A.jra  652 bytes  2026-12-13 10:12:03",
          "Velmora-stop-20261213-101203.png"}) {
      EXPECT_NE(text.find(own), std::string::npos) << own << "\n" << text;
    }
    // The program's reading of PAT's file is its own: an amount there is an amount.
    EXPECT_NE(text.find("meeting, 652 bytes: stake " + pin), std::string::npos) << text;
    for (const std::string& masked :
         {std::string("#32770「ｴﾗｰﾒｯｾｰｼﾞ <PIN>」"), std::string("ThunderRT6TextBox「」"),
          std::string("暗証番号 <PIN> が違います（加入者番号 <subscriber number>）")}) {
      EXPECT_NE(text.find(masked), std::string::npos) << masked << "\n" << text;
    }
    EXPECT_EQ(text.find(wide_pin), std::string::npos);
    EXPECT_EQ(text.find("「" + pin + "」"), std::string::npos);
  }
}

TEST(StopRecordTest, NamedBesideTheReportByTheMomentItWasWritten) {
  const platform::LocalTime at{2026, 3, 1, 9, 5, 7, 0};
  EXPECT_EQ(StopRecordPath("C:\\Velmora\\Velmora.set", at, ".txt"),
            "C:\\Velmora\\Velmora-stop-20260301-090507.txt");
  EXPECT_EQ(StopRecordPath("C:\\V.1\\Velmora.set", at, ".png"),
            "C:\\V.1\\Velmora-stop-20260301-090507.png");
}

}  // namespace
}  // namespace velmora::app
