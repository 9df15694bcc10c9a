#include "platform/analytics/EventQueue.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/json/LimitedJson.h"
#include "platform/analytics/QueueJournal.h"

namespace Platform::Analytics {

namespace {
// An event of a few hundred bytes: the journal is folded into the file every ~100 KB.
constexpr std::size_t kLinesPerJournal = 256;
}  // namespace

// The limit is at least 1 because Push reads events.front() once the size reaches it, which an
// empty deque does not have.
EventQueue::EventQueue(std::filesystem::path path, std::size_t maximum)
    : file(std::move(path)),
      limit(std::max<std::size_t>(maximum, 1)),
      failures("Analytics queue", "unsent events are kept in memory and written once the disk takes them") {
  Load();
}

EventQueue::~EventQueue() {
  if (broken && !wholeQueuePending) WriteWholeQueue();  // one last try
  WaitForWrites();
  if (broken)
    Engine::Log::Error("Quitting while the analytics queue cannot be saved ({}): {} unsent event(s) are lost",
                       failures.Detail(), events.size());
  else if (journal)
    Compact();  // leave one whole file; the writer's destructor waits for it
}

// The object test comes first and contains guards the const operator[], which must not be used
// with a missing key. A time of 1.5 or "12" fails.
bool EventQueue::IsWellFormed(const Event& event) {
  auto text = [&](const char* key) {
    auto it = event.find(key);
    return it != event.end() && it->is_string() && !it->get_ref<const std::string&>().empty();
  };
  return event.is_object() && text("event_type") && text("insert_id") && text("device_id") && event.contains("time") &&
         event["time"].is_number_integer();
}

void EventQueue::Load() {
  if (file.empty()) return;
  try {
    LoadFile();
    LoadJournal();
  } catch (const Engine::FileReadError& e) {
    // Not damage: the file and its journals are left as they are (a write would bury the events
    // they hold) and this run's queue stays in memory; the next start reads them again.
    events.clear();
    Engine::Log::Warning("Analytics queue cannot be read ({}); this run's events are kept in memory only", e.what());
    return;
  }
  if (events.size() > limit) {
    Engine::Log::Warning("Analytics queue holds {} events, more than {}: dropped the oldest", events.size(), limit);
    while (events.size() > limit) events.pop_front();
  }
  journal.emplace(file);
  if (!Engine::Journal::Files(file).empty()) Compact();  // what earlier runs left in journals
}

void EventQueue::LoadJournal() {
  for (const Engine::Journal::File& part : Engine::Journal::Files(file)) {
    bool torn = false;
    std::size_t unreadable = 0;
    // A damaged line is counted and passed over, and the lines after it still apply.
    for (const std::string& line : Engine::Journal::Lines(part.path, &torn))
      if (!QueueJournal::Apply(line, events)) ++unreadable;
    // A line cut short by the end of a run was never reported as written.
    if (torn)
      Engine::Log::Info("Analytics journal {}: the last change of an interrupted run is left out", part.path.string());
    if (unreadable)
      Engine::Log::Warning("Analytics journal {}: skipped {} damaged change(s)", part.path.string(), unreadable);
  }
}

void EventQueue::LoadFile() {
  std::optional<std::string> text = Engine::ReadWholeFile(file);
  if (!text) return;
  Event document;
  // 1,000 events of a few hundred bytes each, with room to spare.
  const Engine::JsonLimits limits{.maxBytes = std::size_t{8} << 20};
  if (auto tooLarge = Engine::JsonLimitError(*text, limits)) return SetAside(Engine::JsonLimitReason(*tooLarge));
  try {
    document = Engine::ParseLimitedJson<Event>(*text, limits);
  } catch (const nlohmann::json::parse_error& e) {
    // The message names the byte position only, never the text around it.
    return SetAside("not JSON at byte " + std::to_string(e.byte));
  } catch (const nlohmann::json::out_of_range&) {
    // A number too large for a double (1e400) is not a parse_error; its message would quote it.
    return SetAside("a number is out of range");
  }
  if (!document.is_object() || !document.contains("events") || !document["events"].is_array())
    return SetAside("no \"events\" list");
  std::size_t skipped = 0;
  for (Event& event : document["events"]) {
    if (IsWellFormed(event))
      events.push_back(std::move(event));
    else
      ++skipped;
  }
  if (skipped) Engine::Log::Warning("Analytics queue {}: skipped {} damaged event(s)", file.string(), skipped);
}

// Replaces an earlier ".damaged" file, so only the latest is kept. LoadJournal still runs
// afterwards and applies what the journals hold to the empty queue.
void EventQueue::SetAside(const std::string& why) {
  std::filesystem::path aside = file;
  aside += ".damaged";
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  Engine::Log::Warning("Analytics queue {} is damaged ({}); kept as {}, starting with an empty queue", file.string(),
                       why, aside.string());
}

void EventQueue::Push(Event event) {
  std::string lines;
  if (events.size() >= limit) {
    Engine::Log::Warning("Analytics queue is full ({} events): dropped the oldest, \"{}\"", limit,
                         events.front().value("event_type", std::string()));
    // The removal and the addition go to Record together, removal first, so a replay follows the
    // same steps as memory. With a limit of 1,000, the 1,001st event pushes out the first and the
    // size stays 1,000.
    lines = QueueJournal::RemoveLine({events.front().value("insert_id", std::string())});
    events.pop_front();
  }
  // Has to come before the move below, which empties event.
  lines += QueueJournal::AddLine(event);
  events.push_back(std::move(event));
  Record(lines);
}

void EventQueue::Remove(const std::set<std::string>& insertIds) {
  auto gone = std::remove_if(events.begin(), events.end(), [&](const Event& event) {
    return insertIds.contains(event.value("insert_id", std::string()));
  });
  // When no id matched, nothing changed and no line is written.
  if (gone == events.end()) return;
  events.erase(gone, events.end());
  Record(QueueJournal::RemoveLine(insertIds));
}

void EventQueue::Clear() {
  std::error_code error;
  // An empty deque is not enough to return: the file or a journal may still hold events that were
  // since sent, and clearing must reach those too.
  if (events.empty() &&
      (file.empty() || (!std::filesystem::exists(file, error) && Engine::Journal::Files(file).empty())))
    return;
  events.clear();
  Record(QueueJournal::ClearLine());
  // When broken, Record has already started or marked a whole-queue write, which replaces the file
  // and the journals itself.
  if (journal && !broken) Compact();  // an opt-out: the events leave the disk now, not later
}

void EventQueue::Record(const std::string& lines) {
  if (!journal) return;
  // Comes first because a finished whole-queue write may clear broken, and this change can then go
  // to the journal again.
  CollectResults();
  if (!broken) {
    try {
      journal->Append(lines);
      // The path is copied into the job, since the journal may have moved on to another file by
      // the time it runs.
      if (journal->SyncDue()) writer.Submit("sync", [path = journal->CurrentPath()] { Engine::Journal::Sync(path); });
      if (journal->LinesInCurrent() >= kLinesPerJournal) Compact();
      return;
    } catch (const Engine::FileWriteError& e) {
      failures.Failed(e);
      // Falls through to the whole-queue write, which includes this change because the deque
      // already has it.
      broken = true;
    }
  }
  if (wholeQueuePending)
    wholeQueueStale = true;  // written again once the pending write is back
  else
    WriteWholeQueue();
}

// The job gets copies of the path and the journal number and touches no member, so the queue can
// go on changing while it runs.
void EventQueue::Compact() {
  std::uint64_t before = journal->Rotate();
  writer.Submit("file", [path = file, before] { Engine::Journal::Compact(path, before, &QueueJournal::Fold); });
}

void EventQueue::WriteWholeQueue() {
  // The journal missed a change: the queue as it is now replaces the file and every journal.
  std::uint64_t before = journal->Rotate();
  wholeQueuePending = true;
  wholeQueueStale = false;
  // The text is made here, on the calling thread, as the writer must not read the deque. The
  // journals go only after the new file is in place: a failed write throws before Remove and
  // leaves them.
  writer.Submit("file", [path = file, before, text = QueueJournal::Dump(events)] {
    Engine::WriteFileAtomically(path, text);
    Engine::Journal::Remove(path, before);
  });
}

void EventQueue::CollectResults() {
  for (auto& [name, result] : writer.TakeResults()) {
    // Sync results are passed over; only "file" jobs affect the state below.
    if (name != "file") continue;
    if (wholeQueuePending) {
      wholeQueuePending = false;
      // A failed write leaves broken set and is not repeated here; the next change, or the
      // destructor, tries again.
      if (!result.ok)
        failures.Failed(*result.error);
      else if (wholeQueueStale)
        WriteWholeQueue();  // changes came in meanwhile
      else {
        broken = false;
        failures.Succeeded();
      }
    } else {
      if (!result.ok && !foldFailing)
        Engine::Log::Warning("Analytics journal not folded into the queue file ({}); the journal keeps every change",
                             result.error->what());
      // Remembered so that a run of failed folds warns once; a fold that works re-arms the
      // warning.
      foldFailing = !result.ok;
    }
  }
}

// For a queue in memory only this is true, since broken is set only after a failed append.
bool EventQueue::WaitForWrites() {
  writer.Drain();
  CollectResults();
  return !broken;
}

}  // namespace Platform::Analytics
