#pragma once
// The analytics events not yet accepted by the server, oldest first, kept in a file of the data
// folder so that quitting, a crash or a dead network loses nothing. Every change rewrites the
// file atomically (Engine::WriteFileAtomically). Bounded: past `limit` the oldest event is dropped
// with a warning. The file holds events only, never the API key:
//   {"events": [{"event_type": "...", "insert_id": "...", "device_id": "...", "time": 1700000000000, ...}]}
// A damaged file is set aside as "<file>.damaged" (with a warning) and the queue starts empty.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace Platform::Analytics {

class EventQueue {
 public:
  using Event = nlohmann::ordered_json;

  // An empty file path keeps the queue in memory only.
  EventQueue(std::filesystem::path file, std::size_t limit);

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

 private:
  void Load();
  void SetAside(const std::string& why);
  void Save();

  std::filesystem::path file;
  std::size_t limit;
  std::deque<Event> events;
  bool saveFailing = false;  // one error line per streak of failed writes
};

}  // namespace Platform::Analytics
