#include "runtime/Workers.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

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
  // Woken outside the lock, a thread takes it at once rather than sleep again until the caller lets go of it. The
  // calling thread takes a turn too.
  lock.unlock();
  for (int woken = 1; woken < jobs; ++woken) begun.notify_one();
  lock.lock();
  takeTurns(lock);
  ended.wait(lock, [this] { return unfinished == 0; });
}

void Workers::start(const std::function<void(int)>& work, int jobs) {
  jobs = std::min(jobs, count());
  {
    const std::lock_guard lock(mutex);
    job = &work;
    waiting = unfinished = std::max(jobs, 0);
  }
  // A turn that finds no thread free waits for one that is done with its own, or for finish(). Woken outside the
  // lock, as in run().
  for (int woken = 0; woken < jobs; ++woken) begun.notify_one();
}

void Workers::finish() {
  std::unique_lock lock(mutex);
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

Background::Background() {
  while (std::ssize(threads) < Workers::count()) {
    threads.emplace_back([this] {
#if defined(__linux__)
      // On Linux a thread's niceness is its own.
      setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
      std::unique_lock lock(mutex);
      while (true) {
        posted.wait(lock, [this] { return closing || first.left() || queued.left(); });
        if (closing) return;
        Queue& from = first.left() ? first : queued;
        std::function<void()> part = std::move(from.parts[from.next++]);
        ++from.busy;
        lock.unlock();
        part();
        lock.lock();
        spent.push_back(std::move(part));
        if (--from.busy == 0 && !from.left()) idle.notify_all();
      }
    });
  }
}

Background::~Background() {
  {
    const std::lock_guard lock(mutex);
    closing = true;
    posted.notify_all();
  }
  threads.clear();
}

void Background::take(std::vector<std::function<void()>> parts) { replace(queued, parts); }

void Background::takeFirst(std::vector<std::function<void()>> parts) { replace(first, parts); }

void Background::replace(Queue& queue, std::vector<std::function<void()>>& parts) {
  std::vector<std::function<void()>> done;
  {
    const std::lock_guard lock(mutex);
    parts.swap(queue.parts);
    done.swap(spent);
    queue.next = 0;
    if (!queue.parts.empty()) posted.notify_all();
  }
  // `parts` now holds the old queue; both go here, outside the lock.
}

void Background::awaitIdle(std::chrono::steady_clock::duration longest) {
  std::unique_lock lock(mutex);
  idle.wait_for(lock, longest, [this] { return queued.busy == 0 && !queued.left(); });
}

bool Background::awaitAll(std::chrono::steady_clock::duration longest) {
  std::unique_lock lock(mutex);
  return idle.wait_for(lock, longest,
                       [this] { return queued.busy == 0 && !queued.left() && first.busy == 0 && !first.left(); });
}

}  // namespace runtime
