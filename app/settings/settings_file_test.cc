#include "app/settings/settings_file.h"

#include <gtest/gtest.h>

#include "app/settings/pin_protection.h"
#include "platform/sim/sim_test_support.h"
#include "platform/text_codec.h"

namespace velmora::app {
namespace {

namespace index = state::run_index;
constexpr char kPath[] = "C:\\Velmora\\Velmora.set";

class SettingsFileTest : public ::testing::Test {
 protected:
  SettingsFileTest() : file_(sim_.world.platform().profile, sim_.world.platform().secrets, kPath) {
    sim_.world.WriteFile("C:\\Velmora\\Velmora.exe", "MZ");
  }
  // Writes the settings file as a user's editor would, in code page 932.
  void WriteSettings(std::string_view utf8) {
    sim_.world.WriteFile(kPath, platform::Utf8ToCp932(utf8));
  }
  std::string StoredPin() {
    return sim_.world.platform().profile.ReadString(kPath, "Option", "Pat98_PW", "(missing)");
  }

  platform::sim::ScratchWorld sim_;
  SettingsFile file_;
  state::ProgramState state_;
};

TEST(SettingsFilePathTest, ReplacesTheProgramsExtension) {
  EXPECT_EQ(SettingsFilePath("C:\\Velmora\\Velmora.exe"), "C:\\Velmora\\Velmora.set");
  EXPECT_EQ(SettingsFilePath("C:\\v1.2\\Velmora"), "C:\\v1.2\\Velmora.set");
}

TEST(ReadIntegerTextTest, DecimalOrHexadecimalWithin32BitsElseTheDefault) {
  struct Case {
    const char* text;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"12", 12},
      {"+7", 7},
      {"-1", -1},
      {"0x10", 16},
      {"0X1f", 31},
      {"$10", 16},
      {"$FFFFFFFF", -1},
      {"0x7FFFFFFF", 2147483647},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", -99},
      {"-2147483649", -99},
      {"0x100000000", -99},
      {"", -99},
      {"abc", -99},
      {"0x", -99},
      {"$", -99},
      {"-", -99},
      {"12a", -99},
      {"1.5", -99},
      {"0x1g", -99},
      {"-0x10", -99},
      {"１２", -99},  // full-width digits are no number
  };
  for (const Case& c : cases) EXPECT_EQ(ReadIntegerText(c.text, -99), c.expected) << c.text;
}

TEST_F(SettingsFileTest, NoFileGivesEveryDefault) {
  EXPECT_EQ(LoadSettings(file_, state_), 500);
  EXPECT_EQ(state_.settings.pat_id, "00000000");
  EXPECT_EQ(state_.settings.pat_password, "8147");
  EXPECT_EQ(state_.settings.pat_dir, "C:\\Progra~1\\Pat98\\");
  const std::int32_t stakes[] = {100, 100, 100, 200, 200, 400, 400, 500, 800, 800, 800, 1600};
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(state_.run.RaceHorse(n), 0) << n;
    EXPECT_EQ(state_.run.ChaseStake(n), stakes[n - 1]) << n;
  }
  EXPECT_EQ(state_.run[index::kBetKind], 1);
  EXPECT_EQ(state_.run[index::kBuyMethod], 2);
  EXPECT_EQ(state_.run[index::kPopularityRank], 0);
  EXPECT_EQ(state_.run[index::kMinOdds], 15);
  EXPECT_EQ(state_.run[index::kOddsLeadMinutes], 6);
  // Reading never creates the file.
  EXPECT_FALSE(sim_.world.platform().files.Exists(kPath));
}

TEST_F(SettingsFileTest, IntegerKeysFollowTheirReadingRules) {
  struct Case {
    const char* section;
    const char* key;
    const char* text;
    int run_index;  // 0: the timer interval
    std::int32_t expected;
  };
  const Case cases[] = {
      {"Option", "PatControlSpeed", "1", 0, 20},
      {"Option", "PatControlSpeed", "5", 0, 3000},
      {"Option", "PatControlSpeed", "0", 0, 500},
      {"Option", "PatControlSpeed", "9", 0, 500},
      {"買い方", "条件倍率", "0", index::kMinOdds, 0},
      {"買い方", "条件倍率", "11", index::kMinOdds, 990},
      {"買い方", "条件倍率", "12", index::kMinOdds, 15},
      {"買い方", "条件倍率", "-1", index::kMinOdds, 15},
      {"買い方", "馬人気", "19", index::kPopularityRank, 0},
      {"買い方", "馬人気", "18", index::kPopularityRank, 18},
      {"買い方", "馬人気", "-1", index::kPopularityRank, -1},
      {"その他", "獲得時刻", "10", index::kOddsLeadMinutes, 6},
      {"その他", "獲得時刻", "2", index::kOddsLeadMinutes, 2},
      {"買い目", "1Race", "25", index::kRaceHorseFirst, 25},
      {"買い目", "2Race", "0x10", index::kRaceHorseFirst + 1, 16},
      {"買い目", "2Race", "abc", index::kRaceHorseFirst + 1, 0},
      {"掛け金", "12Race", "", index::kChaseStakeFirst + 11, 1600},
      {"掛け金", "1race", "300", index::kChaseStakeFirst, 300},  // key names ignore case
      {"買い方", "購入勝式", "2", index::kBetKind, 2},
      {"買い方", "方法", "1", index::kBuyMethod, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key + "=" + c.text);
    WriteSettings(std::string("[") + c.section + "]\r\n" + c.key + "=" + c.text + "\r\n");
    const int interval = LoadSettings(file_, state_);
    EXPECT_EQ(c.run_index == 0 ? interval : state_.run[c.run_index], c.expected);
  }
}

