#pragma once
// Test support for the settings panels: the program on a simulated machine whose
// settings file writes are recorded, key by key, and can be made to fail at a chosen key.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main_window/main_form.h"
#include "platform/sim/sim_test_support.h"
#include "platform/text_codec.h"

namespace velmora::app::testing_support {

inline constexpr char kSettingsPath[] = "C:\\Velmora\\Velmora.set";

// The system's INI functions, with every write noted as "section/key" and one key that
// cannot be written.
class RecordingProfile : public platform::PrivateProfile {
 public:
  explicit RecordingProfile(platform::PrivateProfile& real) : real_(real) {}
  std::string ReadString(std::string_view file, std::string_view section, std::string_view key,
                         std::string_view fallback) override {
    return real_.ReadString(file, section, key, fallback);
  }
  bool WriteString(std::string_view file, std::string_view section, std::string_view key,
                   std::string_view value) override {
    const std::string name = std::string(section) + "/" + std::string(key);
    if (name == failing_key) return false;
    written.push_back(name);
    return real_.WriteString(file, section, key, value);
  }

  std::string failing_key;           // "section/key" that cannot be written
  std::vector<std::string> written;  // the keys written, in order

 private:
  platform::PrivateProfile& real_;
};

class SettingsPanelsTest : public ::testing::Test {
 protected:
  SettingsPanelsTest()
      : profile_(sim_.world.platform().profile),
        platform_{sim_.world.platform().desktop, sim_.world.platform().clipboard,
                  sim_.world.platform().shell,   profile_,
                  sim_.world.platform().files,   sim_.world.platform().clock,
                  sim_.world.platform().loop,    sim_.world.platform().message_boxes,
                  sim_.world.platform().secrets, sim_.world.platform().environment,
                  sim_.world.platform().web} {
    world().WriteFile("C:\\Velmora\\Velmora.exe", "MZ");  // the program's directory exists
  }

  // Starts the program (its window shown, the settings read) with `settings` (UTF-8) as
  // the settings file, or none.
  void Start(std::string_view settings = {}) {
    if (!settings.empty()) world().WriteFile(kSettingsPath, platform::Utf8ToCp932(settings));
    main_ = std::make_unique<MainForm>(platform_, world().form_host());
    form().SetVisible(true);
  }

  platform::sim::SimWorld& world() { return sim_.world; }
  ui::Form& form() { return main_->form(); }
  state::ProgramState& state() { return main_->state(); }
  state::RunTable& run() { return main_->state().run; }
  // A key of the settings file as the system reads it back, "(missing)" when absent.
  std::string Stored(std::string_view section, std::string_view key) {
    return world().platform().profile.ReadString(kSettingsPath, section, key, "(missing)");
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : sim_.world.message_boxes()) texts.push_back(box.text);
    return texts;
  }

  platform::sim::ScratchWorld sim_;
  RecordingProfile profile_;
  platform::Platform platform_;
  std::unique_ptr<MainForm> main_;
};

}  // namespace velmora::app::testing_support
