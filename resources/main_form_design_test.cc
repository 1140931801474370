#include "resources/main_form_design.h"

#include <gtest/gtest.h>

#include "resources/title_form_design.h"
#include "ui/form.h"

namespace velmora::resources {
namespace {

TEST(MainFormDesignTest, BuildsWithPanelsInStackingOrderAndStartStates) {
  ui::Form form(MainFormDesign());  // throws on a child before its parent or a repeated name
  std::vector<std::string> top_level;
  std::vector<std::string> shown;
  for (const auto& control : form.controls()) {
    if (!control->parent().empty()) continue;
    top_level.push_back(control->name());
    if (control->visible()) shown.push_back(control->name());
  }
  EXPECT_EQ(top_level, (std::vector<std::string>{"SyutubaPanel", "Panel1", "TimePanel",
                                                 "IniDataPanel", "KekkaPanel", "BakenPanel",
                                                 "OptPanel", "IDPassPanel", "TanKaiPanel"}));
  EXPECT_EQ(shown, (std::vector<std::string>{"SyutubaPanel", "Panel1", "TimePanel"}));

  // The board's last row sits 17 rows of 16 pixels below the first, at y 72.
  for (const char* column : {"LabelUmaB", "LabelName", "LabelRMan", "LabelPays"}) {
    EXPECT_EQ(form[std::string(column) + "1"].top(), 72) << column;
    EXPECT_EQ(form[std::string(column) + "18"].top(), 72 + 16 * 17) << column;
    EXPECT_EQ(form[std::string(column) + "18"].parent(), "SyutubaPanel") << column;
  }
  EXPECT_EQ(form["LabelGTime"].caption(), "未データ");
  EXPECT_FALSE(form["ImageMark"].visible());
  EXPECT_FALSE(form["LabelMark"].visible());
  EXPECT_EQ(form["ImageTitle"].parent(), "PanelTitle");
  EXPECT_TRUE(form["ConSpeed3"].checked());
  EXPECT_TRUE(form["CheckKaisaiBox1"].checked());
  EXPECT_FALSE(form["CheckNoneGetData1"].checked());
  EXPECT_EQ(form["CheckKaisaiBox1"].parent(), "ItemBox");
  EXPECT_EQ(form["ConSpeed5"].parent(), "IDPassPanel");

  for (const char* item : {"N6", "Exit1", "N5", "N4", "SetPat98Dir", "SetPatIDPass", "SetTanKai",
                           "N1", "N3", "VerView"}) {
    EXPECT_TRUE(form.Menu(item).enabled()) << item;
  }
  EXPECT_TRUE(form.GetTimer("DateTimer").enabled());
  EXPECT_FALSE(form.GetTimer("Mtrix_Timer").enabled());
  EXPECT_FALSE(form.GetTimer("KekkaTimer").enabled());
}

TEST(TitleFormDesignTest, Builds) {
  ui::Form form(TitleFormDesign());
  EXPECT_EQ(form.design().class_name, "TTitleForm");
  EXPECT_EQ(form["StaticText4"].caption(), "Software Ver1.0d");
}

}  // namespace
}  // namespace velmora::resources
