#include "platform/win32/win32_message_boxes.h"

#include "platform/win32/wide_text.h"
#include "platform/win32/window_handle.h"
#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {

void Win32MessageBoxes::Show(std::string_view text, std::string_view caption) {
  HWND owner = owner_ ? ToHwnd(owner_()) : nullptr;
  if (owner && !IsWindow(owner)) owner = nullptr;
  std::string title = caption.empty() && title_ ? title_() : std::string(caption);
  MessageBoxW(owner, ToWide(text).c_str(), ToWide(title).c_str(), MB_OK);
}

}  // namespace velmora::platform::win32
