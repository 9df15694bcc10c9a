#pragma once
// The analytics events not yet accepted by the server, oldest first, kept in a file of the data
// folder so that quitting, a crash or a dead network loses nothing. Every change is one line
// appended to a journal beside the file (<file>.journal.<n>, see QueueJournal.h) with one write()
// and no fsync, so logging an event costs the frame the same whatever the queue holds, and once
// Push returns a killed process has lost nothing. A writer thread flushes the journal and folds it
// into the file (atomically) every few hundred changes, after an opt-out and at the end. While
// the disk refuses writes the queue goes on in memory (logged once per kind) and writes the whole
// queue once it can. Bounded: past `limit` the oldest event is dropped
// with a warning. The file holds events only, never the API key:
//   {"events": [{"event_type": "...", "insert_id": "...", "device_id": "...", "time": 1700000000000, ...}]}
// A damaged file is set aside as "<file>.damaged" (with a warning) and the queue starts empty; a
// file or journal that cannot be opened or read is left alone and the run's queue stays in memory.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "engine/files/BackgroundWriter.h"
#include "engine/files/Journal.h"
#include "engine/files/WriteFailureLog.h"

namespace Platform::Analytics {

class EventQueue {
 public:
  using Event = nlohmann::ordered_json;

  // An empty file path keeps the queue in memory only.
  EventQueue(std::filesystem::path file, std::size_t limit);
  ~EventQueue();
  EventQueue(const EventQueue&) = delete;
  EventQueue& operator=(const EventQueue&) = delete;

  void Push(Event event);
  // Removes the events with these insert ids (those already gone are skipped).
  void Remove(const std::set<std::string>& insertIds);
  void Clear();

  const std::deque<Event>& Events() const { return events; }
  std::size_t Size() const { return events.size(); }
  bool Empty() const { return events.empty(); }
  const std::filesystem::path& File() const { return file; }

  // Whether an event read from the file has what every upload needs.
  static bool IsWellFormed(const Event& event);
  // Waits for the writer thread (tests, benchmarks): whether the disk took everything.
  bool WaitForWrites();

 private:
  void Load();
  void LoadFile();
  void LoadJournal();
  void SetAside(const std::string& why);
  void Record(const std::string& lines);
  void Compact();
  void WriteWholeQueue();
  void CollectResults();

  std::filesystem::path file;
  std::size_t limit;
  std::deque<Event> events;
  std::optional<Engine::Journal> journal;
  Engine::WriteFailureLog failures;
  bool broken = false;  // a change missed the journal: the whole queue must be written
  bool wholeQueuePending = false;
  bool wholeQueueStale = false;  // changed since the pending whole-queue write was made
  bool foldFailing = false;
  Engine::BackgroundWriter writer;  // last: its destructor runs the final fold first
};

}  // namespace Platform::Analytics
