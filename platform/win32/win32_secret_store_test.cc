#include "platform/win32/win32_secret_store.h"

#include <gtest/gtest.h>

#include "platform/win32/win32_test_support.h"

namespace velmora::platform::win32 {
namespace {

// Under Wine DPAPI only obscures (anyone with the prefix can undo it); on Windows the
// blob opens only for the same user. The round trip and the base64 form hold on both.
TEST(Win32SecretStoreTest, RoundTripsThroughABase64Blob) {
  Win32SecretStore secrets;
  for (std::string plain : {"8147", "", "暗証ﾊﾟｽ 1234"}) {
    std::optional<std::string> blob = secrets.Protect(plain);
    ASSERT_TRUE(blob) << plain;
    EXPECT_EQ(blob->find(plain.empty() ? "\x01" : plain), std::string::npos);
    EXPECT_EQ(blob->find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos)
        << *blob;
    EXPECT_EQ(secrets.Unprotect(*blob), plain);
  }
}

TEST(Win32SecretStoreTest, RefusesWhatItDidNotProtect) {
  Win32SecretStore secrets;
  EXPECT_EQ(secrets.Unprotect(""), std::nullopt);
  EXPECT_EQ(secrets.Unprotect("not base64 at all!"), std::nullopt);
  EXPECT_EQ(secrets.Unprotect("ODE0Nw=="), std::nullopt);  // "8147" in plain base64
  if (testing::RunningUnderWine()) {
    GTEST_SKIP() << "Wine's DPAPI does not check the blob's integrity";
  }
  std::optional<std::string> blob = secrets.Protect("8147");
  ASSERT_TRUE(blob);
  std::string damaged = *blob;
  damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
  EXPECT_NE(secrets.Unprotect(damaged), "8147");
}

}  // namespace
}  // namespace velmora::platform::win32
