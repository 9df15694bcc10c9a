/*
 * Runs posted jobs one at a time, in order, on a single worker thread. Post and Run share the
 * queue under one lock, and the destructor lets the worker empty the queue before joining it.
 */
#include "platform/mediation/NetworkThread.h"

#include <exception>

#include "engine/core/Log.h"

namespace Platform::Mediation {

NetworkThread::NetworkThread() : worker([this] { Run(); }) {}

NetworkThread::~NetworkThread() {
  {
    std::lock_guard guard(lock);
    stopping = true;
  }
  wake.notify_all();
  worker.join();
}

void NetworkThread::Post(std::function<void()> job) {
  {
    std::lock_guard guard(lock);
    jobs.push_back(std::move(job));
  }
  wake.notify_one();
}

void NetworkThread::WaitIdle() {
  std::unique_lock guard(lock);
  idle.wait(guard, [this] { return jobs.empty() && !running; });
}

void NetworkThread::Run() {
  std::unique_lock guard(lock);
  for (;;) {
    wake.wait(guard, [this] { return stopping || !jobs.empty(); });
    if (jobs.empty()) return;  // stopping, and nothing left
    std::function<void()> job = std::move(jobs.front());
    jobs.pop_front();
    running = true;
    // The lock is free while the job runs, so the job itself may call Post without deadlocking.
    guard.unlock();
    try {
      job();
    } catch (const std::exception& e) {
      Engine::Log::Error("Exception on the ad network's thread: {}", e.what());
    }
    guard.lock();
    running = false;
    // WaitIdle sleeps until this signal, sent only when no job follows.
    if (jobs.empty()) idle.notify_all();
  }
}

}  // namespace Platform::Mediation
