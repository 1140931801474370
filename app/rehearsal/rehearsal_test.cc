// A rehearsal on the simulated machine: the command prepares the rehearsal's folder and
// starts a second Velmora there; that program plays a day against the stand-in with the
// user's bet settings, marked as a rehearsal, and the real settings file and the real PAT
// directory come out byte for byte as they were.

#include "app/rehearsal/rehearsal.h"

#include <gtest/gtest.h>

#include <map>

#include "harness/program_on_sim_test_support.h"
#include "platform/text_codec.h"
#include "standin/ledger.h"
#include "standin/scenario_parser.h"

namespace velmora::app {
namespace {

using platform::sim::FilesUnder;

constexpr std::int64_t kDayBound = 14LL * 60 * 60 * 1000;

constexpr char kBundled[] = "C:\\Velmora\\VelmoraStandIn.exe";
constexpr char kRehearsalPat[] = "C:\\Velmora\\Rehearsal\\Pat98\\Pat98.exe";

class RehearsalTest : public testing_support::ProgramOnSim {
 public:
  // The bundled stand-in beside the program, with its version resource or without.
  void Bundle(bool ours) {
    world().WriteFile(kBundled, "MZ the bundled stand-in");
    if (ours) {
      world().SetVersionStrings(
          kBundled, {{"ProductName", "Velmora PAT stand-in"}, {"InternalName", "VelmoraStandIn"}});
    }
  }
};

TEST_F(RehearsalTest, ARehearsalLeavesTheRealSettingsAndPatDirectoryAsTheyWere) {
  // The user's settings: the real account and PAT directory, the popularity favourite.
  const std::string settings =
      "[Option]\r\nPat98_ID=98765432\r\nPat98_PW=5555\r\nPat98_Dir=C:\\Pat98\\\r\n" +
      platform::Utf8ToCp932(
          "[買い方]\r\n方法=2\r\n購入勝式=1\r\n馬人気=0\r\n条件倍率=0\r\n"
          "[通知]\r\nURL=https://hooks.example.com/mine\r\n") +
      "[Rehearsal]\r\nClockRate=20\r\n";
  Install(
      "date 2026-03-01\nmeeting 阪神 kai=2 nichi=6\n  fill races=12 seed=11 first-post=10:05 "
      "every=30m\n",
      settings, platform::LocalTime{2026, 3, 1, 9, 30, 0, 0});
  Bundle(true);
  world().WriteFile("C:\\Pat98\\patwin.def", "\"00000000\"");
  world().WriteFile("C:\\Pat98\\Uy-A.jra", std::string(652, '0'));
  const auto real_pat = FilesUnder(world(), "C:\\Pat98");
  const std::string real_settings = FilesUnder(world(), "C:\\Velmora")["Velmora.set"];
  ASSERT_EQ(real_settings, settings);

  form().MenuClick("Rehearsal");
  EXPECT_TRUE(MessageTexts().empty()) << MessageTexts().front();
  ASSERT_EQ(world().shell_requests().size(), 1u);
  EXPECT_EQ(world().shell_requests()[0].file, "C:\\Velmora\\Velmora.exe");
  EXPECT_EQ(world().shell_requests()[0].directory, "C:\\Velmora\\Rehearsal");
  // This program's environment is as it was: the programs it starts later are not marked.
  EXPECT_FALSE(IsRehearsal(world().platform().environment));
  // The stand-in plays PAT under PAT's name only inside the rehearsal's folder.
  EXPECT_EQ(FilesUnder(world(), "C:\\Velmora\\Rehearsal")["Pat98/Pat98.exe"],
            "MZ the bundled stand-in");
  EXPECT_FALSE(world().platform().files.Exists("C:\\Velmora\\Pat98.exe"));

  // The second Velmora, as the shell starts it, with the stand-in playing the day the
  // command wrote.
  const standin::ScenarioParseResult day = standin::ParseScenario(
      world().ReadFile("C:\\Velmora\\Rehearsal\\Pat98\\standin.scn").value_or(""));
  ASSERT_TRUE(day.ok()) << day.error;
  CloseProgram();
  world().SetEnvironment(kRehearsalVariable, "1");
  pat_ = standin::sim::InstallSimPat(world(), *day.scenario, kRehearsalPat);
  StartProgram();
  EXPECT_EQ(form().caption(), "Velmora Ver1.0d【リハーサル】");
  EXPECT_FALSE(form().Menu("Rehearsal").enabled());
  EXPECT_EQ(state().settings.pat_id, kRehearsalSubscriber);
  EXPECT_EQ(state().settings.pat_dir, "C:\\Velmora\\Rehearsal\\Pat98");
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();

  // The day was played with the user's bets, against the stand-in in the rehearsal folder.
  const auto ledger = pat_->Ledger();
  EXPECT_FALSE(ledger.entries.empty());
  for (const auto& box : world().message_boxes()) {
    EXPECT_EQ(box.caption, "Velmora【リハーサル】") << box.text;
  }
  EXPECT_TRUE(world().platform().files.Exists("C:\\Velmora\\Rehearsal\\Velmora-report.html"));
  // A made-up day reaches nobody: no post to the user's address, and the report says so.
  EXPECT_TRUE(world().web_posts().empty()) << world().web_posts().front().body;
  EXPECT_NE(world()
                .ReadFile("C:\\Velmora\\Rehearsal\\Velmora-report.html")
                .value_or("")
                .find("リハーサルでは通知を送りません"),
            std::string::npos);
  EXPECT_FALSE(world().platform().files.Exists("C:\\Velmora\\Velmora-report.html"));
  // Nothing of the real side changed.
  EXPECT_EQ(FilesUnder(world(), "C:\\Pat98"), real_pat);
  EXPECT_EQ(FilesUnder(world(), "C:\\Velmora")["Velmora.set"], real_settings);
  const std::string rehearsal_settings =
      FilesUnder(world(), "C:\\Velmora\\Rehearsal")["Velmora.set"];
  EXPECT_EQ(rehearsal_settings.find("98765432"), std::string::npos);
  EXPECT_EQ(rehearsal_settings.find("5555"), std::string::npos);
  EXPECT_EQ(rehearsal_settings.find("hooks.example.com"), std::string::npos);
}

TEST_F(RehearsalTest, NoRehearsalWhileARunIsOnOrWithoutTheBundledStandIn) {
  Install(
      "date 2026-03-01\nmeeting 阪神 kai=2 nichi=6\n  fill races=12 seed=11 first-post=10:05 "
      "every=30m\n");
  form().MenuClick("Rehearsal");
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_NE(MessageTexts()[0].find("VelmoraStandIn.exe"), std::string::npos);
  Bundle(true);
  form().Click("AutoBut");
  form().MenuClick("Rehearsal");
  ASSERT_EQ(MessageTexts().size(), 2u);
  EXPECT_NE(MessageTexts()[1].find("自動実行中"), std::string::npos);
  EXPECT_TRUE(world().shell_requests().size() <= 1u);  // PAT's start only
}

// Whatever stands where the stand-in is looked for or put, only the program whose version
// resource proves it the stand-in is copied: nothing else is copied, overwritten or started.
TEST_F(RehearsalTest, OnlyTheProvedStandInIsCopiedAndNothingIsOverwritten) {
  Install(
      "date 2026-03-01\nmeeting 阪神 kai=2 nichi=6\n  fill races=12 seed=11 first-post=10:05 "
      "every=30m\n");
  Bundle(false);
  form().MenuClick("Rehearsal");
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_NE(MessageTexts()[0].find("練習用プログラムではありません"), std::string::npos);
  EXPECT_FALSE(world().platform().files.Exists(kRehearsalPat));

  // A program that is not the stand-in already stands where the rehearsal's PAT goes.
  Bundle(true);
  world().WriteFile(kRehearsalPat, "MZ someone's PAT");
  form().MenuClick("Rehearsal");
  ASSERT_EQ(MessageTexts().size(), 2u);
  EXPECT_EQ(MessageTexts()[1].find(kRehearsalPat), 0u) << MessageTexts()[1];
  EXPECT_EQ(FilesUnder(world(), "C:\\Velmora\\Rehearsal")["Pat98/Pat98.exe"], "MZ someone's PAT");
  EXPECT_TRUE(world().shell_requests().empty());
}

// The rehearsing program proves its PAT before starting it: a Pat98.exe that is not the
// stand-in, or says only part of what the stand-in says of itself, is refused with a
// message and never started; the stand-in is started.
TEST_F(RehearsalTest, TheRehearsingProgramStartsOnlyTheStandIn) {
  // An address written into the rehearsal's own settings by hand: still nothing is sent.
  const std::string settings =
      "[Option]\r\nPat98_ID=12345678\r\nPat98_PW=1234\r\nPat98_Dir=C:"
      "\\Velmora\\Rehearsal\\Pat98\r\n" +
      platform::Utf8ToCp932("[通知]\r\nURL=http://127.0.0.1:8080/hook\r\n");
  const struct {
    const char* name;
    platform::VersionStrings strings;
    bool ours;
  } cases[] = {
      {"another program", {}, false},
      {"the product's name alone", {{"ProductName", "Velmora PAT stand-in"}}, false},
      {"the internal name alone", {{"InternalName", "VelmoraStandIn"}}, false},
      {"a name of its own",
       {{"ProductName", "Velmora PAT stand-in"}, {"InternalName", "Pat98"}},
       false},
      {"the stand-in",
       {{"ProductName", "Velmora PAT stand-in"}, {"InternalName", "VelmoraStandIn"}},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Install(
        "date 2026-03-01\nmeeting 阪神 kai=2 nichi=6\n  fill races=12 seed=11 "
        "first-post=10:05 every=30m\n");
    CloseProgram();
    world().SetEnvironment(kRehearsalVariable, "1");
    world().WriteFile("C:\\Velmora\\Rehearsal\\Velmora.set", settings);
    int started = 0;
    world().InstallProgram(kRehearsalPat, [&](std::string_view) { ++started; });
    world().SetVersionStrings(kRehearsalPat, c.strings);
    StartProgram();
    form().Click("AutoBut");
    EXPECT_EQ(started, c.ours ? 1 : 0);
    if (c.ours) {
      EXPECT_TRUE(MessageTexts().empty());
    } else {
      ASSERT_EQ(MessageTexts().size(), 1u);
      EXPECT_EQ(MessageTexts()[0], StopText(state::StopId::kRehearsalRefusesPat,
                                            {"C:\\Velmora\\Rehearsal\\Pat98\\Pat98.Exe"}));
      EXPECT_TRUE(world().shell_requests().empty());
      ASSERT_TRUE(RunToStop(5000));
      EXPECT_TRUE(world().web_posts().empty()) << world().web_posts().front().body;
    }
  }
}

TEST(RehearsalClockTest, StartsBeforeTheGateAtTheChosenRate) {
  EXPECT_EQ(RehearsalClock(10), "09:30@10");
  EXPECT_EQ(RehearsalClock(0), "09:30@1");
  EXPECT_EQ(RehearsalClock(500), "09:30@60");
}

}  // namespace
}  // namespace velmora::app
