#include "runtime/Workers.h"

#include <algorithm>

namespace runtime {

int Workers::count() {
  static const int cores = std::clamp<int>(std::thread::hardware_concurrency(), 1, 6);
  return cores;
}

std::recursive_mutex& Workers::lazyState() {
  static std::recursive_mutex guard;
  return guard;
}

Workers::Workers() {
  while (std::ssize(threads) < count() - 1) {
    threads.emplace_back([this] {
      for (std::unique_lock lock(mutex); !closing;) waiting > 0 ? takeTurns(lock) : begun.wait(lock);
    });
  }
}

Workers::~Workers() {
  const std::lock_guard lock(mutex);
  closing = true;
  begun.notify_all();
}

void Workers::run(const std::function<void(int)>& work, int jobs) {
  jobs = std::min(jobs, count());
  if (jobs <= 1) return jobs == 1 ? work(0) : void();
  std::unique_lock lock(mutex);
  job = &work;
  waiting = unfinished = jobs;
  // The calling thread takes a turn too.
  for (int woken = 1; woken < jobs; ++woken) begun.notify_one();
  takeTurns(lock);
  ended.wait(lock, [this] { return unfinished == 0; });
}

void Workers::takeTurns(std::unique_lock<std::mutex>& lock) {
  while (waiting > 0) {
    const int number = --waiting;
    lock.unlock();
    (*job)(number);
    lock.lock();
    if (--unfinished == 0) ended.notify_one();
  }
}

}  // namespace runtime
