#pragma once
// One POST through WinHTTP, the system's own HTTP stack (https included, with the
// system's certificates and proxy settings). It blocks: the post queue runs it on its
// worker thread.

#include <string>
#include <string_view>

#include "platform/web_poster.h"

namespace velmora::platform::win32 {

// How long each stage of a post may take (resolving the name, connecting, sending,
// waiting for the answer) before it is given up.
inline constexpr int kWebPostStageTimeoutMs = 3000;

// Posts `body` as "application/json; charset=utf-8" to `address`: "" when the server
// answered with a 2xx status, else what went wrong ("HTTP 404",
// "WinHttpSendRequest: ... (12029)").
std::string WinHttpPost(const WebAddress& address, std::string_view body,
                        int stage_timeout_ms = kWebPostStageTimeoutMs);

}  // namespace velmora::platform::win32
