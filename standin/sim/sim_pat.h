#pragma once
// The PAT stand-in inside the simulated machine: its screens become simulated windows
// with PAT's classes, captions and child order, their messages (sent or posted) go to the
// stand-in, its delays run on SimWorld's virtual clock; its files, clock and clipboard are
// the simulated machine's platform services (PAT's directory of its file system).
//
//   auto pat = InstallSimPat(world, scenario);   // "C:\Pat98\Pat98.exe"
//   world.platform().shell.Open("Pat98.Exe", "", "C:\\Pat98", owner, kShowDefault);
//   ... pat->standin()->balance_yen(), pat->Ledger().entries ...

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/sim_world.h"
#include "standin/pat_standin.h"
#include "standin/standin_host.h"

namespace velmora::standin::sim {

inline constexpr std::string_view kSimPatProgram = "C:\\Pat98\\Pat98.exe";

// StandInHost over a SimWorld, for one running stand-in.
class SimPatHost : public StandInHost {
 public:
  // `directory`: PAT's directory as a Windows path ("C:\Pat98"), where its files go.
  SimPatHost(platform::sim::SimWorld& world, std::string directory);
  void Attach(PatStandIn* standin) { standin_ = standin; }
  // The simulated machine's services for a stand-in in this host's directory.
  StandInServices Services() const;

  void Show(const Screen& screen) override;
  void Close(const Screen& screen) override;
  void Refresh(const Screen& screen) override;
  void After(int delay_ms, std::function<void()> action) override;
  void AtClockTime(int seconds, std::function<void()> action) override;
  void Quit() override { quit_ = true; }
  // Destroys every window still shown and detaches from the stand-in.
  void CloseAll();

  // The simulated window of `node` of a shown screen, kNoWindow when there is none.
  platform::WindowHandle WindowOf(ScreenId screen, int node) const;
  const std::string& directory() const { return directory_; }
  bool quit() const { return quit_; }

 private:
  // A screen's windows by node (kNoWindow for a windowless label) and the captions they
  // were given: only the host sets them, so a refresh compares with these.
  struct ShownScreen {
    std::vector<platform::WindowHandle> windows;
    std::vector<std::string> captions;
  };

  platform::sim::SimWorld& world_;
  std::string directory_;
  PatStandIn* standin_ = nullptr;
  std::map<ScreenId, ShownScreen> windows_;
  bool quit_ = false;
};

// The stand-in installed as a program of the simulated machine. Opening the program with
// the shell starts it in the shell's working directory (PAT's directory; the program's own
// directory when none is given). Like PAT, it runs once: opening it again while it runs
// only brings its windows forward.
class SimPat {
 public:
  SimPat(platform::sim::SimWorld& world, Scenario scenario, std::string program);

  // Starts the stand-in as the shell would.
  void Launch(std::string_view working_directory);
  bool running() const;
  int launches() const { return launches_; }

  // The running (or last) stand-in; nullptr before the first launch.
  PatStandIn* standin() { return standin_.get(); }
  // The day's faults, shared by every start of the stand-in on this machine: each acts
  // its count of times in the day. A fault added here comes up from now on.
  FaultBook& faults() { return *faults_; }
  SimPatHost* host() { return host_.get(); }
  // PAT's directory of the running stand-in, as a Windows path.
  std::string directory() const;
  // The file `name` of PAT's directory as a path of the machine ("C:\\Pat98\\Uy-A.jra").
  std::string PathOf(std::string_view name) const;
  // The stand-in's ledger in PAT's directory as it stands: no entries while there is none.
  LedgerReadResult Ledger() const;

 private:
  platform::sim::SimWorld& world_;
  Scenario scenario_;
  std::shared_ptr<FaultBook> faults_;
  std::string program_;
  int launches_ = 0;
  std::unique_ptr<SimPatHost> host_;
  std::unique_ptr<PatStandIn> standin_;
};

// Installs the stand-in in `world` as `program` (by default "C:\Pat98\Pat98.exe"), playing
// `scenario`; the shell's "open" of that file starts it.
std::shared_ptr<SimPat> InstallSimPat(platform::sim::SimWorld& world, Scenario scenario,
                                      std::string_view program = kSimPatProgram);

}  // namespace velmora::standin::sim
