#include "platform/sim/sim_world.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/sim/sim_test_support.h"
#include "platform/text_codec.h"
#include "platform/window_messages.h"
#include "ui/form.h"

namespace velmora::platform::sim {
namespace {

WindowOptions Top(std::string class_name, std::string caption) {
  WindowOptions options;
  options.class_name = std::move(class_name);
  options.caption = std::move(caption);
  return options;
}

WindowOptions Child(WindowHandle parent, std::string class_name, std::string caption) {
  WindowOptions options = Top(std::move(class_name), std::move(caption));
  options.parent = parent;
  return options;
}

TEST(SimDesktopTest, FindsTopLevelWindowsInZOrder) {
  ScratchWorld w;
  Desktop& desktop = w.world.platform().desktop;
  const WindowHandle first = w.world.CreateWindow(Top("ThunderRT6FormDC", "通信"));
  const WindowHandle second = w.world.CreateWindow(Top("#32770", "通信"));
  // The newer window lies on top and is found first; an empty class matches any.
  EXPECT_EQ(desktop.FindTopLevel("", "通信"), second);
  EXPECT_EQ(desktop.FindTopLevel("ThunderRT6FormDC", "通信"), first);
  // Captions are exact: no prefix, and half-width differs from full-width.
  EXPECT_EQ(desktop.FindTopLevel("", "通"), kNoWindow);
  EXPECT_EQ(desktop.FindTopLevel("", "ﾂｳｼﾝ"), kNoWindow);
  // Bringing a window to the foreground puts it on top.
  EXPECT_TRUE(desktop.BringToForeground(first));
  EXPECT_EQ(desktop.FindTopLevel("", "通信"), first);
  EXPECT_EQ(w.world.Foreground(), first);
  w.world.DestroyWindow(first);
  EXPECT_EQ(desktop.FindTopLevel("", "通信"), second);
  EXPECT_FALSE(desktop.IsWindow(first));
}

TEST(SimDesktopTest, FindChildFollowsFindWindowExOrderAndAfter) {
  ScratchWorld w;
  Desktop& desktop = w.world.platform().desktop;
  const WindowHandle form = w.world.CreateWindow(Top("ThunderRT6FormDC", "投票"));
  const WindowHandle frame = w.world.CreateWindow(Child(form, "ThunderRT6Frame", ""));
  const WindowHandle box1 = w.world.CreateWindow(Child(form, "ThunderRT6TextBox", "a"));
  const WindowHandle box2 = w.world.CreateWindow(Child(form, "ThunderRT6TextBox", ""));
  const WindowHandle inner = w.world.CreateWindow(Child(frame, "ThunderRT6TextBox", "a"));

  // Creation order; only direct children.
  EXPECT_EQ(desktop.FindChild(form, kNoWindow, "ThunderRT6TextBox", std::nullopt), box1);
  EXPECT_EQ(desktop.FindChild(form, box1, "ThunderRT6TextBox", std::nullopt), box2);
  EXPECT_EQ(desktop.FindChild(form, box2, "ThunderRT6TextBox", std::nullopt), kNoWindow);
  EXPECT_EQ(desktop.FindChild(frame, kNoWindow, "ThunderRT6TextBox", std::nullopt), inner);
  // An empty caption matches only children without a caption.
  EXPECT_EQ(desktop.FindChild(form, kNoWindow, "ThunderRT6TextBox", ""), box2);
  EXPECT_EQ(desktop.FindChild(form, kNoWindow, "ThunderRT6TextBox", "a"), box1);
  // `after` that is not a child of the parent finds nothing.
  EXPECT_EQ(desktop.FindChild(form, inner, "ThunderRT6TextBox", std::nullopt), kNoWindow);
  // No parent: the top-level windows.
  EXPECT_EQ(desktop.FindChild(kNoWindow, kNoWindow, "ThunderRT6FormDC", "投票"), form);

  // Rectangles of children are reported in screen coordinates.
  ASSERT_TRUE(desktop.Move(form, 100, 50, 300, 200, true));
  ASSERT_TRUE(desktop.Move(frame, 10, 20, 50, 40, true));
  EXPECT_EQ(desktop.GetRect(frame), (Rect{110, 70, 160, 110}));
  EXPECT_EQ(desktop.GetRect(box1), (Rect{100, 50, 100, 50}));
}

TEST(SimDesktopTest, SentMessagesRunAtOncePostedOnesWaitForMessageProcessing) {
  ScratchWorld w;
  Desktop& desktop = w.world.platform().desktop;
  EventLoop& loop = w.world.platform().loop;
  std::vector<unsigned> handled;
  WindowOptions options = Top("Box", "box");
  WindowHandle self = kNoWindow;
  options.proc = [&](WindowHandle, unsigned message, std::uintptr_t, std::intptr_t) {
    handled.push_back(message);
    // A message posted while handling one is handled in the same round, after it.
    if (message == kWmSetFocus) desktop.Post(self, kWmPaste, 0, 0);
    return std::intptr_t{7};
  };
  self = w.world.CreateWindow(options);

  EXPECT_EQ(desktop.Post(self, kWmKeyDown, kVkTab, 0), true);
  EXPECT_EQ(desktop.Send(self, kBmClick, 0, 0), 7);
  EXPECT_EQ(handled, (std::vector<unsigned>{kBmClick}));
  desktop.Post(self, kWmSetFocus, 0, 1);
  loop.Sleep(500);  // a sleep handles nothing
  EXPECT_EQ(handled.size(), 1u);
  loop.ProcessPendingMessages();
  EXPECT_EQ(handled, (std::vector<unsigned>{kBmClick, kWmKeyDown, kWmSetFocus, kWmPaste}));

  const std::vector<MessageRecord>& records = w.world.messages();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0], (MessageRecord{self, kBmClick, 0, 0, false, 0}));
  EXPECT_EQ(records[1], (MessageRecord{self, kWmKeyDown, kVkTab, 0, true, 500}));

