#include "platform/analytics/EventQueue.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/json/LimitedJson.h"

namespace Platform::Analytics {

EventQueue::EventQueue(std::filesystem::path path, std::size_t maximum)
    : file(std::move(path)), limit(std::max<std::size_t>(maximum, 1)) {
  Load();
}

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
  std::optional<std::string> text;
  try {
    text = Engine::ReadWholeFile(file);
  } catch (const std::exception& e) {
    Engine::Log::Warning("Analytics queue {} cannot be read ({}); starting with an empty queue", file.string(),
                         e.what());
    return;
  }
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
  if (events.size() > limit) {
    Engine::Log::Warning("Analytics queue holds {} events, more than {}: dropped the oldest", events.size(), limit);
    while (events.size() > limit) events.pop_front();
  }
}

void EventQueue::SetAside(const std::string& why) {
  std::filesystem::path aside = file;
  aside += ".damaged";
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  Engine::Log::Warning("Analytics queue {} is damaged ({}); kept as {}, starting with an empty queue", file.string(),
                       why, aside.string());
}

void EventQueue::Push(Event event) {
  if (events.size() >= limit) {
    Engine::Log::Warning("Analytics queue is full ({} events): dropped the oldest, \"{}\"", limit,
                         events.front().value("event_type", std::string()));
    events.pop_front();
  }
  events.push_back(std::move(event));
  Save();
}

void EventQueue::Remove(const std::set<std::string>& insertIds) {
  auto gone = std::remove_if(events.begin(), events.end(), [&](const Event& event) {
    return insertIds.contains(event.value("insert_id", std::string()));
  });
  if (gone == events.end()) return;
  events.erase(gone, events.end());
  Save();
}

void EventQueue::Clear() {
  std::error_code error;
  if (events.empty() && (file.empty() || !std::filesystem::exists(file, error))) return;
  events.clear();
  Save();
}

void EventQueue::Save() {
  if (file.empty()) return;
  Event document = {{"events", Event::array()}};
  for (const Event& event : events) document["events"].push_back(event);
  try {
    std::filesystem::create_directories(file.parent_path());
    Engine::WriteFileAtomically(file, document.dump());
    saveFailing = false;
  } catch (const std::exception& e) {
    if (!saveFailing)
      Engine::Log::Error("Analytics queue cannot be saved ({}); unsent events are kept in memory only", e.what());
    saveFailing = true;
  }
}

}  // namespace Platform::Analytics
