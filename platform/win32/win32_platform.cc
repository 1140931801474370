#include "platform/win32/win32_platform.h"

#include "platform/win32/win32_web_post.h"

namespace velmora::platform::win32 {

Win32Platform::Win32Platform(const Win32FormHost* host)
    : clipboard_([this] {
        // As the sequencer's waits do: the clock, the stop button and the result board
        // stay live while another program holds the clipboard.
        loop_.ProcessPendingMessages();
        loop_.Sleep(kClipboardWaitSliceMs);
      }),
      clock_(environment_),
      files_(clock_.demo_clock()),
      message_boxes_([host] { return host ? host->MainWindow() : kNoWindow; },
                     [host] { return host ? host->application_title() : std::string(); }),
      web_([](const WebAddress& address, std::string_view body) {
        return WinHttpPost(address, body);
      }),
      platform_{desktop_, clipboard_,     shell_,   profile_,     files_, clock_,
                loop_,    message_boxes_, secrets_, environment_, web_} {}

}  // namespace velmora::platform::win32
