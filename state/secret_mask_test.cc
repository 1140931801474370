// The one mask of the subscriber number and the PIN, over PAT's own words.
#include "state/secret_mask.h"

#include <gtest/gtest.h>

namespace velmora::state {
namespace {

Settings Account(std::string id, std::string pin) {
  Settings settings;
  settings.pat_id = std::move(id);
  settings.pat_password = std::move(pin);
  return settings;
}

TEST(SecretMaskTest, OnlyWholeNumbersEqualToASecretAreMasked) {
  const struct {
    const char* id;
    const char* pin;
    const char* words;
    const char* expected;
  } cases[] = {
      // PAT's words quoting the PIN, in either width or both.
      {"12345678", "2026", "暗証番号2026が違います", "暗証番号<PIN>が違います"},
      {"12345678", "2026", "暗証番号２０２６が違います", "暗証番号<PIN>が違います"},
      {"12345678", "2026", "暗証番号２０26が違います", "暗証番号<PIN>が違います"},
      {"12345678", "2026", "ID2026", "ID<PIN>"},
      {"12345678", "2026", "Ｎｏ２０２６", "Ｎｏ<PIN>"},
      // The subscriber number, and both in one text.
      {"12345678", "2026", "加入者番号１２３４５６７８", "加入者番号<subscriber number>"},
      {"12345678", "2026", "12345678/2026", "<subscriber number>/<PIN>"},
      // A secret inside a longer number is no whole number: nothing of it is shown apart.
      {"12345678", "2026", "20261213", "20261213"},
      {"12345678", "1213", "2026-12-13 10:12:03", "2026-12-13 10:12:03"},
      {"20261213", "1213", "受付日 20261213", "受付日 <subscriber number>"},
      {"12345678", "0000", "０００００円", "０００００円"},
      {"12345678", "2026", "123456789", "123456789"},
      // The PIN as a whole number of PAT's own, a year, a time or an amount, is masked:
      // PAT's words cannot be told apart from a quote of it.
      {"12345678", "2026", "2026年", "<PIN>年"},
      {"12345678", "1012", "10:12", "10:12"},
      {"12345678", "10", "10:12", "<PIN>:12"},
      // No secret set, nothing masked.
      {"", "", "暗証番号2026", "暗証番号2026"},
      // A PIN with letters is masked wherever it stands, in either width.
      {"12345678", "ab12", "xab12y", "x<PIN>y"},
      {"12345678", "ab12", "ａｂ１２です", "<PIN>です"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MaskSecrets(c.words, Account(c.id, c.pin)), c.expected)
        << "id " << c.id << " pin " << c.pin << ": " << c.words;
  }
}

TEST(SecretMaskTest, BrokenTextIsCopiedNotOverrun) {
  const Settings account = Account("12345678", "2026");
  EXPECT_EQ(MaskSecrets("2026\xEF\xBC", account), "<PIN>\xEF\xBC");
  EXPECT_EQ(MaskSecrets("\xE3", account), "\xE3");
  EXPECT_EQ(MaskSecrets("", account), "");
}

}  // namespace
}  // namespace velmora::state
