#include "platform/win32/win32_shell.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_test_support.h"
#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {
namespace {

// The probe program, built beside the test binary.
std::filesystem::path ProbePath() {
  Win32FileSystem files;
  return std::filesystem::path(ToWide(files.ProgramPath())).parent_path() /
         L"velmora_shell_probe.exe";
}

TEST(Win32ShellTest, OpensARelativeProgramInTheGivenDirectory) {
  ASSERT_TRUE(std::filesystem::exists(ProbePath())) << ProbePath();
  testing::TemporaryDirectory directory;
  std::filesystem::copy_file(ProbePath(), directory.path() / L"Pat98.Exe");
  // Started from elsewhere: the program is found in, and runs in, the given directory.
  Win32Shell shell;
  int result = shell.Open("Pat98.Exe", "/demo", directory.Utf8(), kNoWindow, kShowDefault);
  EXPECT_GT(result, 32);
  std::filesystem::path probe = directory.path() / L"probe.txt";
  std::string text;
  ASSERT_TRUE(testing::PumpUntil(
      [&] {
        std::ifstream in(probe, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
        return text.find('\n') != text.rfind('\n');  // both lines written
      },
      10000));
  std::string first_line = text.substr(0, text.find('\n'));
  EXPECT_TRUE(std::filesystem::equivalent(ToWide(first_line), directory.path())) << text;
  EXPECT_NE(text.find("/demo"), std::string::npos) << text;
}

TEST(Win32ShellTest, ReportsAMissingProgramAndDirectory) {
  testing::TemporaryDirectory directory;
  Win32Shell shell;
  // A program of that name beside ours (as in the build directory) must not be taken
  // for the one missing from the working directory.
  EXPECT_EQ(shell.Open("Pat98.Exe", "", directory.Utf8(), kNoWindow, kShowDefault),
            kShellFileNotFound);
  EXPECT_EQ(shell.Open("Pat98.Exe", "", directory.Utf8() + "\\missing", kNoWindow, kShowDefault),
            kShellPathNotFound);
}

}  // namespace
}  // namespace velmora::platform::win32
