#include "resources/ini_data_panel_design.h"

#include <string>

namespace velmora::resources {
namespace {

using ui::ControlDesign;
using ui::ControlKind;
using ui::FontSpec;

constexpr char kPanel[] = "IniDataPanel";
constexpr char kAgreement[] = "InfoAgreementPanel";
const FontSpec kText{"ＭＳ Ｐゴシック", 12, false};
const FontSpec kBold{"ＭＳ Ｐゴシック", 12, true};
const FontSpec kSmall{"ＭＳ Ｐゴシック", 11, false};

ControlDesign Label(std::string name, std::string parent, int left, int top, int width, int height,
                    std::string caption, FontSpec font) {
  ControlDesign label;
  label.name = std::move(name);
  label.kind = ControlKind::kLabel;
  label.parent = std::move(parent);
  label.left = left;
  label.top = top;
  label.width = width;
  label.height = height;
  label.caption = std::move(caption);
  label.font = std::move(font);
  label.transparent = true;
  return label;
}

}  // namespace

void AppendIniDataPanel(ui::FormDesign& design) {
  auto& controls = design.controls;

  ControlDesign title = Label("InfoTitleLabel", kPanel, 2, 2, 441, 18,
                              "開催情報、PAT関連情報およびソフト使用許諾契約確認", kBold);
  title.transparent = false;
  title.background = ui::colors::kNavy;
  title.text_color = ui::colors::kWhite;
  title.align = ui::TextAlign::kCenter;
  controls.push_back(title);

  controls.push_back(Label("InfoDateCaption", kPanel, 12, 28, 64, 14, "取得日時：", kBold));
  controls.push_back(
      Label("LabelPatDataDate", kPanel, 80, 28, 200, 14, "2000/00/00 00:00:00", kText));
  controls.push_back(Label("InfoBalanceCaption", kPanel, 12, 46, 64, 14, "銀行残額：", kBold));
  controls.push_back(Label("LabelPatDataMany", kPanel, 80, 46, 200, 14, "0円（0円）", kText));
  controls.push_back(Label("InfoMeetingCaption", kPanel, 12, 64, 64, 14, "開催情報：", kBold));
  // Six meeting lines in two columns of three, hidden until a meeting file fills them.
  for (int i = 0; i < 6; ++i) {
    ControlDesign line = Label("LabelKaisai" + std::to_string(i + 1), kPanel, i < 3 ? 80 : 262,
                               64 + (i % 3) * 16, 178, 14, "", kText);
    line.visible = false;
    controls.push_back(line);
  }

  ControlDesign box;
  box.name = kAgreement;
  box.kind = ControlKind::kPanel;
  box.parent = kPanel;
  box.left = 4;
  box.top = 116;
  box.width = 437;
  box.height = 104;
  box.bevel_outer = ui::BevelStyle::kLowered;
  controls.push_back(box);

  ControlDesign heading =
      Label("InfoAgreementTitle", kAgreement, 8, 4, 96, 15, "使用許諾契約書", kBold);
  heading.transparent = false;
  heading.background = ui::colors::kYellow;
  heading.text_color = ui::colors::kRed;
  heading.align = ui::TextAlign::kCenter;
  controls.push_back(heading);

  ControlDesign lead =
      Label("InfoAgreementLead", kAgreement, 8, 22, 421, 14,
            "本ソフトウェアをご使用になる場合、下記の使用条件をよくお読み下さい。", kSmall);
  lead.text_color = ui::colors::kBlue;
  controls.push_back(lead);

  const char* conditions[2] = {
      "本ソフトウェアおよびその複製物に関する権利は、すべて製作者に帰属します。",
      "本ソフトウェアの使用によって生じたいかなる損害についても、製作者は一切の保証をいたし"
      "ません。",
  };
  const char* numbers[2] = {"１．", "２．"};
  for (int i = 0; i < 2; ++i) {
    const int top = 40 + i * 28;
    ControlDesign number =
        Label("InfoCondNo" + std::to_string(i + 1), kAgreement, 8, top, 20, 14, numbers[i], kSmall);
    number.text_color = ui::colors::kRed;
    controls.push_back(number);
    ControlDesign text = Label("InfoCondText" + std::to_string(i + 1), kAgreement, 28, top, 401, 26,
                               conditions[i], kSmall);
    text.text_color = ui::colors::kRed;
    text.word_wrap = true;
    controls.push_back(text);
  }

  controls.push_back(Label("InfoAgreementAccept", kAgreement, 8, 88, 421, 14,
                           "上記内容を承諾した場合のみ「確認」ボタンを押下してください。", kSmall));

  ControlDesign ok;
  ok.name = "ButInfoOK";
  ok.kind = ControlKind::kButton;
  ok.parent = kPanel;
  ok.left = 4;
  ok.top = 224;
  ok.width = 437;
  ok.height = 30;
  ok.caption = "確       認";  // seven blanks
  ok.font = FontSpec{"ＭＳ Ｐゴシック", 21, true};
  ok.cursor = ui::CursorShape::kHand;
  controls.push_back(ok);
}

}  // namespace velmora::resources
