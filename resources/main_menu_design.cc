#include "resources/main_menu_design.h"

namespace velmora::resources {
namespace {

ui::MenuItemDesign Item(const char* name, const char* caption,
                        std::vector<ui::MenuItemDesign> items = {}) {
  ui::MenuItemDesign item;
  item.name = name;
  item.caption = caption;
  item.items = std::move(items);
  return item;
}

}  // namespace

std::vector<ui::MenuItemDesign> MainMenuDesign() {
  return {
      Item("Manu", "メニュー",
           {Item("N6", "初めてお使いになる方へ(必読)"), Item("ReportView", "本日のレポート"),
            Item("Rehearsal", "リハーサル実行"), Item("PatCheck", "PAT接続チェック"),
            Item("PatTrial", "PAT試走（購入しない）"), Item("Exit1", "終了")}),
      Item("N2", "サポート", {Item("N5", "最新データ更新"), Item("N4", "Brevik ﾎｰﾑﾍﾟｰｼﾞ")}),
      Item("Option", "オプション",
           {Item("SetPat98Dir", "Pat98 for Win 起動ﾃﾞｨﾚｸﾄﾘ"),
            Item("SetPatIDPass", "Pat98 for Win 初期設定"), Item("SetTanKai", "単複勝 買い目登録"),
            Item("SetUnattended", "自動再開・本日の上限")}),
      Item("Help", "ヘルプ",
           {Item("N1", "画面説明"), Item("N3", "Orvane ﾎｰﾑﾍﾟｰｼﾞ"),
            Item("VerView", "バージョン(&V)")}),
  };
}

}  // namespace velmora::resources
