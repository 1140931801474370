#include "platform/win32/win32_form_host.h"

#include <gtest/gtest.h>

#include "platform/win32/common_controls.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_event_loop.h"
#include "platform/win32/win32_test_support.h"
#include "platform/win32/window_handle.h"
#include "platform/win32/windows_api.h"
#include "ui/pictures.h"

namespace velmora::platform::win32 {
namespace {

using ui::ControlKind;

ui::ControlDesign& Add(ui::FormDesign& form, std::string name, ControlKind kind, std::string parent,
                       int left, int top, int width, int height, std::string caption = {}) {
  ui::ControlDesign& c = form.controls.emplace_back();
  c.name = std::move(name);
  c.kind = kind;
  c.parent = std::move(parent);
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  c.caption = std::move(caption);
  return c;
}

// A small form with one control of each kind that the program's windows use.
ui::FormDesign TestDesign() {
  ui::FormDesign form;
  form.name = "TestForm";
  form.class_name = "VelmoraTestMain";
  form.caption = "テスト画面";
  form.left = 40;
  form.top = 50;
  form.client_width = 320;
  form.client_height = 240;
  form.background = ui::colors::kGreen;
  form.font = ui::FontSpec{"ＭＳ Ｐゴシック", 12, false};
  Add(form, "Panel1", ControlKind::kPanel, "", 4, 4, 150, 120).background = ui::colors::kNavy;
  ui::ControlDesign& go =
      Add(form, "AutoBut", ControlKind::kButton, "Panel1", 8, 8, 134, 40, "AUTO実行");
  go.font = ui::FontSpec{"ＭＳ ゴシック", 24, true};
  go.cursor = ui::CursorShape::kHand;
  Add(form, "Stopped", ControlKind::kButton, "Panel1", 8, 52, 134, 20, "停止").enabled = false;
  ui::ControlDesign& status =
      Add(form, "LabelGTime", ControlKind::kLabel, "Panel1", 8, 80, 134, 16, "未データ");
  status.transparent = true;
  status.text_color = ui::colors::kYellow;
  Add(form, "EditPatWinDir", ControlKind::kEdit, "", 160, 4, 150, 20, "C:\\Pat98");
  Add(form, "SpeedBox", ControlKind::kGroupBox, "", 160, 30, 150, 60, "速度");
  Add(form, "ConSpeed1", ControlKind::kRadioButton, "SpeedBox", 8, 16, 60, 16, "早い");
  Add(form, "ConSpeed2", ControlKind::kRadioButton, "SpeedBox", 8, 36, 60, 16, "遅い").checked =
      true;
  ui::ControlDesign& list = Add(form, "BairitBox", ControlKind::kComboBox, "", 160, 96, 100, 20);
  list.pick_only = true;
  list.items = {"全て", "1.0", "1.5"};
  list.selected_index = 2;
  Add(form, "DirTree", ControlKind::kTreeView, "", 4, 130, 150, 100);
  Add(form, "DirBar", ControlKind::kProgressBar, "", 160, 124, 150, 16).range_max = 255;
  Add(form, "ImageTitle", ControlKind::kImage, "", 160, 150, 60, 80).picture =
      std::string(ui::pictures::kTitle);
  Add(form, "CheckNoneGetData1", ControlKind::kCheckBox, "", 230, 150, 80, 16, "取得しない");
  form.menu = {ui::MenuItemDesign{"Manu",
                                  "メニュー",
                                  {ui::MenuItemDesign{"N6", "初めて", {}, true},
                                   ui::MenuItemDesign{"Exit1", "終了", {}, false}},
                                  true}};
  form.timers = {ui::TimerDesign{"DateTimer", 20, false}};
  return form;
}

std::string Caption(HWND window) {
  Win32Desktop desktop;
  return desktop.GetCaption(FromHwnd(window));
}

class Win32FormHostTest : public ::testing::Test {
 protected:
  Win32FormHostTest() : form_(TestDesign()) {}
  ~Win32FormHostTest() override { host_.Destroy(form_); }

  HWND Main() { return ToHwnd(host_.Handle(form_)); }
  HWND Child(HWND parent, const char* class_name, const char* caption) {
    // A null caption: any caption.
    return ToHwnd(
        desktop_.FindChild(FromHwnd(parent), kNoWindow, class_name,
                           caption ? std::optional<std::string_view>(caption) : std::nullopt));
  }
  HWND Panel() { return Child(Main(), "VelmoraPanel", ""); }

