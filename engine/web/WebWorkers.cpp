#include "engine/web/WebWorkers.h"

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
constexpr std::chrono::milliseconds kLookEvery{4};
constexpr std::chrono::seconds kIdleLife{60};

struct Pool {
  std::mutex lock;
  std::condition_variable wake;  // workers wake workers, never the main thread
  std::deque<std::function<void()>> jobs;
  int idle = 0;
  int threads = 0;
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

// Called with a place already counted in pool.threads.
void StartWorker(Pool& pool) {
  try {
    std::thread([&pool] { Work(pool); }).detach();
  } catch (const std::system_error& e) {
    std::lock_guard guard(pool.lock);
    --pool.threads;
    Log::Warning("Cannot start a web worker thread ({})", e.what());
  }
}

// Waits for a job; false when none came for kIdleLife.
bool AwaitJob(Pool& pool, std::unique_lock<std::mutex>& guard) {
  auto until = std::chrono::steady_clock::now() + kIdleLife;
  while (pool.jobs.empty()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    pool.wake.wait_for(guard, kLookEvery);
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
      if (pool.threads <= kKeptIdle) continue;
      --pool.threads;
      return;
    }
    std::function<void()> job = std::move(pool.jobs.front());
    pool.jobs.pop_front();
    bool spare = pool.idle == 0;
    if (spare) ++pool.threads;
    if (!pool.jobs.empty()) pool.wake.notify_one();
    guard.unlock();
    if (spare) StartWorker(pool);
    job();
    job = nullptr;  // what the job holds goes before the next wait
    guard.lock();
  }
}

}  // namespace

void StartBackgroundWorkers() {
  Pool& pool = Shared();
  {
    std::lock_guard guard(pool.lock);
    if (pool.threads > 0) return;
    ++pool.threads;
  }
  StartWorker(pool);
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
