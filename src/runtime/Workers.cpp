/*
 * Shares work among threads in two ways. Workers split one job into numbered turns, counted down
 * under a mutex: run() waits for them all, while start() returns at once and finish() later helps
 * and waits. Background threads take parts from two queues, `first` before `queued`, at a lower
 * priority on Linux, and can be waited for with a time limit.
 */
#include "runtime/Workers.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace runtime {

int Workers::count() {
  // The standard allows an answer of 0 for an unknown number of cores, which becomes 1.
  static const int cores = std::clamp<int>(std::thread::hardware_concurrency(), 1, 6);
  return cores;
}

std::recursive_mutex& Workers::lazyState() {
  static std::recursive_mutex guard;
  return guard;
}

Workers::Workers() {
  // One fewer than count(), as the calling thread takes turns too.
  while (std::ssize(threads) < count() - 1) {
    threads.emplace_back([this] {
      for (std::unique_lock lock(mutex); !closing;) {
        if (waiting > 0) {
          takeTurns(lock);
          continue;
        }
        // Read under the mutex, so that a batch begun after the unlock differs from what was seen.
        const unsigned seen = begun.seen();
        lock.unlock();
        begun.wait(seen);
        lock.lock();
      }
    });
  }
}

Workers::~Workers() {
  {
    const std::lock_guard lock(mutex);
    closing = true;
    begun.tell();
  }
  begun.wakeAll();
}

void Workers::run(const std::function<void(int)>& work, int jobs) {
  // With a count of 4, asking for 10 jobs gives only turns 0 to 3.
  jobs = std::min(jobs, count());
  if (jobs <= 1) return jobs == 1 ? work(0) : void();
  std::unique_lock lock(mutex);
  job = &work;
  waiting = unfinished = jobs;
  begun.tell();
  // The calling thread takes a turn too.
  for (int woken = 1; woken < jobs; ++woken) begun.wakeOne();
  takeTurns(lock);
  ended.wait(lock, [this] { return unfinished == 0; });
}

// Only a pointer to `work` is kept, so it must live until finish() returns.
void Workers::start(const std::function<void(int)>& work, int jobs) {
  jobs = std::min(jobs, count());
  {
    const std::lock_guard lock(mutex);
    job = &work;
    waiting = unfinished = std::max(jobs, 0);
    begun.tell();
  }
  // A turn that finds no thread free waits for one that is done with its own, or for finish().
  for (int woken = 0; woken < jobs; ++woken) begun.wakeOne();
}

void Workers::finish() {
  std::unique_lock lock(mutex);
  takeTurns(lock);
  ended.wait(lock, [this] { return unfinished == 0; });
}

// Entered and left with the lock held, but the job runs without it. Three jobs are numbered 2, 1,
// 0.
void Workers::takeTurns(std::unique_lock<std::mutex>& lock) {
  while (waiting > 0) {
    const int number = --waiting;
    lock.unlock();
    (*job)(number);
    lock.lock();
    if (--unfinished == 0) ended.notify_one();
  }
}

namespace {

thread_local bool aheadThread = false;

}  // namespace

bool Background::paintingAhead() { return aheadThread; }

Background::Background() {
  while (std::ssize(threads) < Workers::count()) {
    threads.emplace_back([this] {
      aheadThread = true;
#if defined(__linux__)
      // On Linux a thread's niceness is its own.
      setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
      std::unique_lock lock(mutex);
      while (true) {
        while (!closing && !first.left() && !queued.left()) {
          const unsigned seen = posted.seen();
          lock.unlock();
          posted.wait(seen);
          lock.lock();
        }
        if (closing) return;
        Queue& from = first.left() ? first : queued;
        // Moved out of the list, so that replace() can swap the list while the part runs.
        std::function<void()> part = std::move(from.parts[from.next++]);
        ++from.busy;
        lock.unlock();
        part();
        lock.lock();
        // Kept for replace() to destroy outside the lock.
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
    posted.tell();
  }
  posted.wakeAll();
  threads.clear();
}

void Background::take(std::vector<std::function<void()>> parts) { replace(queued, parts); }

void Background::takeFirst(std::vector<std::function<void()>> parts) { replace(first, parts); }

// Parts not yet begun are dropped; those running go on and still count as busy.
void Background::replace(Queue& queue, std::vector<std::function<void()>>& parts) {
  std::vector<std::function<void()>> done;
  bool some = false;
  {
    const std::lock_guard lock(mutex);
    parts.swap(queue.parts);
    done.swap(spent);
    queue.next = 0;
    some = !queue.parts.empty();
    if (some) posted.tell();
  }
  if (some) posted.wakeAll();
  // `parts` now holds the old queue; both go here, outside the lock.
}

// Ignores the `first` queue, and returns without a sign when time runs out.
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