  ui::Form form_;
  Win32FormHost host_;
  Win32Desktop desktop_;
};

TEST_F(Win32FormHostTest, RealizesTheDesignExactly) {
  host_.Realize(form_, true);
  HWND window = Main();
  ASSERT_TRUE(window);
  EXPECT_EQ(desktop_.GetClassName(FromHwnd(window)), "VelmoraTestMain");
  EXPECT_EQ(Caption(window), "テスト画面");
  EXPECT_EQ(desktop_.FindTopLevel("VelmoraTestMain", "テスト画面"), FromHwnd(window));
  EXPECT_FALSE(IsWindowVisible(window));  // realized hidden
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 320);
  EXPECT_EQ(client.bottom, 240);
  LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);
  ASSERT_TRUE(GetMenu(window));

  // Every control is a child window that automation can find by class and caption.
  struct Case {
    bool in_panel;
    const char* class_name;
    const char* caption;
  };
  const Case cases[] = {
      {true, "Button", "AUTO実行"},          {true, "Button", "停止"},
      {true, "Static", "未データ"},          {false, "Edit", nullptr},
      {false, "ComboBox", nullptr},          {false, "SysTreeView32", nullptr},
      {false, "msctls_progress32", nullptr}, {false, "VelmoraImage", nullptr},
      {false, "Button", "取得しない"},
  };
  for (const Case& c : cases) {
    HWND parent = c.in_panel ? Panel() : window;
    EXPECT_TRUE(
        desktop_.FindChild(FromHwnd(parent), kNoWindow, c.class_name,
                           c.caption ? std::optional<std::string_view>(c.caption) : std::nullopt))
        << c.class_name << " " << (c.caption ? c.caption : "");
  }
  EXPECT_EQ(Caption(Child(window, "Edit", nullptr)), "C:\\Pat98");
  HWND group = Child(window, "VelmoraPanel", "速度");
  ASSERT_TRUE(group);
  HWND slow = Child(group, "Button", "遅い");
  ASSERT_TRUE(slow);
  EXPECT_EQ(SendMessageW(slow, BM_GETCHECK, 0, 0), BST_CHECKED);
  HWND go = Child(Panel(), "Button", "AUTO実行");
  RECT bounds;
  GetWindowRect(go, &bounds);
  MapWindowPoints(nullptr, Panel(), reinterpret_cast<POINT*>(&bounds), 2);
  EXPECT_EQ(bounds.left, 8);
  EXPECT_EQ(bounds.top, 8);
  EXPECT_EQ(bounds.right - bounds.left, 134);
  EXPECT_EQ(bounds.bottom - bounds.top, 40);
  EXPECT_FALSE(IsWindowEnabled(Child(Panel(), "Button", "停止")));
  HWND combo = Child(window, "ComboBox", nullptr);
  EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);

  // A control's window by its name, for those who measure or drive it.
  EXPECT_EQ(host_.ControlHandle(form_, "AutoBut"), FromHwnd(go));
  EXPECT_EQ(host_.ControlHandle(form_, "LabelGTime"),
            desktop_.FindChild(FromHwnd(Panel()), kNoWindow, "Static", "未データ"));
  EXPECT_THROW(host_.ControlHandle(form_, "NoSuchControl"), std::out_of_range);
}

TEST_F(Win32FormHostTest, TheTitleBarHasTheButtonsOfTheDesign) {
  const struct {
    ui::BorderIcons icons;
    LONG style;
  } cases[] = {
      {{.system_menu = true, .minimize = true, .maximize = false}, WS_SYSMENU | WS_MINIMIZEBOX},
      {{.system_menu = true, .minimize = false, .maximize = false}, WS_SYSMENU},
      {{.system_menu = true, .minimize = true, .maximize = true},
       WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX},
      {{.system_menu = false, .minimize = false, .maximize = false}, 0},
  };
  constexpr LONG kButtons = WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    ui::FormDesign design = TestDesign();
    design.class_name = "VelmoraTestButtons";
    design.border_icons = c.icons;
    ui::Form form(design);
    host_.Realize(form, false);
    HWND window = ToHwnd(host_.Handle(form));
    ASSERT_TRUE(window);
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    EXPECT_EQ(style & kButtons, c.style);
    // A fixed single border: never a sizing one, whatever the buttons.
    EXPECT_FALSE(style & WS_THICKFRAME);
    host_.Destroy(form);
  }
}

