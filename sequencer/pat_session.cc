#include "sequencer/pat_session.h"

#include <stdexcept>
#include <string>

#include "platform/window_messages.h"
#include "sequencer/sequencer.h"

namespace velmora::sequencer {
namespace {

constexpr int kMenuPositions = 7;

}  // namespace

void PatSession::TimeWait(int ms) {
  ThrowIfStopped();
  Context& work = context();
  const int slices = ms / 10;
  if (work.trail && slices > 0) work.trail->RecordWait(ms);
  for (int i = 0; i < slices; ++i) {
    work.platform.loop.ProcessPendingMessages();
    ThrowIfStopped();
    work.platform.loop.Sleep(10);
  }
}

int PatSession::MainMenuSelect(platform::WindowHandle menu, int target) {
  if (target < 0 || target >= kMenuPositions || PatMenuCursor < 0 ||
      PatMenuCursor >= kMenuPositions) {
    throw std::invalid_argument("MainMenuSelect: menu position " + std::to_string(PatMenuCursor) +
                                " -> " + std::to_string(target) + " outside 0-6");
  }
  platform::Desktop& desktop = context().platform.desktop;
  while (PatMenuCursor != target) {
    desktop.Post(menu, platform::kWmKeyDown, platform::kVkTab, 0);
    TimeWait(500);
    PatMenuCursor = (PatMenuCursor + 1) % kMenuPositions;
  }
  desktop.Post(menu, platform::kWmKeyDown, platform::kVkReturn, 0);
  TimeWait(100);
  return PatMenuCursor;
}

}  // namespace velmora::sequencer
