// The notification setting: what is taken as an address, how it is split, and what is
// refused (and so never sent to).

#include "app/notifications/notification_address.h"

#include <gtest/gtest.h>

namespace velmora::app {
namespace {

using platform::WebAddress;

TEST(NotificationSettingTest, WebAddressesAreSplitForTheRequest) {
  const struct {
    const char* text;
    WebAddress address;
  } cases[] = {
      {"http://127.0.0.1:8080/hook", {false, "127.0.0.1", 8080, "/hook"}},
      {"https://hooks.example.com/services/T0/B1?x=1&y=2",
       {true, "hooks.example.com", 443, "/services/T0/B1?x=1&y=2"}},
      {"HTTP://Example.COM", {false, "Example.COM", 80, "/"}},
      {"https://example.com?token=abc", {true, "example.com", 443, "/?token=abc"}},
      {"http://example.com:/a#part", {false, "example.com", 80, "/a"}},
      {"http://[::1]:9000/n", {false, "::1", 9000, "/n"}},
      {"http://example.com/通知", {false, "example.com", 80, "/%E9%80%9A%E7%9F%A5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const NotificationSetting setting = ParseNotificationSetting(c.text);
    ASSERT_TRUE(setting.address.has_value()) << setting.refusal;
    EXPECT_EQ(*setting.address, c.address);
    EXPECT_EQ(setting.refusal, "");
    EXPECT_EQ(setting.text, c.text);
  }
}

TEST(NotificationSettingTest, AnythingElseIsRefusedWithItsReason) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"ftp://example.com/", "http:// か https:// で始まるアドレスではありません"},
      {"file:///C:/Windows/notepad.exe", "http:// か https:// で始まるアドレスではありません"},
      {"example.com/hook", "http:// か https:// で始まるアドレスではありません"},
      {"https//example.com", "http:// か https:// で始まるアドレスではありません"},
      {"http://", "ホスト名がありません"},
      {"https:///path", "ホスト名がありません"},
      {"http://:8080/", "ホスト名がありません"},
      {"http://user:pass@example.com/", "ユーザー名やパスワードを含むアドレスは使えません"},
      {"http://example.com:0/", "ポート番号が 1～65535 ではありません"},
      {"http://example.com:65536/", "ポート番号が 1～65535 ではありません"},
      {"http://example.com:80a/", "ポート番号が 1～65535 ではありません"},
      {"http://example.com:1234567/", "ポート番号が 1～65535 ではありません"},
      {"http://exa mple.com/", "空白や制御文字が含まれています"},
      {"http://example.com/\r\nX-Injected: 1", "空白や制御文字が含まれています"},
      {"http://例え.jp/", "ホスト名に使えない文字があります"},
      {"http://example.com\\evil/", "ホスト名に使えない文字があります"},
      {"http://[::1/", "ホスト名が読めません"},
      {"http://[::1]x/", "ホスト名が読めません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const NotificationSetting setting = ParseNotificationSetting(c.text);
    EXPECT_FALSE(setting.address.has_value());
    EXPECT_EQ(setting.refusal, c.reason);
    EXPECT_EQ(setting.text, c.text);
  }
  // No setting is no refusal.
  const NotificationSetting none = ParseNotificationSetting("");
  EXPECT_FALSE(none.address.has_value());
  EXPECT_EQ(none.refusal, "");
}

}  // namespace
}  // namespace velmora::app
