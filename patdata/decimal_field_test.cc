#include "patdata/decimal_field.h"

#include <gtest/gtest.h>

namespace velmora::patdata {
namespace {

TEST(DecimalFieldTest, AcceptsDigitsWithLeadingBlanksAndASign) {
  struct Case {
    std::string_view field;
    std::optional<std::int32_t> expected;
  };
  const Case cases[] = {
      {"012000", 12000},
      {"000000", 0},
      {"  1234", 1234},
      {"-00500", -500},
      {"+7", 7},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"99999999999", std::nullopt},
      {"", std::nullopt},
      {"      ", std::nullopt},
      {"12 ", std::nullopt},
      {"1A", std::nullopt},
      {"-", std::nullopt},
      {"1.5", std::nullopt},
      {"\xef\xbc\x91", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(ParseDecimalField(c.field), c.expected);
  }
}

}  // namespace
}  // namespace velmora::patdata
