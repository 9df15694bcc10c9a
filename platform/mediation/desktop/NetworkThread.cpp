/*
 * Runs network jobs in posting order on one worker thread that lives as long as its NetworkThread.
 * Everything the caller and the worker share sits in State under one lock: Post fills the queue,
 * Run empties it, and WaitIdle waits for the queue and the running flag together.
 */
#include "platform/mediation/NetworkThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/mediation/MainLoopJobs.h"

namespace Platform::Mediation {

struct NetworkThread::State {
  void Run();

  std::mutex lock;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<std::function<void()>> jobs;
  bool running = false;  // a job is being run
  bool stopping = false;
  std::thread worker;  // last: started once everything above exists
};

NetworkThread::NetworkThread() : state(std::make_unique<State>()) {
  // The worker holds a plain pointer to State, which stays valid because the destructor joins
  // before State is freed.
  state->worker = std::thread([s = state.get()] { s->Run(); });
}

NetworkThread::~NetworkThread() {
  {
    std::lock_guard guard(state->lock);
    state->stopping = true;
  }
  state->wake.notify_all();
  state->worker.join();
}

void NetworkThread::Post(std::function<void()> job) {
  {
    std::lock_guard guard(state->lock);
    state->jobs.push_back(std::move(job));
  }
  state->wake.notify_one();
}

void NetworkThread::WaitIdle() {
  std::unique_lock guard(state->lock);
  // An empty queue is not enough, since the last job leaves it before it runs.
  state->idle.wait(guard, [this] { return state->jobs.empty() && !state->running; });
}

std::thread::id NetworkThread::Id() const { return state->worker.get_id(); }

void NetworkThread::State::Run() {
  std::unique_lock guard(lock);
  for (;;) {
    wake.wait(guard, [this] { return stopping || !jobs.empty(); });
    if (jobs.empty()) return;  // stopping, and nothing left
    std::function<void()> job = std::move(jobs.front());
    jobs.pop_front();
    running = true;
    guard.unlock();
    RunNetworkJob(job);
    guard.lock();
    running = false;
    if (jobs.empty()) idle.notify_all();
  }
}

}  // namespace Platform::Mediation
