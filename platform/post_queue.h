#pragma once
// A WebPoster that sends one post at a time from a worker thread of its own (started by
// the first post), so that the thread that queues a post never waits on the network. The real
// backend gives it the system's HTTP stack as its sender; tests give it one of their own.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/web_poster.h"

namespace velmora::platform {

class PostQueue final : public WebPoster {
 public:
  // Posts `body` to `address` on the worker thread: "" when delivered, else what went
  // wrong. It must bound its own time: the posts behind it wait for it.
  using Sender = std::function<std::string(const WebAddress& address, std::string_view body)>;

  struct Limits {
    // Posts waiting beyond this many are refused at once (a sender that keeps failing
    // slowly must not pile up the day's events in memory).
    std::size_t capacity = 64;
    // At destruction, posts still waiting are sent while this lasts; the rest are dropped.
    std::chrono::milliseconds drain_at_exit{3000};
  };

  explicit PostQueue(Sender sender);
  PostQueue(Sender sender, Limits limits);
  // Waits for the post being sent, then sends what is waiting within the drain bound.
  ~PostQueue() override;
  PostQueue(const PostQueue&) = delete;
  PostQueue& operator=(const PostQueue&) = delete;

  std::uint64_t Post(const WebAddress& address, std::string body) override;
  std::vector<PostOutcome> TakeOutcomes() override;

  // The queue is being destroyed: a sender may give up early.
  bool closing() const;

 private:
  struct Waiting {
    std::uint64_t id;
    WebAddress address;
    std::string body;
  };
  void Work();

  const Sender sender_;
  const Limits limits_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Waiting> waiting_;
  std::vector<PostOutcome> finished_;
  std::uint64_t last_id_ = 0;
  bool closing_ = false;
  std::chrono::steady_clock::time_point drain_deadline_;
  std::thread worker_;
};

}  // namespace velmora::platform
