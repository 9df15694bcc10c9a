#pragma once
// A thread of its own for the durable writes (fsync, rename, fsync of the folder) that would
// otherwise stall a frame. The main thread hands it jobs by name; a job not yet started is
// replaced by a newer one of the same name (only the newest whole-file version matters), and
// jobs run in the order their names were first handed in. The result of each name's last job
// is kept for the owner to read back on its own thread. Destruction runs what is left, then
// joins, so nothing handed in is dropped at a normal exit.
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/files/AtomicFile.h"

namespace Engine {

class BackgroundWriter {
 public:
  // Runs on the writer thread; throws FileWriteError (or any std::exception) to report failure.
  using Job = std::function<void()>;
  struct Result {
    bool ok = true;
    std::optional<FileWriteError> error;  // when !ok
  };

  BackgroundWriter();
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  void Submit(const std::string& name, Job job);
  // The results of the jobs finished since the last call, by name (each name's last only).
  std::map<std::string, Result> TakeResults();
  // Blocks until every job handed in so far has run (tests, the end of a world).
  void Drain();

 private:
  void Run();

  std::mutex mutex;
  std::condition_variable wake, idle;
  std::deque<std::string> order;
  std::map<std::string, Job> pending;
  std::map<std::string, Result> results;
  bool running = false, stopping = false;
  std::thread thread;  // last: starts once everything above exists
};

}  // namespace Engine
