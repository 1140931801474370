// One POST through WinHTTP against a small server of the test's own on 127.0.0.1: what
// reaches the server, a status that is no success, nobody listening, and a server that
// never answers (given up after the stage's bound).

#include "platform/win32/win32_web_post.h"

#include <gtest/gtest.h>
#include <winsock2.h>
#include <ws2tcpip.h>

#include <string>
#include <thread>

#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {
namespace {

// A server for one connection on 127.0.0.1. It reads one request (headers and the body
// its Content-Length gives) and answers with `answer`; an empty answer says nothing and
// holds the connection until the client gives up.
class OneRequestServer {
 public:
  explicit OneRequestServer(std::string answer) : answer_(std::move(answer)) {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    int length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    listen(listener_, 1);
    thread_ = std::thread([this] { Serve(); });
  }
  ~OneRequestServer() {
    if (thread_.joinable()) thread_.join();
    closesocket(listener_);
    WSACleanup();
  }
  int port() const { return port_; }
  // What the server received; waits for its connection to end.
  std::string Request() {
    if (thread_.joinable()) thread_.join();
    return received_;
  }

 private:
  // Waits up to ten seconds for `s` to be readable.
  static bool Readable(SOCKET s) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(s, &set);
    timeval wait{10, 0};
    return select(0, &set, nullptr, nullptr, &wait) == 1;
  }
  void Serve() {
    if (!Readable(listener_)) return;
    SOCKET client = accept(listener_, nullptr, nullptr);
    if (client == INVALID_SOCKET) return;
    char buffer[4096];
    for (;;) {
      const std::size_t headers_end = received_.find("\r\n\r\n");
      if (headers_end != std::string::npos) {
        const std::size_t at = received_.find("Content-Length: ");
        const std::size_t length =
            at == std::string::npos ? 0 : std::stoul(received_.substr(at + 16));
        if (received_.size() >= headers_end + 4 + length) break;
      }
      if (!Readable(client)) break;
      const int got = recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      received_.append(buffer, static_cast<std::size_t>(got));
    }
    if (!answer_.empty()) {
      send(client, answer_.data(), static_cast<int>(answer_.size()), 0);
    } else {
      // Silent: wait for the client to close its end.
      while (Readable(client) && recv(client, buffer, sizeof buffer, 0) > 0) {
      }
    }
    closesocket(client);
  }

  std::string answer_;
  SOCKET listener_ = INVALID_SOCKET;
  int port_ = 0;
  std::thread thread_;
  std::string received_;
};

constexpr char kBody[] = R"({"event":"purchase","text":"阪神 1R 単勝 2番"})";

TEST(WinHttpPostTest, PostsTheBodyAsJsonAndTakesA2xxAnswer) {
  OneRequestServer server("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(WinHttpPost({false, "127.0.0.1", server.port(), "/hook?day=demo"}, kBody), "");
  const std::string request = server.Request();
  EXPECT_EQ(request.substr(0, request.find("\r\n")), "POST /hook?day=demo HTTP/1.1");
  EXPECT_NE(request.find("Content-Type: application/json; charset=utf-8\r\n"), std::string::npos)
      << request;
  EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), kBody);
}

TEST(WinHttpPostTest, AnAnswerThatIsNoSuccessIsAProblem) {
  for (const char* status : {"500 Internal Server Error", "404 Not Found", "302 Found"}) {
    SCOPED_TRACE(status);
    OneRequestServer server(std::string("HTTP/1.1 ") + status +
                            "\r\nContent-Length: 0\r\nLocation: http://127.0.0.1:1/\r\n"
                            "Connection: close\r\n\r\n");
    EXPECT_EQ(WinHttpPost({false, "127.0.0.1", server.port(), "/"}, kBody),
              "HTTP " + std::string(status).substr(0, 3));
  }
}

TEST(WinHttpPostTest, NobodyListeningAndASilentServerAreGivenUp) {
  // A port bound and let go without listening: nothing answers there.
  int closed_port;
  {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    int length = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    closed_port = ntohs(address.sin_port);
    closesocket(s);
    WSACleanup();
  }
  const std::string refused = WinHttpPost({false, "127.0.0.1", closed_port, "/"}, kBody, 2000);
  EXPECT_EQ(refused.rfind("WinHttpSendRequest: ", 0), 0u) << refused;

  OneRequestServer silent("");
  const std::string timed_out = WinHttpPost({false, "127.0.0.1", silent.port(), "/"}, kBody, 500);
  // Windows says ERROR_WINHTTP_TIMEOUT, Wine the socket's WSAETIMEDOUT: the same words.
  EXPECT_EQ(timed_out.rfind("WinHttpReceiveResponse: 時間内に応答がありません (", 0), 0u)
      << timed_out;
  EXPECT_NE(silent.Request().find(kBody), std::string::npos);
}

}  // namespace
}  // namespace velmora::platform::win32
