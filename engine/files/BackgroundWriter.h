#pragma once
// The durable writes (fsync, rename, fsync of the folder) that would otherwise stall a frame.
// The main thread hands jobs in by name; a job not yet started is replaced by a newer one of the
// same name (only the newest whole-file version matters), and jobs run in the order their names
// were first handed in. The result of each name's last job is kept for the owner to read back on
// its own thread. Destruction runs what is left, so nothing handed in is dropped at a normal exit.
//
// The desktop runs the jobs on a thread of its own (desktop/BackgroundWriter.cpp); the browser
// has no threads and runs each job on the main loop (browser/BackgroundWriter.cpp). Both keep
// the same results: a caller never knows which it has.
#include <map>
#include <memory>
#include <string>

#include "engine/files/WriteQueue.h"

namespace Engine {

class BackgroundWriter {
 public:
  // Throws FileWriteError (or any std::exception) to report failure.
  using Job = WriteQueue::Job;
  using Result = WriteQueue::Result;

  BackgroundWriter();
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  void Submit(const std::string& name, Job job);
  // The results of the jobs finished since the last call, by name (each name's last only).
  std::map<std::string, Result> TakeResults();
  // Returns once every job handed in so far has run (tests, the end of a world).
  void Drain();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace Engine