TEST_F(Win32FormHostTest, ShowRunsOnShowBeforeTheFirstPaint) {
  host_.Realize(form_, true);
  std::vector<std::string> events;
  form_.on_show = [&] {
    events.push_back(IsWindowVisible(Main()) ? "on_show (visible)" : "on_show");
  };
  SetWindowSubclass(
      Main(),
      [](HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
         DWORD_PTR data) -> LRESULT {
        auto& log = *reinterpret_cast<std::vector<std::string>*>(data);
        if (message == WM_SHOWWINDOW) log.push_back(wparam ? "WM_SHOWWINDOW" : "hidden");
        if (message == WM_PAINT && (log.empty() || log.back() != "WM_PAINT")) {
          log.push_back("WM_PAINT");
        }
        return DefSubclassProc(window, message, wparam, lparam);
      },
      1, reinterpret_cast<DWORD_PTR>(&events));
  form_.SetVisible(true);
  host_.Repaint(form_);
  const std::vector<std::string> expected = {"on_show", "WM_SHOWWINDOW", "WM_PAINT"};
  EXPECT_EQ(events, expected);
  EXPECT_TRUE(IsWindowVisible(Main()));
  form_.SetCaption("テスト画面 Ver1.0d");
  EXPECT_EQ(Caption(Main()), "テスト画面 Ver1.0d");
  RemoveWindowSubclass(Main(), nullptr, 1);
}

