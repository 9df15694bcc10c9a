/*
 * Keeps named jobs in a map and their turns in a separate list, which must always hold the same
 * names.
 */
#include "engine/files/WriteQueue.h"

#include <system_error>

namespace Engine {

void WriteQueue::Add(const std::string& name, Job job) {
  auto [it, added] = pending.insert_or_assign(name, std::move(job));
  // A replaced job keeps its turn: after A, B, A the new A runs first, then B.
  if (added) order.push_back(name);
}

std::pair<std::string, WriteQueue::Job> WriteQueue::TakeNext() {
  std::string name = std::move(order.front());
  order.pop_front();
  auto it = pending.find(name);
  Job job = std::move(it->second);
  pending.erase(it);
  return {std::move(name), std::move(job)};
}

void WriteQueue::RunWaiting() {
  if (running) return;  // inside a job: the loop below takes what it handed in
  running = true;
  while (!Empty()) {
    // The job has left the queue before it runs, so one it hands in under its own name is added
    // anew.
    auto [name, job] = TakeNext();
    Finish(name, Run(job));
  }
  running = false;
}

WriteQueue::Result WriteQueue::Run(const Job& job) {
  try {
    job();
  } catch (const FileWriteError& e) {
    return {false, e};
  } catch (const std::exception& e) {
    return {false, FileWriteError(e.what(), std::make_error_code(std::errc::io_error))};
  }
  return {};
}

}  // namespace Engine
