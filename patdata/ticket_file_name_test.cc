#include "patdata/ticket_file_name.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::patdata {
namespace {

TEST(TicketFileNameTest, TheEntrysNameTrimmedInPatsDirectory) {
  const struct {
    std::string raw;  // 8 bytes as the log stores them
    const char* path;
  } cases[] = {
      {"Tk000001", "C:\\Pat98\\Tk000001.jra"},
      {"Tk0001  ", "C:\\Pat98\\Tk0001.jra"},
      {std::string(" \tTk01\r\0", 8), "C:\\Pat98\\Tk01.jra"},
      {"a b.c   ", "C:\\Pat98\\a b.c.jra"},
      // A double-byte character whose second byte is the code of "\" is one character.
      {"\x83\x5C\x83t\x83g  ", "C:\\Pat98\\ソフト.jra"},
      {"CONSOLE ", "C:\\Pat98\\CONSOLE.jra"},
      {"COM10   ", "C:\\Pat98\\COM10.jra"},
      {"LPT     ", "C:\\Pat98\\LPT.jra"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(TicketFilePath("C:\\Pat98", c.raw), c.path);
    EXPECT_EQ(TicketFilePath("C:\\Pat98\\", c.raw), c.path);
  }
}

TEST(TicketFileNameTest, ANameThatIsNoPlainFileNameIsRefused) {
  const std::string refused[] = {
      std::string(8, ' '),
      std::string(8, '\0'),
      "..\\x    ",
      "../x    ",
      "\\x      ",
      "x/y     ",
      "C:x     ",
      "C:      ",
      "x:y     ",  // a stream of file "x"
      "..      ",
      ".       ",
      "a..b    ",
      "CON     ",
      "con     ",
      "NUL.txt ",
      "Nul .a  ",
      "PRN     ",
      "AUX.jra ",
      "COM1    ",
      "com9.x  ",
      "COM0    ",
      "LPT1    ",
      "lpt9    ",
      "a<b     ",
      "a>b     ",
      "a\"b     ",
      "a|b     ",
      "a?b     ",
      "a*b     ",
      std::string("ab\x01"
                  "cd   ",
                  8),
      std::string("ab\0cd   ", 8),
      "\x81\x20xy    ",  // a lead byte without a valid second byte
  };
  for (const std::string& raw : refused) {
    EXPECT_EQ(TicketFilePath("C:\\Pat98", raw), std::nullopt) << raw;
  }
}

}  // namespace
}  // namespace velmora::patdata