TEST_F(Win32FormHostTest, UserActionsReachTheForm) {
  host_.Realize(form_, true);
  form_.SetVisible(true);
  std::vector<std::string> clicks;
  for (const char* name : {"AutoBut", "Stopped", "CheckNoneGetData1", "ConSpeed1"}) {
    form_[name].on_click = [&clicks, name] { clicks.push_back(name); };
  }
  form_.Menu("N6").on_click = [&] { clicks.push_back("N6"); };
  form_.Menu("Exit1").on_click = [&] { clicks.push_back("Exit1"); };

  SendMessageW(Child(Panel(), "Button", "AUTO実行"), BM_CLICK, 0, 0);
  SendMessageW(Child(Panel(), "Button", "停止"), BM_CLICK, 0, 0);  // disabled: nothing
  HWND check = Child(Main(), "Button", "取得しない");
  SendMessageW(check, BM_CLICK, 0, 0);
  EXPECT_TRUE(form_["CheckNoneGetData1"].checked());
  EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), BST_CHECKED);
  HWND group = Child(Main(), "VelmoraPanel", "速度");
  ASSERT_TRUE(group);
  SendMessageW(Child(group, "Button", "早い"), BM_CLICK, 0, 0);
  EXPECT_TRUE(form_["ConSpeed1"].checked());
  EXPECT_FALSE(form_["ConSpeed2"].checked());
  EXPECT_EQ(SendMessageW(Child(group, "Button", "遅い"), BM_GETCHECK, 0, 0), BST_UNCHECKED);

  HMENU menu = GetSubMenu(GetMenu(Main()), 0);
  SendMessageW(Main(), WM_COMMAND, GetMenuItemID(menu, 0), 0);
  SendMessageW(Main(), WM_COMMAND, GetMenuItemID(menu, 1), 0);  // disabled: nothing
  EXPECT_TRUE(GetMenuState(menu, 1, MF_BYPOSITION) & MF_GRAYED);
  form_.Menu("Exit1").SetEnabled(true);
  EXPECT_FALSE(GetMenuState(menu, 1, MF_BYPOSITION) & MF_GRAYED);
  SendMessageW(Main(), WM_COMMAND, GetMenuItemID(menu, 1), 0);

  const std::vector<std::string> expected = {"AutoBut", "CheckNoneGetData1", "ConSpeed1", "N6",
                                             "Exit1"};
  EXPECT_EQ(clicks, expected);

  // Typing and picking come back as the user's values, without echo.
  int changes = 0;
  form_["EditPatWinDir"].on_change = [&] { ++changes; };
  SetWindowTextW(Child(Main(), "Edit", nullptr), L"D:\\ﾊﾟｯﾄ");
  EXPECT_EQ(form_["EditPatWinDir"].caption(), "D:\\ﾊﾟｯﾄ");
  EXPECT_EQ(changes, 1);
  form_["EditPatWinDir"].SetCaption("C:\\Tools");
  EXPECT_EQ(Caption(Child(Main(), "Edit", nullptr)), "C:\\Tools");
  EXPECT_EQ(changes, 1);
  HWND combo = Child(Main(), "ComboBox", nullptr);
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  SendMessageW(Main(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
  EXPECT_EQ(form_["BairitBox"].selected_index(), 0);
}

TEST_F(Win32FormHostTest, ModelChangesReachTheWindows) {
  host_.Realize(form_, true);
  form_.SetVisible(true);
  HWND status = Child(Panel(), "Static", "未データ");
  ASSERT_TRUE(status);
  form_["LabelGTime"].SetCaption("オッズ取得中");
  EXPECT_EQ(Caption(status), "オッズ取得中");
  form_["LabelGTime"].Hide();
  EXPECT_FALSE(IsWindowVisible(status));
  form_["AutoBut"].SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(Child(Panel(), "Button", "AUTO実行")));
  form_["AutoBut"].SetCaption("停止");
  EXPECT_TRUE(desktop_.FindChild(FromHwnd(Panel()), kNoWindow, "Button", "停止"));
  form_["Panel1"].SetBounds(10, 12, 140, 110);
  RECT bounds;
  GetWindowRect(Panel(), &bounds);
  MapWindowPoints(nullptr, Main(), reinterpret_cast<POINT*>(&bounds), 2);
  EXPECT_EQ(bounds.left, 10);
  EXPECT_EQ(bounds.top, 12);
  EXPECT_EQ(bounds.right - bounds.left, 140);
  form_["DirBar"].SetPosition(200);
  EXPECT_EQ(SendMessageW(Child(Main(), "msctls_progress32", nullptr), PBM_GETPOS, 0, 0), 200);
  form_["DirTree"].SetItems({"C:\\Tools\\", "Data", "Pat98"});
  form_["DirTree"].SetSelectedIndex(2);
  HWND tree = Child(Main(), "SysTreeView32", nullptr);
  EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 3);
  auto selected = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
  wchar_t text[64] = L"";
  TVITEMW item{};
  item.mask = TVIF_TEXT;
  item.hItem = selected;
  item.pszText = text;
  item.cchTextMax = 64;
  SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(std::wstring(text), L"Pat98");
  EXPECT_EQ(form_["DirTree"].selected_index(), 2);  // our own change is not echoed as the user's
  form_["BairitBox"].SetItems({"3", "4"});
  EXPECT_EQ(SendMessageW(Child(Main(), "ComboBox", nullptr), CB_GETCOUNT, 0, 0), 2);
  form_["CheckNoneGetData1"].SetChecked(true);
  EXPECT_EQ(SendMessageW(Child(Main(), "Button", "取得しない"), BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(Win32FormHostTest, TimersTickAndClosingTheMainFormEndsTheLoop) {
  host_.Realize(form_, true);
  form_.SetVisible(true);
  int ticks = 0;
  form_.GetTimer("DateTimer").on_tick = [&] { ++ticks; };
  form_.GetTimer("DateTimer").Arm();
  EXPECT_TRUE(testing::PumpUntil([&] { return ticks >= 3; }, 5000));
  form_.GetTimer("DateTimer").Disarm();

  bool closed = false;
  form_.on_close = [&] { closed = true; };
  Win32EventLoop loop;
  PostMessageW(Main(), WM_CLOSE, 0, 0);
  EXPECT_EQ(loop.Run(), 0);  // ends without anyone calling Quit
  EXPECT_TRUE(closed);
  EXPECT_EQ(host_.MainWindow(), host_.Handle(form_));
}

TEST_F(Win32FormHostTest, AToolWindowIsBareAndOnTop) {
  ui::FormDesign design = TestDesign();
  design.class_name = "VelmoraTestSplash";
  design.frame = ui::FrameStyle::kToolWindowBare;
  design.topmost = true;
  design.centered = true;
  design.menu.clear();
  ui::Form splash(design);
  host_.Realize(splash, false);
  HWND window = ToHwnd(host_.Handle(splash));
  ASSERT_TRUE(window);
  EXPECT_TRUE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  EXPECT_TRUE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_FALSE(GetWindowLongW(window, GWL_STYLE) & WS_SYSMENU);
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 320);
  EXPECT_EQ(client.bottom, 240);
  RECT rect;
  GetWindowRect(window, &rect);
  EXPECT_LE(std::abs((rect.left + rect.right) / 2 - GetSystemMetrics(SM_CXSCREEN) / 2), 1);
  EXPECT_EQ(host_.MainWindow(), kNoWindow);
  // Closing a form that is not the main one hides it through the model.
  splash.SetVisible(true);
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(splash.visible());
  EXPECT_FALSE(IsWindowVisible(window));
  host_.Destroy(splash);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(host_.Handle(splash), kNoWindow);
}

}  // namespace
}  // namespace velmora::platform::win32

