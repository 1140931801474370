#include "platform/win32/win32_file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_test_support.h"
#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {
namespace {

TEST(Win32FileSystemTest, ReadsAPrefixAndTellsMissingFromUnopenable) {
  testing::TemporaryDirectory directory;
  std::ofstream(directory.path() / L"Ks-5248b.jra", std::ios::binary) << "0123456789";
  std::filesystem::create_directory(directory.path() / "Pat98");
  std::string locked = directory.Utf8("Lg-File.jra");
  std::ofstream(directory.path() / L"Lg-File.jra", std::ios::binary) << "x";
  // Held open without sharing, as by a program that is rewriting it.
  HANDLE holder = CreateFileW(ToWide(locked).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);

  Win32FileSystem files;
  struct Case {
    std::string path;
    std::size_t count;
    ReadStatus status;
    std::string bytes;
  };
  const Case cases[] = {
      {directory.Utf8("Ks-5248b.jra"), 4, ReadStatus::kOk, "0123"},
      {directory.Utf8("Ks-5248b.jra"), 711, ReadStatus::kOk, "0123456789"},  // short file
      {directory.Utf8("Ks-5248c.jra"), 711, ReadStatus::kMissing, ""},
      {directory.Utf8("NoSuchDir\\Uy-A.jra"), 711, ReadStatus::kMissing, ""},
      {directory.Utf8("Pat98"), 711, ReadStatus::kCannotOpen, ""},  // a directory
      {locked, 711, ReadStatus::kCannotOpen, ""},
  };
  for (const Case& c : cases) {
    ReadResult result = files.ReadPrefix(c.path, c.count);
    EXPECT_EQ(result.status, c.status) << c.path;
    EXPECT_EQ(std::string(result.bytes.begin(), result.bytes.end()), c.bytes) << c.path;
    EXPECT_EQ(result.error.empty(), c.status != ReadStatus::kCannotOpen) << result.error;
  }
  CloseHandle(holder);
}

TEST(Win32FileSystemTest, AFilesWriteTimeIsToldByTheProgramsClockAndCanBeSetBack) {
  testing::TemporaryDirectory directory;
  std::ofstream(directory.path() / L"Ks-92261.jra", std::ios::binary) << "x";
  const std::string path = directory.Utf8("Ks-92261.jra");
  Win32FileSystem files;
  EXPECT_EQ(files.WrittenAt(directory.Utf8("Ks-92262.jra")), std::nullopt);
  // Written just now: today's date by the system's clock.
  SYSTEMTIME now;
  GetLocalTime(&now);
  const std::optional<LocalTime> written = files.WrittenAt(path);
  ASSERT_TRUE(written);
  EXPECT_EQ(written->year, now.wYear);
  EXPECT_EQ(written->month, now.wMonth);
  EXPECT_EQ(written->day, now.wDay);
  // Dated a year back, as a file left from last year's meeting of the same number.
  std::string error;
  const LocalTime last_year{now.wYear - 1, 3, 1, 10, 20, 30, 0};
  ASSERT_TRUE(files.SetWrittenAt(path, last_year, error)) << error;
  EXPECT_EQ(files.WrittenAt(path), last_year);
  EXPECT_FALSE(files.SetWrittenAt(directory.Utf8("Ks-92262.jra"), last_year, error));
  EXPECT_FALSE(error.empty());
  // With the demo clock the time of day is the demo clock's at the moment written: its
  // anchor (09:30 then) a minute before, at sixty times real speed, gives 10:30.
  const std::int64_t written_ms = UnixMsNow();
  ASSERT_TRUE(files.SetWrittenAt(
      path, LocalTime{now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, 0},
      error));
  Win32FileSystem demo(DemoClockSetting{9 * 3600 + 30 * 60, 60.0, written_ms - 60'000});
  const std::optional<LocalTime> demo_written = demo.WrittenAt(path);
  ASSERT_TRUE(demo_written);
  EXPECT_EQ(demo_written->hour, 10);
  EXPECT_NEAR(demo_written->minute, 30, 1);
}

TEST(Win32FileSystemTest, ListsEntriesWithTheirAttributes) {
  testing::TemporaryDirectory directory;
  std::filesystem::create_directory(directory.path() / L"Pat98");
  std::filesystem::create_directory(directory.path() / L"隠し");
  std::ofstream(directory.path() / L"readme.wri") << "x";
  Win32FileSystem files;
  ASSERT_TRUE(SetFileAttributesW((directory.path() / L"隠し").c_str(),
                                 FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN));
  std::vector<DirectoryEntry> entries = files.List(directory.Utf8("*"));
  auto find = [&](const std::string& name) -> std::optional<std::uint32_t> {
    for (const DirectoryEntry& entry : entries) {
      if (entry.name == name) return entry.attributes;
    }
    return std::nullopt;
  };
  EXPECT_EQ(find("Pat98"), kAttributeDirectory);
  EXPECT_EQ(find("隠し"), kAttributeDirectory | kAttributeHidden);
  ASSERT_TRUE(find("readme.wri"));
  EXPECT_EQ(*find("readme.wri") & kAttributeDirectory, 0u);
  EXPECT_EQ(files.Attributes(directory.Utf8("隠し")), kAttributeDirectory | kAttributeHidden);
  EXPECT_EQ(files.Attributes(directory.Utf8("nothing")), std::nullopt);
  EXPECT_TRUE(files.Exists(directory.Utf8("readme.wri")));
  EXPECT_FALSE(files.Exists(directory.Utf8("nothing")));
  EXPECT_TRUE(files.List(directory.Utf8("nothing\\*")).empty());
}

// The stand-in's writes: whole files and its ledger, by UTF-8 paths, also while the
// program holds the file open for reading (it shares reading and writing).
TEST(Win32FileSystemTest, WritesWholeFilesAppendsAndTellsTheirSize) {
  testing::TemporaryDirectory directory;
  std::filesystem::create_directory(directory.path() / L"Pat98");
  Win32FileSystem files;
  const std::string ticket = directory.Utf8("Tk000001.jra");
  const std::string ledger = directory.Utf8("台帳.txt");
  std::string error;
  ASSERT_TRUE(files.WriteWholeFile(ticket, "0123456789", error)) << error;
  HANDLE reader = CreateFileW(ToWide(ticket).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(files.WriteWholeFile(ticket, "abc", error)) << error;
  CloseHandle(reader);
  ASSERT_TRUE(files.AppendToFile(ledger, "line 1\n", error)) << error;  // made
  ASSERT_TRUE(files.AppendToFile(ledger, "line 2\n", error)) << error;

  EXPECT_EQ(files.Size(ticket), 3u);
  EXPECT_EQ(files.Size(ledger), 14u);
  EXPECT_EQ(files.Size(directory.Utf8("Tk000002.jra")), std::nullopt);
  EXPECT_EQ(files.Size(directory.Utf8("Pat98")), std::nullopt) << "a directory";
  ReadResult read = files.ReadPrefix(ledger, 100);
  EXPECT_EQ(std::string(read.bytes.begin(), read.bytes.end()), "line 1\nline 2\n");
  EXPECT_FALSE(files.WriteWholeFile(directory.Utf8("NoSuchDir\\Uy-A.jra"), "x", error));
  EXPECT_FALSE(error.empty());
}

TEST(Win32FileSystemTest, KnowsTheProgramAndChangesTheCurrentDirectory) {
  Win32FileSystem files;
  std::string program = files.ProgramPath();
  EXPECT_TRUE(program.ends_with("\\velmora_tests.exe")) << program;
  testing::TemporaryDirectory directory;
  wchar_t previous[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, previous);
  ASSERT_TRUE(files.SetCurrentDirectory(directory.Utf8()));
  wchar_t now[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, now);
  EXPECT_EQ(std::filesystem::equivalent(now, directory.path()), true);
  EXPECT_FALSE(files.SetCurrentDirectory(directory.Utf8("nothing")));
  SetCurrentDirectoryW(previous);
}

}  // namespace
}  // namespace velmora::platform::win32
