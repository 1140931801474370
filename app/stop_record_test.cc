// The stop record's text: what the step waited for and what PAT left unanswered, picked
// from the trail; the account taken out in every width; the file's name.
#include "app/stop_record.h"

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
  const std::string text = StopRecordText(facts);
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

TEST(StopRecordTest, TheAccountGoesInEveryWidth) {
  state::Settings settings;
  settings.pat_id = "12345678";
  settings.pat_password = "2345";  // inside the number
  const struct {
    const char* text;
    const char* without;
  } cases[] = {
      {"number 12345678 pin 2345", "number <subscriber number> pin <PIN>"},
      {"１２３４５６７８ と ２３４５", "<subscriber number> と <PIN>"},
      {"12345678912345678", "<subscriber number>9<subscriber number>"},
      {"nothing of it", "nothing of it"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithoutSecrets(c.text, settings), c.without) << c.text;
  EXPECT_EQ(WithoutSecrets("1234", state::Settings{}), "1234");
}

TEST(StopRecordTest, NamedBesideTheReportByTheMomentItWasWritten) {
  const platform::LocalTime at{2026, 3, 1, 9, 5, 7, 0};
  EXPECT_EQ(StopRecordPath("C:\\Velmora\\Velmora.set", at, ".txt"),
            "C:\\Velmora\\Velmora-stop-20260301-090507.txt");
  EXPECT_EQ(StopRecordPath("C:\\V.1\\Velmora.set", at, ".bmp"),
            "C:\\V.1\\Velmora-stop-20260301-090507.bmp");
}

}  // namespace
}  // namespace velmora::app
