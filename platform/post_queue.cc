#include "platform/post_queue.h"

#include <exception>
#include <utility>

namespace velmora::platform {

PostQueue::PostQueue(Sender sender) : PostQueue(std::move(sender), Limits{}) {}

PostQueue::PostQueue(Sender sender, Limits limits) : sender_(std::move(sender)), limits_(limits) {}

PostQueue::~PostQueue() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
    drain_deadline_ = std::chrono::steady_clock::now() + limits_.drain_at_exit;
  }
  wake_.notify_all();
  worker_.join();
}

std::uint64_t PostQueue::Post(const WebAddress& address, std::string body) {
  std::uint64_t id;
  {
    std::lock_guard lock(mutex_);
    id = ++last_id_;
    if (waiting_.size() >= limits_.capacity) {
      finished_.push_back({id, false, "送信待ちの通知が多すぎるため送りませんでした"});
      return id;
    }
    waiting_.push_back({id, address, std::move(body)});
    // The thread starts with the first post: a program that sends none has none.
    if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
  }
  wake_.notify_all();
  return id;
}

std::vector<PostOutcome> PostQueue::TakeOutcomes() {
  std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

bool PostQueue::closing() const {
  std::lock_guard lock(mutex_);
  return closing_;
}

void PostQueue::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
    if (waiting_.empty()) return;
    if (closing_ && std::chrono::steady_clock::now() >= drain_deadline_) return;
    Waiting next = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    std::string problem;
    try {
      problem = sender_(next.address, next.body);
    } catch (const std::exception& error) {
      problem = *error.what() ? error.what() : "送信中のエラー";
    }
    lock.lock();
    finished_.push_back({next.id, problem.empty(), std::move(problem)});
  }
}

}  // namespace velmora::platform
