#pragma once
// The bookkeeping of BackgroundWriter, the same in every build: jobs handed in by name, a job not
// yet started replaced by a newer one of the same name (only the newest whole-file version
// matters), jobs taken in the order their names were first handed in, and each name's last
// result kept until the owner reads it. Not thread-safe by itself: the threaded writer guards it
// with its lock, the browser's runs on the main loop alone.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/files/AtomicFile.h"

namespace Engine {

class WriteQueue {
 public:
  using Job = std::function<void()>;
  struct Result {
    bool ok = true;
    std::optional<FileWriteError> error;  // when !ok
  };

  void Add(const std::string& name, Job job);
  bool Empty() const { return order.empty(); }
  // The oldest name and its newest job; Empty() must be false.
  std::pair<std::string, Job> TakeNext();
  void Finish(const std::string& name, Result result) { results[name] = std::move(result); }
  std::map<std::string, Result> TakeResults() { return std::exchange(results, {}); }

  // Runs every waiting job here and now, in order, keeping each result (the browser's writer, which
  // has no thread). A job that hands in another from inside runs it after itself, in this call.
  void RunWaiting();

  // Runs a job, turning what it throws into a failed result (FileWriteError as it is, any other
  // std::exception as an I/O error with its text).
  static Result Run(const Job& job);

 private:
  std::deque<std::string> order;
  std::map<std::string, Job> pending;
  std::map<std::string, Result> results;
  bool running = false;
};

}  // namespace Engine
