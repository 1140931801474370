#include "app/settings/sandbox_settings.h"

#include <gtest/gtest.h>

namespace velmora::app {
namespace {

TEST(SandboxSettingsTest, TheAccountAndPatsDirectoryAreReplacedAndTheBetsKept) {
  const std::string ours = "Pat98_ID=11112222\r\nPat98_PW=4321\r\nPat98_Dir=C:\\Pat98\r\n";
  struct Case {
    const char* name;
    std::string settings;
    std::string expected;
  } cases[] = {
      {"a full file",
       "[Option]\r\nPat98_ID=98765432\r\nPat98_PW=dpapi:AQAAAN\r\nPatControlSpeed=3\r\n"
       "Pat98_Dir=D:\\PAT\r\n[買い方]\r\n方法=2\r\n",
       "[Option]\r\n" + ours + "PatControlSpeed=3\r\n[買い方]\r\n方法=2\r\n"},
      {"keys in any case, blanks around them",
       "[OPTION]\r\n pat98_pw = 9999\r\nPAT98_ID=98765432\r\n", "[OPTION]\r\n" + ours},
      {"no Option section", "[掛け金]\r\n1=100\r\n",
       "[Option]\r\n" + ours + "[掛け金]\r\n1=100\r\n"},
      {"an empty file", "", "[Option]\r\n" + ours},
      {"the same keys in another section stay", "[Web]\r\nPat98_PW=x\r\n[Option]\r\nPat98_PW=9999",
       "[Web]\r\nPat98_PW=x\r\n[Option]\r\n" + ours},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SandboxSettings(c.settings, "11112222", "4321", "C:\\Pat98"), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace velmora::app
