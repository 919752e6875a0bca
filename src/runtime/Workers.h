#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace runtime {

/// Wakes threads that wait for work, without ever waiting for them. A condition variable's notify waits, in glibc,
/// until the threads it woke before have run, which a busy machine may not let threads of a lower priority do for tens
/// of milliseconds: the game's thread would wait for them. Changes to what the threads wait for are made under their
/// lock, and so is seen().
class Wakeup {
 public:
  /// What the waiters have been told, read under the lock before wait() is called without it.
  unsigned seen() const { return told.load(std::memory_order_relaxed); }
  /// Returns once told anything after `seen`, or at once if it was told already.
  void wait(unsigned seen) const { told.wait(seen, std::memory_order_acquire); }
  /// Call under the lock; wakeOne() or wakeAll() may follow without it.
  void tell() { told.fetch_add(1, std::memory_order_release); }
  void wakeOne() { told.notify_one(); }
  void wakeAll() { told.notify_all(); }

 private:
  std::atomic<unsigned> told{0};
};

/// The threads that draw a frame, each a column of it. No game code runs meanwhile, so the display tree stands still.
class Workers {
 public:
  /// How many draw at once, the calling thread included.
  static int count();
  /// Guards what display objects and images work out only when first drawn.
  static std::recursive_mutex& lazyState();

  Workers();
  ~Workers();
  /// Calls `work` once with each number below `jobs`, at most count(), and returns when all calls have. One job runs
  /// on the calling thread alone.
  void run(const std::function<void(int)>& work, int jobs = count());
  /// As run(), but returns at once, leaving the calling thread free for other work meanwhile; finish() takes the
  /// calling thread's turns, if no other thread has, and returns when all calls have. `work` must outlive finish().
  void start(const std::function<void(int)>& work, int jobs = count());
  void finish();

 private:
  void takeTurns(std::unique_lock<std::mutex>& lock);

  std::mutex mutex;
  Wakeup begun;
  std::condition_variable ended;
  const std::function<void(int)>* job = nullptr;
  int waiting = 0, unfinished = 0;
  bool closing = false;
  std::vector<std::jthread> threads;
};

/// Threads that paint ahead between frames and while they are drawn, below the priority of the game and of `Workers`,
/// so that no frame waits for a part of a picture that is not yet wanted.
class Background {
 public:
  Background();
  /// Waits for the parts under way; those not begun are dropped.
  ~Background();
  /// Replaces the parts not yet begun; those under way go on. What the parts hold is let go on the calling thread, at
  /// a later call.
  void take(std::vector<std::function<void()>> parts);
  /// The same for parts that come before those, and that awaitIdle() does not wait for: what the next frame needs,
  /// which it waits for itself if it must.
  void takeFirst(std::vector<std::function<void()>> parts);
  /// Waits until no part but those that come first is left or under way, or for at most `longest`.
  void awaitIdle(std::chrono::steady_clock::duration longest);
  /// Waits until no part at all is left or under way, those that come first included, or for at most `longest`.
  /// False if some still were.
  bool awaitAll(std::chrono::steady_clock::duration longest);
  /// Whether the calling thread is one of those that paint ahead.
  static bool paintingAhead();

 private:
  /// Parts, the next to begin, and how many are under way.
  struct Queue {
    std::vector<std::function<void()>> parts;
    size_t next = 0;
    int busy = 0;
    bool left() const { return next < parts.size(); }
  };
  void replace(Queue& queue, std::vector<std::function<void()>>& parts);

  std::mutex mutex;
  Wakeup posted;
  std::condition_variable idle;
  Queue first, queued;
  std::vector<std::function<void()>> spent;
  bool closing = false;
  std::vector<std::jthread> threads;
};

}  // namespace runtime
