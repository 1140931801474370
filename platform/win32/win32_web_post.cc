#include "platform/win32/win32_web_post.h"

// windows.h before winhttp.h, which does not include it.
// clang-format off
#include "platform/win32/windows_api.h"
#include <winhttp.h>
// clang-format on

#include "platform/win32/scoped_win.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_error.h"

namespace velmora::platform::win32 {
namespace {

struct InternetHandleTraits {
  using Handle = HINTERNET;
  static constexpr Handle kNone = nullptr;
  static bool IsNone(Handle handle) { return handle == nullptr; }
  static void Release(Handle handle) { WinHttpCloseHandle(handle); }
};
using ScopedInternet = Scoped<InternetHandleTraits>;

// WinHTTP's own errors have no text in the system's message table.
std::string WinHttpErrorText(std::string_view function) {
  const DWORD error = GetLastError();
  std::string text;
  switch (error) {
    case ERROR_WINHTTP_TIMEOUT:
    case WSAETIMEDOUT:  // Wine's word for the same
      text = "時間内に応答がありません";
      break;
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
      text = "サーバー名を解決できません";
      break;
    case ERROR_WINHTTP_CANNOT_CONNECT:
      text = "サーバーに接続できません";
      break;
    case ERROR_WINHTTP_CONNECTION_ERROR:
      text = "接続が切れました";
      break;
    case ERROR_WINHTTP_SECURE_FAILURE:
      text = "安全な接続を確立できません（証明書）";
      break;
    case ERROR_WINHTTP_INVALID_SERVER_RESPONSE:
      text = "サーバーの応答を読めません";
      break;
    default:
      text = ErrorText(error);
  }
  return std::string(function) + ": " + text + " (" + std::to_string(error) + ")";
}

}  // namespace

std::string WinHttpPost(const WebAddress& address, std::string_view body, int stage_timeout_ms) {
  ScopedInternet session(WinHttpOpen(L"Velmora", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                                     WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
  if (!session) return WinHttpErrorText("WinHttpOpen");
  if (!WinHttpSetTimeouts(session.get(), stage_timeout_ms, stage_timeout_ms, stage_timeout_ms,
                          stage_timeout_ms)) {
    return WinHttpErrorText("WinHttpSetTimeouts");
  }
  ScopedInternet connection(WinHttpConnect(session.get(), ToWide(address.host).c_str(),
                                           static_cast<INTERNET_PORT>(address.port), 0));
  if (!connection) return WinHttpErrorText("WinHttpConnect");
  ScopedInternet request(WinHttpOpenRequest(
      connection.get(), L"POST", ToWide(address.target).c_str(), nullptr, WINHTTP_NO_REFERER,
      WINHTTP_DEFAULT_ACCEPT_TYPES, address.https ? WINHTTP_FLAG_SECURE : 0));
  if (!request) return WinHttpErrorText("WinHttpOpenRequest");
  // The wait for the answer's headers has a bound of its own (90 s unless set).
  DWORD response_timeout = static_cast<DWORD>(stage_timeout_ms);
  if (!WinHttpSetOption(request.get(), WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &response_timeout,
                        sizeof response_timeout)) {
    return WinHttpErrorText("WinHttpSetOption");
  }
  // A notification is sent once: a redirect to elsewhere is not followed with its body.
  DWORD redirects = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
  WinHttpSetOption(request.get(), WINHTTP_OPTION_REDIRECT_POLICY, &redirects, sizeof redirects);

  static constexpr wchar_t kHeaders[] = L"Content-Type: application/json; charset=utf-8\r\n";
  const DWORD length = static_cast<DWORD>(body.size());
  if (!WinHttpSendRequest(request.get(), kHeaders, static_cast<DWORD>(-1L),
                          const_cast<char*>(body.data()), length, length, 0)) {
    return WinHttpErrorText("WinHttpSendRequest");
  }
  if (!WinHttpReceiveResponse(request.get(), nullptr)) {
    return WinHttpErrorText("WinHttpReceiveResponse");
  }
  DWORD status = 0;
  DWORD size = sizeof status;
  if (!WinHttpQueryHeaders(request.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                           WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX)) {
    return WinHttpErrorText("WinHttpQueryHeaders");
  }
  if (status < 200 || status > 299) return "HTTP " + std::to_string(status);
  return "";
}

}  // namespace velmora::platform::win32
