#include "platform/mediation/MainLoopJobs.h"

#include <exception>

#include "engine/core/Log.h"

namespace Platform::Mediation {

void RunNetworkJob(const std::function<void()>& job) {
  try {
    job();
  } catch (const std::exception& e) {
    Engine::Log::Error("Exception on the ad network's thread: {}", e.what());
  }
}

bool MainLoopJobs::Post(std::function<void()> job) {
  jobs.push_back(std::move(job));
  if (armed) return false;
  armed = true;
  return true;
}

bool MainLoopJobs::RunTurn() {
  // Still armed while it runs: what the jobs post is for the turn this one asks for.
  for (std::size_t count = jobs.size(); count > 0 && !jobs.empty(); --count) {
    std::function<void()> job = std::move(jobs.front());
    jobs.pop_front();
    RunNetworkJob(job);
  }
  armed = !jobs.empty();
  return armed;
}

void MainLoopJobs::RunAll() {
  while (!jobs.empty()) {
    std::function<void()> job = std::move(jobs.front());
    jobs.pop_front();
    RunNetworkJob(job);
  }
}

}  // namespace Platform::Mediation