  // A hung window: sends give up after the time-out, posts wait until it answers.
  w.world.ClearMessages();
  w.world.SetHung(self, true);
  const std::int64_t before = w.world.now_ms();
  EXPECT_EQ(desktop.Send(self, kBmClick, 0, 0), std::nullopt);
  EXPECT_GT(w.world.now_ms(), before);
  desktop.Post(self, kWmKeyDown, kVkReturn, 0);
  loop.ProcessPendingMessages();
  EXPECT_TRUE(w.world.messages().empty());
  w.world.SetHung(self, false);
  loop.ProcessPendingMessages();
  ASSERT_EQ(w.world.messages().size(), 1u);
  EXPECT_EQ(w.world.messages()[0].wparam, kVkReturn);

  w.world.DestroyWindow(self);
  EXPECT_EQ(desktop.Send(self, kBmClick, 0, 0), std::nullopt);
  EXPECT_FALSE(desktop.Post(self, kBmClick, 0, 0));
}

ui::FormDesign TimerFormDesign() {
  ui::FormDesign design;
  design.name = "F";
  design.class_name = "TF";
  design.caption = "f";
  design.timers = {ui::TimerDesign{"Fast", 300, true}, ui::TimerDesign{"Slow", 1000, false}};
  return design;
}

TEST(SimTimerTest, TimersFireOnlyDuringMessageProcessingAndCoalesce) {
  ScratchWorld w;
  ui::Form form(TimerFormDesign());
  std::vector<std::int64_t> fast, slow;
  form.GetTimer("Fast").on_tick = [&] { fast.push_back(w.world.now_ms()); };
  form.GetTimer("Slow").on_tick = [&] { slow.push_back(w.world.now_ms()); };
  w.world.form_host().Realize(form, false);
  EventLoop& loop = w.world.platform().loop;

  loop.Sleep(299);
  loop.ProcessPendingMessages();
  EXPECT_TRUE(fast.empty());  // first tick one interval after arming
  loop.Sleep(1000);           // three intervals pass while nothing is processed
  loop.ProcessPendingMessages();
  EXPECT_EQ(fast, (std::vector<std::int64_t>{1299}));  // one tick for all of them
  w.world.RunFor(301);  // the next tick stays on the original grid: 1500
  EXPECT_EQ(fast, (std::vector<std::int64_t>{1299, 1500}));

  // Arming starts a fresh interval; disarming stops it; a new interval starts over.
  form.GetTimer("Slow").Arm();
  w.world.RunFor(999);
  EXPECT_TRUE(slow.empty());
  w.world.RunFor(1);
  EXPECT_EQ(slow, (std::vector<std::int64_t>{2600}));
  form.GetTimer("Slow").SetInterval(100);
  w.world.RunFor(100);
  EXPECT_EQ(slow.back(), 2700);
  form.GetTimer("Slow").Disarm();
  form.GetTimer("Fast").Disarm();
  const std::size_t ticks = fast.size() + slow.size();
  w.world.RunFor(5000);
  EXPECT_EQ(fast.size() + slow.size(), ticks);
  w.world.form_host().Destroy(form);
}

