#pragma once
// Everything the program asks of the operating system, gathered for injection.
// Two backends implement it: platform/win32 (the real system) and platform/sim
// (an in-process simulated desktop under a virtual clock).

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/environment.h"
#include "platform/event_loop.h"
#include "platform/file_system.h"
#include "platform/message_boxes.h"
#include "platform/private_profile.h"
#include "platform/secret_store.h"
#include "platform/shell.h"
#include "platform/web_poster.h"

namespace velmora::platform {

struct Platform {
  Desktop& desktop;
  Clipboard& clipboard;
  Shell& shell;
  PrivateProfile& profile;
  FileSystem& files;
  Clock& clock;
  EventLoop& loop;
  MessageBoxes& message_boxes;
  SecretStore& secrets;
  Environment& environment;
  WebPoster& web;
};

}  // namespace velmora::platform
