#include "platform/text_codec.h"

#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

TEST(TextCodecTest, RoundTripsJapaneseWithHalfWidthKatakanaKeptApart) {
  // "東京" and the half-width "ﾒｯｾｰｼﾞ" as code page 932 bytes.
  const std::string tokyo = "\x93\x8c\x8b\x9e";
  EXPECT_EQ(Cp932ToUtf8(tokyo), "東京");
  EXPECT_EQ(Utf8ToCp932("東京"), tokyo);
  EXPECT_EQ(Utf8ToCp932("ﾒｯｾｰｼﾞ"), "\xd2\xaf\xbe\xb0\xbc\xde");
  EXPECT_EQ(Utf8ToCp932("メッセージ").size(), 10u);  // full-width: two bytes each
}

TEST(TextCodecTest, BadInputIsReplacedNotDropped) {
  EXPECT_EQ(Cp932ToUtf8(std::string_view("A\x81", 2)), "A\xEF\xBF\xBD");
  EXPECT_EQ(Utf8ToCp932("A\xF0\x9F\x90\x8E"
                        "B"),
            "A?B");  // a character code page 932 lacks
  // Never a look-alike in its place: "²" must not turn into the digit 2.
  EXPECT_EQ(Utf8ToCp932("À²¦é"), "????");
}

}  // namespace
}  // namespace velmora::platform
