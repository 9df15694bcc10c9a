/*
 * Runs named jobs one after another on a single thread. Submit fills pending and order, Run
 * empties them and files each outcome in results, and TakeResults hands those over and clears
 * them. One mutex guards all of this state but is released while a job runs, so submitting never
 * waits for a disk.
 */
#include "engine/files/BackgroundWriter.h"

#include <utility>

#include "engine/files/AtomicFile.h"

namespace Engine {

BackgroundWriter::BackgroundWriter() : thread([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_all();
  thread.join();
}

void BackgroundWriter::Submit(const std::string& name, Job job) {
  {
    std::lock_guard lock(mutex);
    auto [it, added] = pending.insert_or_assign(name, std::move(job));
    // A replaced job keeps its name's place: A1, B1, A2 handed in before any starts run as A2, B1.
    if (added) order.push_back(name);
  }
  wake.notify_one();
}

std::map<std::string, BackgroundWriter::Result> BackgroundWriter::TakeResults() {
  std::lock_guard lock(mutex);
  return std::exchange(results, {});
}

void BackgroundWriter::Drain() {
  std::unique_lock lock(mutex);
  idle.wait(lock, [this] { return order.empty() && !running; });
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex);
  for (;;) {
    wake.wait(lock, [this] { return stopping || !order.empty(); });
    if (order.empty()) return;  // stopping, and everything handed in has run
    std::string name = std::move(order.front());
    order.pop_front();
    Job job = std::move(pending.at(name));
    // With the entry gone, a job of the same name submitted during this run is queued anew.
    pending.erase(name);
    // Keeps Drain waiting for the last job, which has already left order.
    running = true;
    lock.unlock();
    Result result;
    try {
      job();
    } catch (const FileWriteError& e) {
      result = {false, e};
    } catch (const std::exception& e) {
      result = {false, FileWriteError(e.what(), std::make_error_code(std::errc::io_error))};
    }
    lock.lock();
    running = false;
    results[name] = std::move(result);
    if (order.empty()) idle.notify_all();
  }
}

}  // namespace Engine
