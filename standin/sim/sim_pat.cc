#include "standin/sim/sim_pat.h"

#include <stdexcept>

#include "platform/window_messages.h"
#include "standin/standin_identity.h"

namespace velmora::standin::sim {
namespace {

using platform::kWmClose;

platform::Rect RectOf(const Box& box) {
  return platform::Rect{box.x, box.y, box.x + box.width, box.y + box.height};
}

std::string DirectoryOf(std::string_view path) {
  std::size_t slash = path.rfind('\\');
  return std::string(slash == std::string_view::npos ? std::string_view() : path.substr(0, slash));
}

std::string Join(const std::string& directory, std::string_view name) {
  if (directory.empty()) return std::string(name);
  if (directory.back() == '\\') return directory + std::string(name);
  return directory + "\\" + std::string(name);
}

}  // namespace

SimPatHost::SimPatHost(platform::sim::SimWorld& world, std::string directory)
    : world_(world), directory_(std::move(directory)) {}

void SimPatHost::Show(const Screen& screen) {
  std::vector<platform::WindowHandle> handles(screen.nodes().size(), platform::kNoWindow);
  const ScreenId id = screen.id();
  // Node order is creation order: every parent comes before its children, and siblings
  // come in the order a child search sees them.
  for (std::size_t i = 0; i < screen.nodes().size(); ++i) {
    const Node& node = screen.node(static_cast<int>(i));
    if (node.class_name.empty()) continue;  // windowless label
    platform::sim::WindowOptions options;
    options.class_name = node.class_name;
    options.caption = node.caption;
    options.parent =
        node.parent < 0 ? platform::kNoWindow : handles[static_cast<std::size_t>(node.parent)];
    options.rect = RectOf(node.box);
    options.owner = "PAT";
    const int index = static_cast<int>(i);
    options.proc = [this, id, index](platform::WindowHandle, unsigned message,
                                     std::uintptr_t wparam, std::intptr_t lparam) {
      if (!standin_) return std::intptr_t{0};
      // The close box, as Pat98.exe's windows take it.
      if (message == kWmClose) {
        standin_->OnUserClose(id);
        return std::intptr_t{0};
      }
      return standin_->OnMessage(id, index, message, wparam, lparam);
    };
    handles[i] = world_.CreateWindow(options);
  }
  windows_[id] = std::move(handles);
}

void SimPatHost::Close(const Screen& screen) {
  auto it = windows_.find(screen.id());
  if (it == windows_.end()) return;
  if (!it->second.empty()) world_.DestroyWindow(it->second.front());
  windows_.erase(it);
}

void SimPatHost::Refresh(const Screen& screen) {
  auto it = windows_.find(screen.id());
  if (it == windows_.end()) return;
  for (std::size_t i = 0; i < it->second.size(); ++i) {
    platform::WindowHandle window = it->second[i];
    if (window == platform::kNoWindow) continue;
    const std::string& caption = screen.node(static_cast<int>(i)).caption;
    if (world_.platform().desktop.GetCaption(window) != caption) world_.SetCaption(window, caption);
  }
}

void SimPatHost::After(int delay_ms, std::function<void()> action) {
  world_.After(delay_ms, std::move(action));
}

StandInServices SimPatHost::Services() const {
  platform::Platform& platform = world_.platform();
  return StandInServices{platform.files, platform.clock, platform.clipboard, directory_};
}

void SimPatHost::CloseAll() {
  for (auto& [id, handles] : windows_) {
    if (!handles.empty()) world_.DestroyWindow(handles.front());
  }
  windows_.clear();
  standin_ = nullptr;
}

platform::WindowHandle SimPatHost::WindowOf(ScreenId screen, int node) const {
  auto it = windows_.find(screen);
  if (it == windows_.end() || node < 0 || node >= static_cast<int>(it->second.size())) {
    return platform::kNoWindow;
  }
  return it->second[static_cast<std::size_t>(node)];
}

SimPat::SimPat(platform::sim::SimWorld& world, Scenario scenario, std::string program)
    : world_(world),
      scenario_(std::move(scenario)),
      faults_(std::make_shared<FaultBook>(scenario_.faults)),
      program_(std::move(program)) {}

bool SimPat::running() const { return standin_ && !standin_->quit(); }

void SimPat::Launch(std::string_view working_directory) {
  ++launches_;
  if (running()) {
    // A second start finds the first one running and only brings it forward.
    std::vector<const Screen*> shown = standin_->screens();
    if (!shown.empty()) {
      world_.platform().desktop.BringToForeground(
          host_->WindowOf(shown.back()->id(), Screen::kRoot));
    }
    return;
  }
  const platform::LocalTime now = world_.Now();
  const std::string order =
      PostTimeOrderError(scenario_, now.hour * 3600 + now.minute * 60 + now.second);
  if (!order.empty()) throw std::invalid_argument("the stand-in cannot play this day: " + order);
  std::string directory =
      working_directory.empty() ? DirectoryOf(program_) : std::string(working_directory);
  // A stand-in that was closed leaves no window behind; its host and state are replaced.
  if (host_) host_->CloseAll();
  auto host = std::make_unique<SimPatHost>(world_, directory);
  auto standin = std::make_unique<PatStandIn>(scenario_, *host, host->Services(), faults_);
  host->Attach(standin.get());
  host_ = std::move(host);
  standin_ = std::move(standin);
  standin_->Start();
}

std::string SimPat::directory() const { return host_ ? host_->directory() : DirectoryOf(program_); }

std::filesystem::path SimPat::HostPath(std::string_view name) const {
  return world_.HostPath(Join(directory(), name));
}

std::shared_ptr<SimPat> InstallSimPat(platform::sim::SimWorld& world, Scenario scenario,
                                      std::string_view program) {
  auto pat = std::make_shared<SimPat>(world, std::move(scenario), std::string(program));
  // The machine keeps the program installed for as long as it exists.
  world.InstallProgram(
      program, [pat](std::string_view working_directory) { pat->Launch(working_directory); },
      {[pat] { return pat->running(); },
       [pat] {
         if (pat->standin()) pat->standin()->Quit();
       }});
  // It is the stand-in, and says so as the built one does.
  world.SetVersionStrings(program, {{"ProductName", VELMORA_STANDIN_PRODUCT_NAME},
                                    {"InternalName", VELMORA_STANDIN_INTERNAL_NAME}});
  return pat;
}

}  // namespace velmora::standin::sim
