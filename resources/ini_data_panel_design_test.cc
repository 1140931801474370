#include "resources/ini_data_panel_design.h"

#include <gtest/gtest.h>

#include "resources/main_form_design.h"
#include "ui/form.h"

namespace velmora::resources {
namespace {

TEST(IniDataPanelDesignTest, EveryControlLiesInsideItsParent) {
  ui::Form form(MainFormDesign());
  for (const auto& control : form.controls()) {
    if (control->parent() != "IniDataPanel" && control->parent() != "InfoAgreementPanel") {
      continue;
    }
    const ui::Control& parent = form[control->parent()];
    SCOPED_TRACE(control->name());
    EXPECT_GE(control->left(), 0);
    EXPECT_GE(control->top(), 0);
    EXPECT_LE(control->left() + control->width(), parent.width());
    EXPECT_LE(control->top() + control->height(), parent.height());
  }
}

TEST(IniDataPanelDesignTest, NoTwoTextsOfThePanelOverlap) {
  ui::Form form(MainFormDesign());
  std::vector<const ui::Control*> texts;
  for (const auto& control : form.controls()) {
    if ((control->parent() == "IniDataPanel" || control->parent() == "InfoAgreementPanel") &&
        control->kind() != ui::ControlKind::kPanel) {
      texts.push_back(control.get());
    }
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const ui::Control& a = *texts[i];
      const ui::Control& b = *texts[j];
      if (a.parent() != b.parent()) continue;
      const bool apart = a.left() + a.width() <= b.left() || b.left() + b.width() <= a.left() ||
                         a.top() + a.height() <= b.top() || b.top() + b.height() <= a.top();
      EXPECT_TRUE(apart) << a.name() << " overlaps " << b.name();
    }
  }
}

TEST(IniDataPanelDesignTest, StartsWithItsPlaceholdersAndHiddenMeetingLines) {
  ui::Form form(MainFormDesign());
  EXPECT_EQ(form["LabelPatDataDate"].caption(), "2000/00/00 00:00:00");
  EXPECT_EQ(form["LabelPatDataMany"].caption(), "0円（0円）");
  for (int n = 1; n <= 6; ++n) {
    const ui::Control& line = form["LabelKaisai" + std::to_string(n)];
    EXPECT_FALSE(line.visible()) << n;
    EXPECT_EQ(line.left(), form[n <= 3 ? "LabelKaisai1" : "LabelKaisai4"].left()) << n;
  }
  const ui::Control& ok = form["ButInfoOK"];
  EXPECT_EQ(ok.caption(), "確       認");
  EXPECT_TRUE(ok.font().bold);
  EXPECT_GT(ok.font().height_px, form["LabelPatDataDate"].font().height_px);
}

}  // namespace
}  // namespace velmora::resources