namespace velmora::platform::win32 {
namespace {

// A settings panel as the program's are made: edits, a pick-only list, a radio group,
// a tree, and a default and a cancel button.
ui::FormDesign PanelDesign() {
  ui::FormDesign form;
  form.name = "KeysForm";
  form.class_name = "VelmoraTestKeys";
  form.caption = "キーのテスト";
  form.client_width = 400;
  form.client_height = 300;
  form.font = ui::FontSpec{"ＭＳ Ｐゴシック", 12, false};
  Add(form, "Settings", ControlKind::kPanel, "", 4, 4, 392, 292);
  Add(form, "Title", ControlKind::kStaticText, "Settings", 1, 1, 390, 17, "設定画面");
  Add(form, "IdEdit", ControlKind::kEdit, "Settings", 8, 24, 120, 22).max_length = 8;
  ui::ControlDesign& list = Add(form, "Odds", ControlKind::kComboBox, "Settings", 8, 52, 80, 20);
  list.pick_only = true;
  list.items = {"全て", "1.0", "1.5"};
  list.selected_index = 2;
  Add(form, "Fast", ControlKind::kRadioButton, "Settings", 8, 80, 60, 16, "はやい").checked = true;
  Add(form, "Slow", ControlKind::kRadioButton, "Settings", 80, 80, 60, 16, "おそい");
  Add(form, "DirTree", ControlKind::kTreeView, "Settings", 160, 24, 200, 120);
  Add(form, "Ok", ControlKind::kButton, "Settings", 200, 250, 80, 25, "設定").default_button = true;
  Add(form, "Cancel", ControlKind::kButton, "Settings", 290, 250, 80, 25, "キャンセル")
      .cancel_button = true;
  return form;
}

class Win32PanelKeysTest : public ::testing::Test {
 protected:
  Win32PanelKeysTest() : form_(PanelDesign()) {
    host_.Realize(form_, true);
    form_.SetVisible(true);
    for (const char* name : {"Ok", "Cancel", "DirTree", "Slow"}) {
      form_[name].on_click = [this, name] { clicks_.push_back(name); };
    }
  }
  ~Win32PanelKeysTest() override { host_.Destroy(form_); }

  HWND Window(const char* name) {
    // The control windows are found by class, as automation would find them.
    Win32Desktop desktop;
    HWND panel = ToHwnd(desktop.FindChild(host_.Handle(form_), kNoWindow, "VelmoraPanel", ""));
    struct Lookup {
      const char* name;
      const char* class_name;
      const char* caption;
    };
    const Lookup lookups[] = {{"IdEdit", "Edit", nullptr},
                              {"Odds", "ComboBox", nullptr},
                              {"Fast", "Button", "はやい"},
                              {"Slow", "Button", "おそい"},
                              {"Ok", "Button", "設定"},
                              {"Cancel", "Button", "キャンセル"},
                              {"DirTree", "SysTreeView32", nullptr}};
    for (const Lookup& lookup : lookups) {
      if (std::string_view(lookup.name) != name) continue;
      return ToHwnd(desktop.FindChild(
          FromHwnd(panel), kNoWindow, lookup.class_name,
          lookup.caption ? std::optional<std::string_view>(lookup.caption) : std::nullopt));
    }
    return nullptr;
  }
  // A key as the keyboard gives it: the key-down, then its character when it has one.
  void Key(HWND window, WPARAM virtual_key, wchar_t character = 0) {
    SendMessageW(window, WM_KEYDOWN, virtual_key, 1);
    if (character) SendMessageW(window, WM_CHAR, character, 1);
  }

