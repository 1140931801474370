#include "platform/win32/win32_private_profile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/text_codec.h"
#include "platform/win32/win32_test_support.h"

namespace velmora::platform::win32 {
namespace {

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Win32PrivateProfileTest, TellsMissingFromEmptyAndKeepsCodePage932OnDisk) {
  testing::TemporaryDirectory directory;
  std::string file = directory.Utf8("Velmora.set");
  Win32PrivateProfile profile;
  EXPECT_EQ(profile.ReadString(file, "Option", "Pat98_PW", "8147"), "8147");  // no file yet
  ASSERT_TRUE(profile.WriteString(file, "Option", "Pat98_PW", ""));
  ASSERT_TRUE(profile.WriteString(file, "買い方", "購入勝式", "1"));
  ASSERT_TRUE(profile.WriteString(file, "Option", "Pat98_Dir", "C:\\ﾊﾟｯﾄ\\"));
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"Option", "Pat98_PW", ""},          // present and empty: not the default
      {"Option", "Pat98_ID", "00000000"},  // missing key
      {"その他", "獲得時刻", "00000000"},  // missing section
      {"買い方", "購入勝式", "1"},        {"Option", "Pat98_Dir", "C:\\ﾊﾟｯﾄ\\"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(profile.ReadString(file, c.section, c.key, "00000000"), c.expected)
        << c.section << " / " << c.key;
  }
  // The file is ANSI, so on a Japanese system its names are code page 932 bytes.
  std::string bytes = FileBytes(directory.path() / "Velmora.set");
  EXPECT_NE(bytes.find(Utf8ToCp932("[買い方]")), std::string::npos) << bytes;
  EXPECT_NE(bytes.find(Utf8ToCp932("購入勝式=1")), std::string::npos) << bytes;
  EXPECT_NE(bytes.find(Utf8ToCp932("Pat98_Dir=C:\\ﾊﾟｯﾄ\\")), std::string::npos) << bytes;
  EXPECT_EQ(bytes.find("\xEF\xBB\xBF"), std::string::npos);  // neither UTF-8
  EXPECT_EQ(bytes.find('\0'), std::string::npos);            // nor UTF-16
}

TEST(Win32PrivateProfileTest, ValuesAreCutAt2047BytesOfCodePage932) {
  testing::TemporaryDirectory directory;
  std::string file = directory.Utf8("Velmora.set");
  Win32PrivateProfile profile;
  std::string kana;  // two bytes each in code page 932
  for (int i = 0; i < 1100; ++i) kana += "あ";
  struct Case {
    std::string value;
    std::string expected;
  };
  const Case cases[] = {
      {std::string(2047, '7'), std::string(2047, '7')},
      {std::string(3000, '7'), std::string(2047, '7')},
      {"1" + kana, "1" + kana.substr(0, 1023 * 3)},  // 1 + 1023 × 2 = 2047 bytes
      {kana, kana.substr(0, 1023 * 3)},              // 2046: the next one would not fit
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(profile.WriteString(file, "Option", "Long", c.value));
    EXPECT_EQ(profile.ReadString(file, "Option", "Long", ""), c.expected)
        << c.value.size() << " bytes of UTF-8";
  }
}

TEST(Win32PrivateProfileTest, CutNeverSplitsACharacter) {
  EXPECT_EQ(CutToCp932Bytes(L"aあい", 4), L"aあ");
  EXPECT_EQ(CutToCp932Bytes(L"aあい", 5), L"aあい");
  EXPECT_EQ(CutToCp932Bytes(L"ｱｲｳ", 2), L"ｱｲ");  // half-width kana take one byte
}

}  // namespace
}  // namespace velmora::platform::win32
