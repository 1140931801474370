#include "platform/sim/ini_text.h"

#include <gtest/gtest.h>

#include "platform/text_codec.h"

namespace velmora::platform::sim {
namespace {

TEST(IniTextTest, LooksUpAsTheSystemReads) {
  const std::string file = Utf8ToCp932(
      "; comment\r\n"
      "[Option]\r\n"
      "Pat98_ID = 12345678 \r\n"
      "Pat98_PW=\r\n"
      "Quoted=\"  a b  \"\r\n"
      "NoEquals\r\n"
      "[買い方]\n"
      "馬人気=3\n"
      "[option]\r\n"
      "Late=1\r\n");
  struct Case {
    const char* section;
    const char* key;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"Option", "Pat98_ID", "12345678"},    // blanks around the value go
      {"OPTION", "pat98_id", "12345678"},    // names without regard to case
      {"Option", "Pat98_PW", ""},            // present but empty
      {"Option", "Quoted", "  a b  "},       // one pair of quotes goes, the inside stays
      {"Option", "NoEquals", std::nullopt},  // a line without '=' has no value
      {"Option", "Missing", std::nullopt},
      {"Missing", "Pat98_ID", std::nullopt},
      {"買い方", "馬人気", "3"},  // code page 932 names, LF line ends
      {"Option", "Late", "1"},    // a repeated section still counts
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IniLookup(file, c.section, c.key), c.expected) << c.section << "/" << c.key;
  }
}

TEST(IniTextTest, CapsValuesAt2047BytesWithoutSplittingACharacter) {
  const std::string ascii = "[S]\r\nK=" + std::string(3000, 'x') + "\r\n";
  EXPECT_EQ(IniLookup(ascii, "S", "K")->size(), kIniValueCap);
  // 2046 bytes of "x" then a double-byte character: it does not fit and is dropped whole.
  const std::string mixed = "[S]\r\nK=" + std::string(2046, 'x') + Utf8ToCp932("馬") + "\r\n";
  EXPECT_EQ(*IniLookup(mixed, "S", "K"), std::string(2046, 'x'));
}

TEST(IniTextTest, UpdateKeepsEverythingElse) {
  const std::string before = "[Option]\r\nPat98_ID=1\r\npat98_pw=2\r\n\r\n[Other]\r\nX=9\r\n";
  // An existing key keeps its place and spelling.
  EXPECT_EQ(IniUpdate(before, "option", "Pat98_PW", "7"),
            "[Option]\r\nPat98_ID=1\r\npat98_pw=7\r\n\r\n[Other]\r\nX=9\r\n");
  // A new key goes after the section's last entry, before the blank line.
  EXPECT_EQ(IniUpdate(before, "Option", "Pat98_Dir", "C:\\P"),
            "[Option]\r\nPat98_ID=1\r\npat98_pw=2\r\nPat98_Dir=C:\\P\r\n\r\n[Other]\r\nX=9\r\n");
  // A new section goes at the end; a file without a final line break gets one.
  EXPECT_EQ(IniUpdate("[A]\r\nk=1", "買い目", "1Race", "5"),
            "[A]\r\nk=1\r\n" + Utf8ToCp932("[買い目]") + "\r\n1Race=5\r\n");
  EXPECT_EQ(IniUpdate("", "A", "k", ""), "[A]\r\nk=\r\n");
}

}  // namespace
}  // namespace velmora::platform::sim
