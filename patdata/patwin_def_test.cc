#include "patdata/patwin_def.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sim/sim_test_support.h"

namespace velmora::patdata {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(PatwinDefTest, DecodesTheFramedSubscriberNumber) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"one to eight", {0x22, 0xCE, 0xCD, 0xCC, 0xCB, 0xCA, 0xC9, 0xC8, 0xC7, 0x22}, "12345678"},
      {"the ends of the range",
       {0x22, 0xCF, 0xC6, 0xCF, 0xC6, 0xCF, 0xC6, 0xCF, 0xC6, 0x22},
       "09090909"},
      {"a blank is skipped",
       {0x22, 0xCE, 0xCD, 0x20, 0xCB, 0xCA, 0xC9, 0xC8, 0xC7, 0x22},
       "1245678"},
      {"bytes just outside the range are skipped",
       {0x22, 0xC5, 0xD0, 0xCE, 0xCE, 0xCE, 0xCE, 0xCE, 0xCE, 0x22},
       "111111"},
      {"more bytes after the frame",
       {0x22, 0xCE, 0xCD, 0xCC, 0xCB, 0xCA, 0xC9, 0xC8, 0xC7, 0x22, 0x0D, 0x0A, 0x41},
       "12345678"},
      {"short", {0x22, 0xCE, 0xCD, 0xCC, 0xCB, 0xCA, 0xC9, 0xC8, 0xC7}, std::nullopt},
      {"empty", {}, std::nullopt},
      {"no opening quote",
       {0x27, 0xCE, 0xCD, 0xCC, 0xCB, 0xCA, 0xC9, 0xC8, 0xC7, 0x22},
       std::nullopt},
      {"no closing quote",
       {0x22, 0xCE, 0xCD, 0xCC, 0xCB, 0xCA, 0xC9, 0xC8, 0xC7, 0xC6},
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecodePatwinSubscriber(c.bytes), c.expected);
  }
}

TEST(PatwinDefTest, IDNumberGetTakesTheNumberOnlyWhileThePlaceholderIsSet) {
  platform::sim::ScratchWorld w;
  const std::string framed = "\"\xCE\xCD\xCC\xCB\xCA\xC9\xC8\xC7\"rest";
  w.world.WriteFile("C:\\Pat98\\patwin.def", framed);
  struct Case {
    const char* what;
    std::string pat_id, pat_dir;
    std::string expected_id;
  };
  const Case cases[] = {
      {"placeholder", "00000000", "C:\\Pat98", "12345678"},
      {"placeholder, trailing backslash", "00000000", "C:\\Pat98\\", "12345678"},
      {"a number already set", "87654321", "C:\\Pat98", "87654321"},
      {"an empty number is no placeholder", "", "C:\\Pat98", ""},
      {"no file", "00000000", "C:\\Other", "00000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state::Settings settings{c.pat_id, "1234", c.pat_dir};
    IDNumberGet(w.world.platform().files, settings);
    EXPECT_EQ(settings.pat_id, c.expected_id);
    EXPECT_NE(settings.pat_dir.back(), '\\');
  }

  // Short, unframed or unreadable: the placeholder stays.
  for (const std::string& bytes : {framed.substr(0, 9), "x" + framed.substr(1)}) {
    w.world.WriteFile("C:\\Pat98\\patwin.def", bytes);
    state::Settings settings{"00000000", "1234", "C:\\Pat98"};
    IDNumberGet(w.world.platform().files, settings);
    EXPECT_EQ(settings.pat_id, "00000000");
  }
  w.world.WriteFile("C:\\Pat98\\patwin.def", framed);
  w.world.SetUnreadable("C:\\Pat98\\patwin.def", true);
  state::Settings settings{"00000000", "1234", "C:\\Pat98"};
  IDNumberGet(w.world.platform().files, settings);
  EXPECT_EQ(settings.pat_id, "00000000");
}

}  // namespace
}  // namespace velmora::patdata
