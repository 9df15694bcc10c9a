#include "engine/files/BackgroundWriter.h"

#include <utility>

namespace Engine {

// The page has no threads, and a write here is a copy into memory (the persistent folder goes to
// IndexedDB on its own, asynchronously): each job runs at once, inside Submit, on the main loop.
// Running at once rather than later in the frame keeps the lifetimes simple (nothing a job holds
// outlives the writer) and gives the owner its result at the next TakeResults, as a quick thread
// would.
struct BackgroundWriter::State {
  WriteQueue queue;
};

BackgroundWriter::BackgroundWriter() : state(std::make_unique<State>()) {}

BackgroundWriter::~BackgroundWriter() { state->queue.RunWaiting(); }

void BackgroundWriter::Submit(const std::string& name, Job job) {
  state->queue.Add(name, std::move(job));
  state->queue.RunWaiting();
}

std::map<std::string, BackgroundWriter::Result> BackgroundWriter::TakeResults() { return state->queue.TakeResults(); }

void BackgroundWriter::Drain() { state->queue.RunWaiting(); }

}  // namespace Engine
