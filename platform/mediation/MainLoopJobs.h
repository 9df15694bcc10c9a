#pragma once
// The ad network's jobs where there is no thread to run them on: each turn of the main loop (a
// timer the owner arms when Post asks for one) runs the jobs that were waiting when it began, in
// the order posted. A job posted by a running job waits for the next turn, so a job that keeps
// posting never holds up a frame. A job that throws is logged and the others still run.
#include <deque>
#include <functional>

namespace Platform::Mediation {

class MainLoopJobs {
 public:
  // true when the caller must arm a turn (none is waiting for these jobs yet).
  bool Post(std::function<void()> job);
  // The turn: runs the jobs waiting when it began; true when more wait for another turn.
  bool RunTurn();
  // Runs until none is left, including those the jobs post (WaitIdle, shutting down).
  void RunAll();
  bool Idle() const { return jobs.empty(); }

 private:
  std::deque<std::function<void()>> jobs;
  bool armed = false;
};

// Runs one job of the network, logging what it throws.
void RunNetworkJob(const std::function<void()>& job);

}  // namespace Platform::Mediation