TEST(SimTimerTest, QuietTicksArePassedOverUpToAnEventOrATickThatMayMatter) {
  constexpr std::int64_t kAlways = std::numeric_limits<std::int64_t>::max();
  const struct {
    bool passing;
    std::vector<std::string> seen;
  } cases[] = {
      {true,
       {"slow x2@2000", "fast x8@2400", "fast@2700", "fast@3000", "slow@3000", "fast@3300",
        "fast@3600", "fast@3900", "slow@4000", "fast@4200", "fast@4500", "fast x1@4800",
        "event@5000", "slow@5000", "fast x4@6000", "slow x1@6000"}},
      {false, {}},  // every tick runs: fast every 300 ms, slow every 1000 ms
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.passing);
    ScratchWorld w;
    w.world.SetPassingQuietTicks(c.passing);
    ui::Form form(TimerFormDesign());
    ui::Timer& fast = form.GetTimer("Fast");
    ui::Timer& slow = form.GetTimer("Slow");
    std::vector<std::string> seen;
    auto note = [&](const std::string& what) {
      seen.push_back(what + "@" + std::to_string(w.world.now_ms()));
    };
    fast.on_tick = [&] { note("fast"); };
    slow.on_tick = [&] { note("slow"); };
    fast.on_ticks_passed = [&](int count) { note("fast x" + std::to_string(count)); };
    slow.on_ticks_passed = [&](int count) { note("slow x" + std::to_string(count)); };
    // Fast's ticks never matter; slow's may be passed over until 2500 and from 4500 on.
    fast.quiet_for_ms = [] { return kAlways; };
    slow.quiet_for_ms = [&]() -> std::int64_t {
      const std::int64_t now = w.world.now_ms();
      return now < 2500 ? 2500 - now : now >= 4500 ? kAlways : 0;
    };
    w.world.form_host().Realize(form, false);
    slow.Arm();
    w.world.After(5000, [&] { note("event"); });
    w.world.RunFor(6000);
    EXPECT_EQ(w.world.now_ms(), 6000);

    std::vector<std::string> expected = c.seen;
    if (!c.passing) {
      // Ties go to the timer armed first; an event runs before the ticks due with it.
      for (int t = 100; t <= 6000; t += 100) {
        if (t == 5000) expected.push_back("event@5000");
        if (t % 300 == 0) expected.push_back("fast@" + std::to_string(t));
        if (t % 1000 == 0) expected.push_back("slow@" + std::to_string(t));
      }
    }
    EXPECT_EQ(seen, expected);
    // Passed or run, each timer had all its ticks: 20 of fast and 6 of slow.
    const SimWorld::TickCounts ticks = w.world.tick_counts();
    EXPECT_EQ(ticks.run + ticks.passed, 26);
    EXPECT_EQ(ticks.passed, c.passing ? 16 : 0);
    w.world.form_host().Destroy(form);
  }
}

