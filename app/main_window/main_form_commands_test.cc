#include <gtest/gtest.h>

#include "app/main_window/web_pages.h"
#include "app/settings/settings_panels_test_support.h"

namespace velmora::app {
namespace {

using testing_support::SettingsPanelsTest;

class MainFormCommandsTest : public SettingsPanelsTest {
 protected:
  // What the shell was last asked to open, with its working directory and show mode.
  std::string LastOpened() {
    if (world().shell_requests().empty()) return "(nothing)";
    const auto& request = world().shell_requests().back();
    return request.file + " | " + request.parameters + " | " + request.directory + " | " +
           std::to_string(request.show_mode);
  }
};

TEST_F(MainFormCommandsTest, EachCommandOpensItsTargetFromTheProgramsDirectory) {
  Start();
  // The program was started from another directory: the documents are still its own.
  ASSERT_TRUE(world().platform().files.SetCurrentDirectory("C:\\"));
  struct Row {
    const char* item;  // a menu item, or the title picture
    std::string_view target;
  };
  const Row rows[] = {
      {"N6", "readme.wri"},
      {"N5", web_page_defaults::kUpdatePage},
      {"N4", web_page_defaults::kPartnerPage},
      {"N1", "help.html"},
      {"N3", web_page_defaults::kMakerPage},
      {"ImageTitle", "index.html"},
  };
  for (const Row& row : rows) {
    if (form().Has(row.item)) {
      form().Click(row.item);
    } else {
      form().MenuClick(row.item);
    }
    EXPECT_EQ(LastOpened(), std::string(row.target) + " |  | C:\\Velmora\\ | 10") << row.item;
  }
  // A missing document is the shell's business: no message from the program.
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(world().shell_requests().size(), 6u);
}

TEST_F(MainFormCommandsTest, TheWebPagesAreSettingsButNeverAProgramToStart) {
  EXPECT_TRUE(IsWebAddress("https://www.example.jp/velmora/"));
  EXPECT_TRUE(IsWebAddress("HTTP://example.jp"));
  for (const char* other : {"", "https://", "C:\\Windows\\notepad.exe", "file:///C:/x.html",
                            "cmd /c del", "https://example.jp/\" evil", "www.example.jp"}) {
    EXPECT_FALSE(IsWebAddress(other)) << other;
  }
  Start(
      "[Web]\r\nUpdatePage=https://velmora.example.jp/update.html\r\n"
      "PartnerPage=C:\\Windows\\notepad.exe\r\n");
  form().MenuClick("N5");
  EXPECT_EQ(world().shell_requests().back().file, "https://velmora.example.jp/update.html");
  form().MenuClick("N4");
  EXPECT_EQ(world().shell_requests().back().file, web_page_defaults::kPartnerPage);
  form().MenuClick("N3");
  EXPECT_EQ(world().shell_requests().back().file, web_page_defaults::kMakerPage);
}

TEST_F(MainFormCommandsTest, TheVersionBoxHoldsTheWholeProgramForThreeSeconds) {
  Start();
  struct Paint {
    std::string form;
    std::int64_t at_ms;
    bool item_enabled;
  };
  std::vector<Paint> paints;
  world().OnRepaint([&](const ui::Form& painted) {
    paints.push_back({painted.name(), world().now_ms(), form().Menu("VerView").enabled()});
  });
  std::vector<std::int64_t> ticks;
  form().GetTimer("DateTimer").on_tick = [&] { ticks.push_back(world().now_ms()); };
  world().RunFor(1000);
  const std::int64_t opened_at = world().now_ms();
  form().MenuClick("VerView");

  ASSERT_EQ(paints.size(), 1u);
  EXPECT_EQ(paints[0].form, "TitleForm");
  EXPECT_EQ(paints[0].at_ms, opened_at);
  EXPECT_FALSE(paints[0].item_enabled);
  EXPECT_EQ(world().now_ms(), opened_at + 3000);
  EXPECT_EQ(world().platform().desktop.FindTopLevel("TTitleForm", "Velmora"), platform::kNoWindow);
  EXPECT_TRUE(form().Menu("VerView").enabled());
  // No tick during the pause; the clock goes on after it.
  for (std::int64_t at : ticks) EXPECT_LE(at, opened_at);
  world().RunFor(400);
  ASSERT_FALSE(ticks.empty());
  EXPECT_GE(ticks.back(), opened_at + 3000);
}

}  // namespace
}  // namespace velmora::app
