#include "engine/web/desktop/WebWorkers.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace Engine::Web {
namespace {

constexpr int kKeptIdle = 2;
constexpr int kMostThreads = kMostBackgroundThreads;
constexpr std::chrono::milliseconds kLookEvery{4};
// After a quiet second they look less often: two idle workers looking every 4 ms kept about 1 % of
// a core busy while the game sat still. A request after a quiet spell waits at most this long.
constexpr std::chrono::seconds kQuietAfter{1};
constexpr std::chrono::milliseconds kLookWhenQuiet{50};
constexpr std::chrono::seconds kIdleLife{60};
constexpr std::chrono::milliseconds kRetireWait{100};

struct Pool {
  std::mutex lock;
  std::condition_variable wake;     // workers wake workers, never the main thread
  std::condition_variable changed;  // a worker has ended
  std::deque<std::function<void()>> jobs;
  std::vector<std::thread> workers;
  std::vector<std::thread::id> ended;  // workers that have left Work, to be joined
  int idle = 0;
  int threads = 0;
  int services = 0;  // live web services; at none the workers end
};

// Never destroyed: detached workers may still wait on it while the program exits.
Pool& Shared() {
  static Pool* pool = new Pool;
  return *pool;
}

// The main thread's work not handed over yet.
std::vector<std::function<void()>>& Pending() {
  static std::vector<std::function<void()>> pending;
  return pending;
}

void Work(Pool& pool);

// Called with pool.lock held and a place already counted in pool.threads.
void StartWorker(Pool& pool) {
  try {
    pool.workers.emplace_back([&pool] { Work(pool); });
  } catch (const std::system_error& e) {
    --pool.threads;
    Log::Warning("Cannot start a web worker thread ({})", e.what());
  }
}

// Waits for a job; false when none came for kIdleLife or the workers are to end.
bool AwaitJob(Pool& pool, std::unique_lock<std::mutex>& guard) {
  auto since = std::chrono::steady_clock::now();
  auto until = since + kIdleLife;
  while (pool.jobs.empty()) {
    auto now = std::chrono::steady_clock::now();
    if (pool.services == 0 || now >= until) return false;
    pool.wake.wait_for(guard, now - since < kQuietAfter ? kLookEvery : kLookWhenQuiet);
  }
  return true;
}

void Work(Pool& pool) {
  std::unique_lock guard(pool.lock);
  for (;;) {
    ++pool.idle;
    bool got = AwaitJob(pool, guard);
    --pool.idle;
    if (!got) {
      if (pool.services > 0 && pool.threads <= kKeptIdle) continue;
      --pool.threads;
      pool.ended.push_back(std::this_thread::get_id());
      pool.changed.notify_all();
      return;
    }
    std::function<void()> job = std::move(pool.jobs.front());
    pool.jobs.pop_front();
    if (pool.idle == 0 && pool.threads < kMostThreads) {
      ++pool.threads;
      StartWorker(pool);
    }
    if (!pool.jobs.empty()) pool.wake.notify_one();
    guard.unlock();
    job();
    job = nullptr;  // what the job holds goes before the next wait
    guard.lock();
  }
}

// Joins the workers that have ended (their joins are immediate).
void JoinEnded(Pool& pool) {
  for (std::thread::id id : pool.ended) {
    auto it = std::find_if(pool.workers.begin(), pool.workers.end(), [id](auto& t) { return t.get_id() == id; });
    if (it == pool.workers.end()) continue;
    it->join();
    pool.workers.erase(it);
  }
  pool.ended.clear();
}

}  // namespace

void StartBackgroundWorkers() {
  Pool& pool = Shared();
  std::lock_guard guard(pool.lock);
  ++pool.services;
  JoinEnded(pool);
  // A worker an ended world left behind may be busy with a transfer waiting out its name lookup
  // for seconds: the new service's work needs one that is free.
  if (pool.idle > 0 || pool.threads >= kMostThreads) return;
  ++pool.threads;
  StartWorker(pool);
}

void StopBackgroundWorkers() {
  Pool& pool = Shared();
  std::unique_lock guard(pool.lock);
  if (--pool.services > 0) return;
  pool.wake.notify_all();
  // Idle workers end at once and stopped transfers soon; one stuck in a name lookup is left to
  // end by itself, so the end of the world waits for nothing.
  pool.changed.wait_for(guard, kRetireWait, [&] { return pool.threads == 0; });
  JoinEnded(pool);
  for (auto& worker : pool.workers) worker.detach();
  pool.workers.clear();
}

int BackgroundThreadCount() {
  Pool& pool = Shared();
  std::lock_guard guard(pool.lock);
  return pool.threads;
}

bool AwaitBackgroundThreadsEnded(std::chrono::milliseconds longest) {
  Pool& pool = Shared();
  std::unique_lock guard(pool.lock);
  return pool.changed.wait_for(guard, longest, [&] { return pool.threads == 0; });
}

void RunInBackground(std::function<void()> job) {
  Pending().push_back(std::move(job));
  FlushBackgroundWork();
}

void FlushBackgroundWork() {
  auto& pending = Pending();
  if (pending.empty()) return;
  Pool& pool = Shared();
  std::unique_lock guard(pool.lock, std::try_to_lock);
  if (!guard.owns_lock()) return;
  for (auto& job : pending) pool.jobs.push_back(std::move(job));
  pending.clear();
}

}  // namespace Engine::Web
