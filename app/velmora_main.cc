#include "app/velmora_main.h"

#include "app/main_window/main_form.h"
#include "resources/title_form_design.h"

namespace velmora::app {

int VelmoraMain(platform::Platform& platform, ui::FormHost& host) {
  host.SetApplicationTitle(ApplicationTitle(platform.environment));
  ui::Form title(resources::TitleFormDesign());
  host.Realize(title, false);
  MainForm main(platform, host);
  main.FormCreate(title);
  return platform.loop.Run();
}

}  // namespace velmora::app
