// The post queue: the thread that queues never waits for the sender, posts go out one
// at a time in order, and neither a full queue nor the program's exit waits unbounded.

#include "platform/post_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

namespace velmora::platform {
namespace {

using namespace std::chrono_literals;

const WebAddress kAddress{false, "127.0.0.1", 8080, "/hook"};

// Polls `condition` until it holds or ten seconds pass.
bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// A sender held at its first post until the test lets it go; it records what it sent
// and fails the bodies that say "fail".
struct HeldSender {
  std::atomic<bool> inside{false};  // the sender has taken its first post
  std::atomic<bool> released{false};
  std::mutex mutex;
  std::vector<std::string> sent;
  PostQueue::Sender sender() {
    return [this](const WebAddress& address, std::string_view body) -> std::string {
      inside = true;
      while (!released) std::this_thread::sleep_for(1ms);
      EXPECT_EQ(address, kAddress);
      {
        std::lock_guard lock(mutex);
        sent.emplace_back(body);
      }
      if (body == "throw") throw std::runtime_error("socket closed");
      return body == "fail" ? "HTTP 500" : "";
    };
  }
  std::size_t count() {
    std::lock_guard lock(mutex);
    return sent.size();
  }
};

TEST(PostQueueTest, QueuingNeverWaitsAndOutcomesComeInOrder) {
  HeldSender held;
  PostQueue queue(held.sender());
  // The sender is stuck on the first post: queuing still returns at once.
  EXPECT_EQ(queue.Post(kAddress, "a"), 1u);
  EXPECT_EQ(queue.Post(kAddress, "fail"), 2u);
  EXPECT_EQ(queue.Post(kAddress, "throw"), 3u);
  EXPECT_EQ(queue.Post(kAddress, "d"), 4u);
  EXPECT_TRUE(queue.TakeOutcomes().empty());
  held.released = true;

  std::vector<PostOutcome> outcomes;
  ASSERT_TRUE(Eventually([&] {
    for (PostOutcome& outcome : queue.TakeOutcomes()) outcomes.push_back(std::move(outcome));
    return outcomes.size() == 4;
  }));
  EXPECT_EQ(
      outcomes,
      (std::vector<PostOutcome>{
          {1, true, ""}, {2, false, "HTTP 500"}, {3, false, "socket closed"}, {4, true, ""}}));
  EXPECT_EQ(held.sent, (std::vector<std::string>{"a", "fail", "throw", "d"}));
}

TEST(PostQueueTest, AFullQueueRefusesAtOnce) {
  HeldSender held;
  PostQueue queue(held.sender(), {.capacity = 2, .drain_at_exit = 3s});
  queue.Post(kAddress, "a");
  ASSERT_TRUE(Eventually([&] { return held.inside.load(); }));
  queue.Post(kAddress, "b");
  queue.Post(kAddress, "c");
  EXPECT_TRUE(queue.TakeOutcomes().empty());
  queue.Post(kAddress, "d");
  const std::vector<PostOutcome> refused = queue.TakeOutcomes();
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].id, 4u);
  EXPECT_FALSE(refused[0].delivered);
  EXPECT_FALSE(refused[0].problem.empty());
  held.released = true;
}

TEST(PostQueueTest, ExitSendsWhatWaitsWithinItsBoundAndDropsTheRest) {
  {
    HeldSender held;
    held.released = true;
    auto queue = std::make_unique<PostQueue>(held.sender());
    for (const char* body : {"a", "b", "c"}) queue->Post(kAddress, body);
    queue.reset();
    EXPECT_EQ(held.sent, (std::vector<std::string>{"a", "b", "c"}));
  }
  {
    // No time to drain: the post being sent when the exit came is the last one.
    std::atomic<PostQueue*> self{nullptr};
    std::atomic<bool> inside{false};
    std::atomic<int> sent{0};
    auto queue = std::make_unique<PostQueue>(
        [&](const WebAddress&, std::string_view) -> std::string {
          inside = true;
          while (!self.load() || !self.load()->closing()) std::this_thread::sleep_for(1ms);
          ++sent;
          return "";
        },
        PostQueue::Limits{.capacity = 64, .drain_at_exit = 0ms});
    for (const char* body : {"a", "b", "c"}) queue->Post(kAddress, body);
    self = queue.get();
    ASSERT_TRUE(Eventually([&] { return inside.load(); }));
    queue.reset();
    EXPECT_EQ(sent, 1);
  }
}

}  // namespace
}  // namespace velmora::platform
