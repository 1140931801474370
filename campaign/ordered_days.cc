#include "campaign/ordered_days.h"

#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace velmora::campaign {
namespace {

// Days played ahead of the one being taken, per thread: enough to keep every thread busy
// while a slow day holds the line, few enough to keep memory small.
constexpr std::size_t kAheadPerJob = 4;

struct Played {
  DayOutcome day;
  std::exception_ptr error;
};

class Pool {
 public:
  Pool(std::size_t count, int jobs, const std::function<DayOutcome(std::size_t)>& play)
      : count_(count), window_(static_cast<std::size_t>(jobs) * kAheadPerJob), play_(play) {
    for (int i = 0; i < jobs; ++i) threads_.emplace_back([this] { Work(); });
  }
  ~Pool() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    room_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  // Day `index` once it is played; the days before it must have been taken.
  Played Take(std::size_t index) {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] { return played_.contains(index); });
    Played played = std::move(played_.extract(index).mapped());
    taken_ = index + 1;
    lock.unlock();
    room_.notify_all();
    return played;
  }

 private:
  void Work() {
    for (;;) {
      std::size_t index = 0;
      {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return stop_ || next_ >= count_ || next_ < taken_ + window_; });
        if (stop_ || next_ >= count_) return;
        index = next_++;
      }
      Played played;
      try {
        played.day = play_(index);
      } catch (...) {
        played.error = std::current_exception();
      }
      {
        std::lock_guard lock(mutex_);
        played_.emplace(index, std::move(played));
      }
      ready_.notify_all();
    }
  }

  const std::size_t count_;
  const std::size_t window_;
  const std::function<DayOutcome(std::size_t)>& play_;
  std::mutex mutex_;
  std::condition_variable ready_;  // a day was played
  std::condition_variable room_;   // a day was taken: one more may be played ahead
  std::map<std::size_t, Played> played_;
  std::size_t next_ = 0;
  std::size_t taken_ = 0;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace

int DefaultJobs() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? static_cast<int>(cores) : 1;
}

void PlayInOrder(std::size_t count, int jobs, const std::function<DayOutcome(std::size_t)>& play,
                 const std::function<void(std::size_t, DayOutcome&)>& take) {
  if (jobs <= 1 || count <= 1) {
    for (std::size_t i = 0; i < count; ++i) {
      DayOutcome day = play(i);
      take(i, day);
    }
    return;
  }
  Pool pool(count, jobs, play);
  for (std::size_t i = 0; i < count; ++i) {
    Played played = pool.Take(i);
    if (played.error) std::rethrow_exception(played.error);
    take(i, played.day);
  }
}

}  // namespace velmora::campaign