  ui::Form form_;
  Win32FormHost host_;
  std::vector<std::string> clicks_;
};

TEST_F(Win32PanelKeysTest, TabMovesTheFocusAndEnterAndEscPressThePanelsButtons) {
  form_["IdEdit"].Focus();
  ASSERT_EQ(GetFocus(), Window("IdEdit"));
  Key(Window("IdEdit"), VK_TAB, L'\t');
  EXPECT_EQ(GetFocus(), Window("Odds"));
  Key(Window("Odds"), VK_TAB, L'\t');
  EXPECT_EQ(GetFocus(), Window("Fast"));
  Key(Window("Fast"), VK_RIGHT);  // the arrow chooses the group's next button
  EXPECT_EQ(GetFocus(), Window("Slow"));
  EXPECT_TRUE(form_["Slow"].checked());
  EXPECT_EQ(SendMessageW(Window("Slow"), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(Window("Fast"), BM_GETCHECK, 0, 0), BST_UNCHECKED);

  form_["IdEdit"].Focus();
  Key(Window("IdEdit"), VK_RETURN, L'\r');
  Key(Window("IdEdit"), VK_ESCAPE, 0x1b);
  form_["Cancel"].Focus();
  Key(Window("Cancel"), VK_RETURN, L'\r');  // Enter presses the button that has the focus
  EXPECT_EQ(clicks_, (std::vector<std::string>{"Slow", "Ok", "Cancel", "Cancel"}));
  EXPECT_EQ(form_["IdEdit"].caption(), "");  // no character of those keys was typed

  // The panel hidden: the keyboard no longer reaches its controls.
  form_["IdEdit"].Focus();
  form_["Settings"].Hide();
  EXPECT_EQ(GetFocus(), ToHwnd(host_.Handle(form_)));
}

TEST_F(Win32PanelKeysTest, APickOnlyListIgnoresKeysAndTheEditKeepsItsLimit) {
  HWND list = Window("Odds");
  form_["Odds"].Focus();
  for (WPARAM key : {WPARAM{VK_DOWN}, WPARAM{VK_UP}, WPARAM{VK_HOME}, WPARAM{'1'}}) {
    Key(list, key, key == '1' ? L'1' : 0);
  }
  SendMessageW(list, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
  EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(form_["Odds"].selected_index(), 2);

  HWND edit = Window("IdEdit");
  form_["IdEdit"].Focus();
  for (wchar_t c : std::wstring(L"123456789")) SendMessageW(edit, WM_CHAR, c, 1);
  EXPECT_EQ(form_["IdEdit"].caption(), "12345678");
}

TEST_F(Win32PanelKeysTest, TheTreeShowsItsIconsAndSpaceChoosesANode) {
  form_["DirTree"].SetItems({"C:\\Tools\\", "Pat98"});
  HWND tree = Window("DirTree");
  ASSERT_TRUE(SendMessageW(tree, TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
  auto root = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
  auto child = reinterpret_cast<HTREEITEM>(
      SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(root)));
  struct Case {
    HTREEITEM item;
    int image, selected_image;
  };
  for (const Case& c : {Case{root, 2, 2}, Case{child, 4, 5}}) {
    TVITEMW item{};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = c.item;
    ASSERT_TRUE(SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(item.iImage, c.image);
    EXPECT_EQ(item.iSelectedImage, c.selected_image);
  }
  // The root has no line or button of its own; a child shows its place by lines.
  const LONG style = GetWindowLongW(tree, GWL_STYLE);
  EXPECT_FALSE(style & TVS_LINESATROOT);
  EXPECT_FALSE(style & TVS_EDITLABELS);

  form_["DirTree"].Focus();
  SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(child));
  EXPECT_EQ(form_["DirTree"].selected_index(), 1);
  Key(tree, VK_SPACE, L' ');
  EXPECT_EQ(clicks_, std::vector<std::string>{"DirTree"});
}

}  // namespace
}  // namespace velmora::platform::win32
