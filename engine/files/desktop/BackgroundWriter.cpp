/*
 * Runs the submitted jobs one after another on a thread of its own. Submit and the destructor
 * change the shared state under the mutex and signal wake; Run takes one job at a time and files
 * its result for TakeResults. The destructor waits until the queue is empty, so pending writes are
 * still made.
 */
#include "engine/files/BackgroundWriter.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace Engine {

struct BackgroundWriter::State {
  std::mutex mutex;
  std::condition_variable wake, idle;
  WriteQueue queue;
  bool running = false, stopping = false;
  std::thread thread;  // last: starts once everything above exists

  State() : thread([this] { Run(); }) {}
  void Run();
};

BackgroundWriter::BackgroundWriter() : state(std::make_unique<State>()) {}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(state->mutex);
    // Set under the lock, so the thread cannot miss it between its check and its sleep.
    state->stopping = true;
  }
  state->wake.notify_all();
  state->thread.join();
}

void BackgroundWriter::Submit(const std::string& name, Job job) {
  {
    std::lock_guard lock(state->mutex);
    state->queue.Add(name, std::move(job));
  }
  state->wake.notify_one();
}

std::map<std::string, BackgroundWriter::Result> BackgroundWriter::TakeResults() {
  std::lock_guard lock(state->mutex);
  return state->queue.TakeResults();
}

void BackgroundWriter::Drain() {
  std::unique_lock lock(state->mutex);
  // An empty queue is not enough: the last job has already left it while it still runs.
  state->idle.wait(lock, [this] { return state->queue.Empty() && !state->running; });
}

void BackgroundWriter::State::Run() {
  std::unique_lock lock(mutex);
  for (;;) {
    wake.wait(lock, [this] { return stopping || !queue.Empty(); });
    if (queue.Empty()) return;  // stopping, and everything handed in has run
    auto [name, job] = queue.TakeNext();
    running = true;
    // Unlocked during the job, so a slow write does not hold up Submit or TakeResults.
    lock.unlock();
    Result result = WriteQueue::Run(job);
    job = nullptr;  // what the job holds goes off the lock, like its work
    lock.lock();
    running = false;
    queue.Finish(name, std::move(result));
    if (queue.Empty()) idle.notify_all();
  }
}

}  // namespace Engine
