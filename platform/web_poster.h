#pragma once
// Short POSTs of JSON to a web address, for the notifications of a run. Posting never
// waits on the network: the real backend sends from a worker thread of its own, each
// post bounded by a few seconds, and tells how each went when asked.

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::platform {

// A web address split as a request needs it.
struct WebAddress {
  bool https = false;
  std::string host;    // a name or an IPv4 address, or an IPv6 address without brackets
  int port = 0;        // 1-65535
  std::string target;  // the path and query, starting with "/", printable ASCII only
  friend bool operator==(const WebAddress&, const WebAddress&) = default;
};

// How one post went.
struct PostOutcome {
  std::uint64_t id = 0;    // the number Post gave it
  bool delivered = false;  // the server answered with a 2xx status
  std::string problem;     // when not delivered: what happened, for the user
  friend bool operator==(const PostOutcome&, const PostOutcome&) = default;
};

class WebPoster {
 public:
  virtual ~WebPoster() = default;
  // Queues `body` (UTF-8 JSON) for a POST to `address` and returns at once with the
  // post's number (1, 2, ...). Posts are sent one at a time in the order queued.
  virtual std::uint64_t Post(const WebAddress& address, std::string body) = 0;
  // The outcomes of the posts finished since the last call, in the order queued.
  virtual std::vector<PostOutcome> TakeOutcomes() = 0;
};

}  // namespace velmora::platform