TEST_F(SettingsFileTest, TheResumeAndTheDaysLimitsAreOffUnlessSetAndReadByTheirRules) {
  const struct {
    const char* text;
    bool resume;
    int count;
    std::int32_t invest;
    std::int32_t loss;
  } cases[] = {
      {"", false, 3, 0, 0},
      {"[自動再開]\r\n有効=1\r\n回数=10\r\n[上限]\r\n投資=30000\r\n損失=5000\r\n", true, 10, 30000,
       5000},
      {"[自動再開]\r\n有効=2\r\n回数=1\r\n", false, 1, 0, 0},  // only 1 turns it on
      {"[自動再開]\r\n有効=1\r\n回数=11\r\n", true, 3, 0, 0},
      {"[自動再開]\r\n回数=0\r\n[上限]\r\n投資=-100\r\n損失=abc\r\n", false, 3, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    state_ = state::ProgramState{};
    WriteSettings(c.text);
    LoadSettings(file_, state_);
    EXPECT_EQ(state_.auto_resume.enabled, c.resume);
    EXPECT_EQ(state_.auto_resume.count, c.count);
    EXPECT_EQ(state_.day_limits.invest_yen, c.invest);
    EXPECT_EQ(state_.day_limits.loss_yen, c.loss);
  }
}

TEST_F(SettingsFileTest, TextKeysPresentButEmptyAreEmpty) {
  WriteSettings("[Option]\r\nPat98_ID=\r\nPat98_PW=\r\nPat98_Dir=D:\\PAT\r\n");
  LoadSettings(file_, state_);
  EXPECT_EQ(state_.settings.pat_id, "");
  EXPECT_EQ(state_.settings.pat_password, "");
  EXPECT_EQ(state_.settings.pat_dir, "D:\\PAT");
}

TEST_F(SettingsFileTest, ThePinIsStoredProtectedAndAnOlderPlainPinIsStillRead) {
  WriteSettings("[Option]\r\nPat98_PW=5678\r\n");
  EXPECT_EQ(file_.ReadPin(), "5678");  // written by an older version

  file_.WritePin("1234");
  const std::string stored = StoredPin();
  EXPECT_TRUE(stored.starts_with("protected:")) << stored;
  EXPECT_EQ(stored.find("1234"), std::string::npos);
  EXPECT_EQ(file_.ReadPin(), "1234");

  // A protected PIN that cannot be recovered (another user's, a damaged value) reads as
  // no PIN at all, so the start button asks for it.
  sim_.world.SetSecretStoreFailing(true);
  EXPECT_EQ(file_.ReadPin(), "");
  sim_.world.SetSecretStoreFailing(false);
  WriteSettings("[Option]\r\nPat98_PW=protected:***\r\n");
  EXPECT_EQ(file_.ReadPin(), "");
}

TEST_F(SettingsFileTest, APinThatCannotBeProtectedIsNotWritten) {
  WriteSettings("[Option]\r\nPat98_PW=5678\r\n");
  sim_.world.SetSecretStoreFailing(true);
  EXPECT_THROW(file_.WritePin("1234"), SettingsWriteError);
  EXPECT_EQ(StoredPin(), "5678");
}

TEST_F(SettingsFileTest, AKeyThatCannotBeWrittenEndsTheWritingWithThePath) {
  file_.WriteInteger("買い目", "1Race", 3);
  sim_.world.SetUnwritable(kPath, true);
  try {
    file_.WriteInteger("買い目", "2Race", 4);
    FAIL() << "no error";
  } catch (const SettingsWriteError& error) {
    EXPECT_STREQ(error.what(), "C:\\Velmora\\Velmora.set に書き込めません");
  }
  EXPECT_EQ(file_.ReadInteger("買い目", "1Race", 0), 3);
  EXPECT_EQ(file_.ReadInteger("買い目", "2Race", 0), 0);
}

}  // namespace
}  // namespace velmora::app
