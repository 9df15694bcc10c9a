#pragma once
// The stand-in network's own thread: jobs run on it one at a time, in the order posted, the way a
// real ad network reports from a thread of its own. WaitIdle blocks until every job posted so far
// has run (tests, and shutting down).
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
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
  std::thread::id Id() const { return worker.get_id(); }

 private:
  void Run();

  std::mutex lock;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<std::function<void()>> jobs;
  bool running = false;  // a job is being run
  bool stopping = false;
  std::thread worker;  // last: started once everything above exists
};

}  // namespace Platform::Mediation
