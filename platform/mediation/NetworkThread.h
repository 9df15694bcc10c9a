#pragma once
// The stand-in network's own "thread": jobs run one at a time, in the order posted, away from the
// caller, the way a real ad network reports from a thread of its own. On the desktop that is a
// thread (desktop/); the browser has none, so there the jobs run on timers of the page's main
// loop, between frames (browser/, through MainLoopJobs). WaitIdle returns once every job posted
// so far has run (tests, and shutting down).
#include <functional>
#include <memory>
#include <thread>

namespace Platform::Mediation {

class NetworkThread {
 public:
  NetworkThread();
  ~NetworkThread();  // runs what is left, then stops
  NetworkThread(const NetworkThread&) = delete;
  NetworkThread& operator=(const NetworkThread&) = delete;

  void Post(std::function<void()> job);
  void WaitIdle();
  // The thread the jobs run on (the main thread in the browser).
  std::thread::id Id() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace Platform::Mediation
