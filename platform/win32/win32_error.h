#pragma once
// The system's own words for a Win32 failure, for messages shown to the user.

#include <string>
#include <string_view>

namespace velmora::platform::win32 {

// The system's text for `error` (a GetLastError() value), UTF-8, without the trailing
// line break; "error N" when the system has no text for it.
std::string ErrorText(unsigned long error);

// "<function>: <system text> (N)" for the calling thread's last error.
std::string LastErrorText(std::string_view function);

}  // namespace velmora::platform::win32