TEST(SimTimerTest, ScheduledEventsRunInTimeOrderAndCanBeCancelled) {
  ScratchWorld w;
  std::vector<int> order;
  w.world.After(200, [&] { order.push_back(2); });
  const auto cancelled = w.world.After(100, [&] { order.push_back(0); });
  w.world.After(100, [&] { order.push_back(1); });
  w.world.Cancel(cancelled);
  EXPECT_TRUE(w.world.RunUntil([&] { return order.size() == 2; }, 1000));
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(w.world.now_ms(), 200);
  EXPECT_FALSE(w.world.RunUntil([] { return false; }, 50));
  EXPECT_EQ(w.world.now_ms(), 250);
}

TEST(SimTimerTest, AnEventAtATimeOfDayFollowsTheClockAsItIsSet) {
  ScratchWorld w;  // 10:00:00
  std::vector<std::int64_t> ran;
  auto note = [&] { ran.push_back(w.world.now_ms()); };
  w.world.AtTimeOfDay((10 * 60 + 1) * 60'000, note);  // 10:01
  w.world.AtTimeOfDay(11 * 3'600'000, note);          // 11:00
  w.world.RunFor(30'000);
  w.world.SetTimeOfDay(9, 59, 0);  // set back: 10:01 is two minutes away again
  w.world.RunFor(119'999);
  EXPECT_TRUE(ran.empty());
  w.world.RunFor(1);
  EXPECT_EQ(ran, (std::vector<std::int64_t>{150'000}));
  w.world.SetTimeOfDay(11, 30, 0);  // set past 11:00: due at once
  w.world.RunFor(0);
  EXPECT_EQ(ran, (std::vector<std::int64_t>{150'000, 150'000}));
  // A time the clock shows already is due at once; a cancelled one never runs.
  w.world.AtTimeOfDay(11 * 3'600'000, note);
  w.world.Cancel(w.world.AtTimeOfDay(12 * 3'600'000, note));
  w.world.RunFor(24 * 3'600'000);
  EXPECT_EQ(ran, (std::vector<std::int64_t>{150'000, 150'000, 150'000}));
}

TEST(SimClockTest, KeepsTheTimeOfDayAndWritesTheLongTimeFormat) {
  ScratchWorld w(LocalTime{2026, 12, 31, 9, 5, 7, 0});
  Clock& clock = w.world.platform().clock;
  EXPECT_EQ(clock.LongTimeText(clock.Now()), "9:05:07");
  w.world.SetTimeOfDay(23, 59, 59);
  w.world.platform().loop.Sleep(1000);
  const LocalTime next_day = clock.Now();
  EXPECT_EQ(clock.LongTimeText(next_day), "0:00:00");
  EXPECT_EQ((std::array{next_day.year, next_day.month, next_day.day}), (std::array{2027, 1, 1}));
  w.world.SetTimeOfDay(13, 40, 0);
  EXPECT_EQ(clock.LongTimeText(clock.Now()), "13:40:00");
  EXPECT_EQ(clock.Now().day, 1);
}

TEST(SimFileSystemTest, MapsWindowsPathsWithoutRegardToCase) {
  ScratchWorld w;
  FileSystem& files = w.world.platform().files;
  w.world.WriteFile("C:\\Pat98\\Uy-A.jra", "abcdef");
  // Another spelling finds the same file, which keeps the name it was made with.
  w.world.WriteFile("c:\\pat98\\uy-a.JRA", "abcdef");
  EXPECT_EQ(w.world.FilePaths(), (std::vector<std::string>{"C:\\Pat98\\Uy-A.jra"}));
  EXPECT_TRUE(files.Exists("C:\\PAT98\\UY-A.JRA"));
  ReadResult read = files.ReadPrefix("C:\\pat98\\Uy-A.jra", 4);
  EXPECT_EQ(read.status, ReadStatus::kOk);
  EXPECT_EQ(std::string(read.bytes.begin(), read.bytes.end()), "abcd");
  EXPECT_EQ(files.ReadPrefix("C:\\Pat98\\Uy-A.jra", 100).bytes.size(), 6u);
  EXPECT_EQ(files.ReadPrefix("C:\\Pat98\\Uy-B.jra", 4).status, ReadStatus::kMissing);
  w.world.SetUnreadable("C:\\Pat98\\UY-A.jra", true);
  EXPECT_EQ(files.ReadPrefix("C:\\Pat98\\Uy-A.jra", 4).status, ReadStatus::kCannotOpen);

  w.world.WriteFile("C:\\Pat98\\data\\x.txt", "");
  w.world.SetAttributes("C:\\Pat98\\Uy-A.jra", kAttributeHidden);
  const std::vector<DirectoryEntry> listed = files.List("C:\\PAT98\\*");
  ASSERT_EQ(listed.size(), 4u);
  EXPECT_EQ(listed[0].name, ".");
  EXPECT_EQ(listed[1].name, "..");
  EXPECT_EQ(listed[2].name, "data");
  EXPECT_EQ(listed[2].attributes, kAttributeDirectory);
  EXPECT_EQ(listed[3].name, "Uy-A.jra");
  EXPECT_EQ(listed[3].attributes, kAttributeHidden);
  EXPECT_EQ(listed[3].size, 6u);
  EXPECT_EQ(listed[2].modified, "");
  EXPECT_EQ(listed[3].modified, "2026-03-01 10:00:00");
  EXPECT_EQ(files.List("C:\\*").front().name, "Pat98");  // a drive's root has no dots
  EXPECT_EQ(files.Attributes("C:\\Pat98\\data\\x.txt"), kAttributeArchive);
  EXPECT_EQ(files.Attributes("C:\\Pat98\\none"), std::nullopt);

  EXPECT_EQ(files.ProgramPath(), "C:\\Velmora\\Velmora.exe");
  EXPECT_TRUE(files.SetCurrentDirectory("c:\\pat98\\DATA"));
  EXPECT_TRUE(files.Exists("X.TXT"));
  EXPECT_TRUE(files.Exists("..\\uy-a.jra"));
  EXPECT_FALSE(files.SetCurrentDirectory("C:\\Nowhere"));

  EXPECT_FALSE(w.world.RemoveFile("C:\\Pat98\\data"));  // a directory is no file
  EXPECT_TRUE(w.world.RemoveFile("C:\\PAT98\\DATA\\X.TXT"));
  EXPECT_FALSE(files.Exists("C:\\Pat98\\data\\x.txt"));
  EXPECT_FALSE(w.world.RemoveFile("C:\\Pat98\\data\\x.txt"));
}

// A file tells its last write by the machine's clock, to the second, or the time it was
// dated with: "written on the day" is judged here as on the host.
TEST(SimFileSystemTest, AFileKeepsTheTimeOfItsLastWriteOrTheTimeItWasDatedWith) {
  ScratchWorld w;
  FileSystem& files = w.world.platform().files;
  std::string error;
  ASSERT_TRUE(files.CreateDirectories("C:\\Velmora", error)) << error;
  w.world.RunFor(61'250);
  ASSERT_TRUE(files.WriteWholeFile("C:\\Velmora\\a.txt", "a", error)) << error;
  EXPECT_EQ(files.WrittenAt("c:\\velmora\\A.TXT"), (LocalTime{2026, 3, 1, 10, 1, 1, 0}));
  w.world.RunFor(2'000);
  ASSERT_TRUE(files.AppendToFile("C:\\Velmora\\a.txt", "b", error)) << error;
  EXPECT_EQ(files.WrittenAt("C:\\Velmora\\a.txt"), (LocalTime{2026, 3, 1, 10, 1, 3, 0}));

  const LocalTime last_year{2025, 12, 28, 16, 5, 9, 0};
  ASSERT_TRUE(files.SetWrittenAt("C:\\Velmora\\a.txt", {2025, 12, 28, 16, 5, 9, 400}, error));
  EXPECT_EQ(files.WrittenAt("C:\\Velmora\\a.txt"), last_year);
  EXPECT_EQ(files.List("C:\\Velmora\\a.txt").at(0).modified, "2025-12-28 16:05:09");
  // Reading leaves the time as it is; writing again dates it anew.
  EXPECT_EQ(files.ReadPrefix("C:\\Velmora\\a.txt", 2).status, ReadStatus::kOk);
  EXPECT_EQ(files.WrittenAt("C:\\Velmora\\a.txt"), last_year);
  w.world.WriteFile("C:\\Velmora\\a.txt", "c");
  EXPECT_EQ(files.WrittenAt("C:\\Velmora\\a.txt"), (LocalTime{2026, 3, 1, 10, 1, 3, 0}));

  // A directory has no write time to tell, and nothing is dated that is not there.
  EXPECT_EQ(files.WrittenAt("C:\\Velmora"), std::nullopt);
  EXPECT_EQ(files.WrittenAt("C:\\Velmora\\b.txt"), std::nullopt);
  EXPECT_FALSE(files.SetWrittenAt("C:\\Velmora\\b.txt", last_year, error));
  EXPECT_FALSE(files.SetWrittenAt("C:\\Velmora", last_year, error));
  EXPECT_FALSE(files.Exists("C:\\Velmora\\b.txt"));
}

TEST(SimShellTest, StartsInstalledProgramsAndReportsMissingOnes) {
  ScratchWorld w;
  Shell& shell = w.world.platform().shell;
  std::vector<std::string> started_in;
  w.world.InstallProgram("C:\\Pat98\\Pat98.exe",
                         [&](std::string_view directory) { started_in.emplace_back(directory); });
  EXPECT_GT(shell.Open("Pat98.Exe", "", "C:\\PAT98\\", kNoWindow, kShowDefault), 32);
  EXPECT_EQ(started_in, (std::vector<std::string>{"C:\\PAT98\\"}));
  EXPECT_EQ(shell.Open("Pat98.Exe", "", "C:\\Progra~1\\Pat98\\", kNoWindow, kShowDefault),
            kShellPathNotFound);
  w.world.WriteFile("C:\\Empty\\readme.txt", "");
  EXPECT_EQ(shell.Open("Pat98.Exe", "", "C:\\Empty", kNoWindow, kShowDefault), kShellFileNotFound);
  EXPECT_GT(shell.Open("https://example.invalid/", "", "", kNoWindow, kShowDefault), 32);
  EXPECT_EQ(started_in.size(), 1u);
  ASSERT_EQ(w.world.shell_requests().size(), 4u);
  EXPECT_EQ(w.world.shell_requests()[1].result, kShellPathNotFound);
  EXPECT_EQ(w.world.shell_requests()[0].show_mode, kShowDefault);
}

TEST(SimPrivateProfileTest, WritesAndReadsCodePage932Files) {
  ScratchWorld w;
  PrivateProfile& profile = w.world.platform().profile;
  const std::string ini = "C:\\Velmora\\Velmora.set";
  // The file is created with its first key, never its directory.
  EXPECT_FALSE(profile.WriteString(ini, "Option", "Pat98_ID", "1"));
  w.world.WriteFile("C:\\Velmora\\Velmora.exe", "MZ");
  EXPECT_EQ(profile.ReadString(ini, "Option", "Pat98_ID", "00000000"), "00000000");
  ASSERT_TRUE(profile.WriteString(ini, "Option", "Pat98_ID", "12345678"));
  ASSERT_TRUE(profile.WriteString(ini, "買い方", "馬人気", "3"));
  ASSERT_TRUE(profile.WriteString(ini, "option", "PAT98_ID", "87654321"));
  EXPECT_EQ(w.world.ReadFile(ini),
            Utf8ToCp932("[Option]\r\nPat98_ID=87654321\r\n[買い方]\r\n馬人気=3\r\n"));
  EXPECT_EQ(profile.ReadString(ini, "買い方", "馬人気", "0"), "3");
  EXPECT_EQ(profile.ReadString(ini, "OPTION", "pat98_id", ""), "87654321");

  w.world.SetUnwritable(ini, true);
  EXPECT_FALSE(profile.WriteString(ini, "Option", "Pat98_PW", "1"));
  EXPECT_EQ(profile.ReadString(ini, "Option", "Pat98_PW", "8147"), "8147");
}

TEST(SimServicesTest, ClipboardMessageBoxesAndSecrets) {
  ScratchWorld w;
  Clipboard& clipboard = w.world.platform().clipboard;
  ASSERT_TRUE(clipboard.SetText("1234", ClipboardContent::kPrivate));
  EXPECT_EQ(w.world.clipboard_text(), "1234");
  EXPECT_TRUE(w.world.clipboard_private());
  w.world.SetClipboardHeldByOther(true);
  EXPECT_FALSE(clipboard.SetText("x", ClipboardContent::kOrdinary));
  EXPECT_FALSE(clipboard.Empty());
  EXPECT_EQ(w.world.clipboard_text(), "1234");
  w.world.SetClipboardHeldByOther(false);
  EXPECT_TRUE(clipboard.Empty());
  EXPECT_EQ(clipboard.GetText(), std::nullopt);

  w.world.platform().message_boxes.Show("本文", "Velmora");
  ASSERT_EQ(w.world.message_boxes().size(), 1u);
  EXPECT_EQ(w.world.message_boxes()[0].text, "本文");

  SecretStore& secrets = w.world.platform().secrets;
  const std::optional<std::string> blob = secrets.Protect("8147");
  ASSERT_TRUE(blob);
  EXPECT_EQ(blob->find("8147"), std::string::npos);
  EXPECT_EQ(secrets.Unprotect(*blob), "8147");
  EXPECT_EQ(secrets.Unprotect("8147"), std::nullopt);
}

TEST(SimServicesTest, ClipboardRetriesServeWhatFallsDueMeanwhile) {
  ScratchWorld w;
  Clipboard& clipboard = w.world.platform().clipboard;
  const WindowHandle window = w.world.CreateWindow(Top("TMainForm", "Velmora"));
  w.world.SetClipboardHeldByOther(true);
  std::vector<std::int64_t> ran;
  w.world.After(200, [&] { ran.push_back(w.world.now_ms()); });
  w.world.After(205, [&] { ran.push_back(w.world.now_ms()); });
  ASSERT_TRUE(w.world.platform().desktop.Post(window, kWmKeyDown, kVkReturn, 0));

  EXPECT_FALSE(clipboard.SetText("x", ClipboardContent::kOrdinary));
  EXPECT_EQ(w.world.now_ms(), 1000);
  // The posted message in the first slice, each event in the first slice at or after its
  // time.
  EXPECT_EQ(w.world.messages(),
            (std::vector<MessageRecord>{{window, kWmKeyDown, kVkReturn, 0, true, 0}}));
  EXPECT_EQ(ran, (std::vector<std::int64_t>{200, 210}));

  // Let go during a slice: the try after that slice's sleep takes it. Empty waits the
  // same way.
  w.world.After(300, [&] { w.world.SetClipboardHeldByOther(false); });
  EXPECT_TRUE(clipboard.SetText("y", ClipboardContent::kOrdinary));
  EXPECT_EQ(w.world.now_ms(), 1310);
  EXPECT_EQ(w.world.clipboard_text(), "y");
  w.world.SetClipboardHeldByOther(true);
  w.world.After(50, [&] { w.world.SetClipboardHeldByOther(false); });
  EXPECT_TRUE(clipboard.Empty());
  EXPECT_EQ(w.world.now_ms(), 1370);
  EXPECT_EQ(w.world.clipboard_text(), std::nullopt);
}

}  // namespace
}  // namespace velmora::platform::sim
