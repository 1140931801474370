// The menu commands that open documents and web pages, and the version box.

#include "app/main_window/main_form.h"
#include "app/settings/settings_file.h"
#include "resources/main_form_controls.h"
#include "resources/title_form_design.h"

namespace velmora::app {
namespace {

constexpr int kVersionBoxMs = 3000;

}  // namespace

void MainForm::OpenWithShell(std::string_view target) {
  // The program's directory, whatever the current one: a bare document name is found there.
  const std::string directory = ProgramDirectory(platform_.files.ProgramPath());
  platform_.shell.Open(target, "", directory, host_.Handle(form_), platform::kShowDefault);
}

void MainForm::N6Click() { OpenWithShell("readme.wri"); }
void MainForm::N5Click() { OpenWithShell(web_pages_.update); }
void MainForm::N4Click() { OpenWithShell(web_pages_.partner); }
void MainForm::N1Click() { OpenWithShell("help.html"); }
void MainForm::N3Click() { OpenWithShell(web_pages_.maker); }
void MainForm::ImageTitleClick() { OpenWithShell("index.html"); }

// The splash again, for 3 s during which the whole program waits, the clock and the
// sequencer included.
void MainForm::VerViewClick() {
  struct ItemOff {
    explicit ItemOff(ui::MenuItem& menu_item) : item(menu_item) { item.SetEnabled(false); }
    ~ItemOff() { item.SetEnabled(true); }
    ui::MenuItem& item;
  } off(form_.Menu(controls::kVerView));
  ui::Form box(resources::TitleFormDesign());
  host_.Realize(box, false);
  box.SetVisible(true);
  host_.Repaint(box);
  platform_.loop.Sleep(kVersionBoxMs);
  host_.Destroy(box);
}

}  // namespace velmora::app
