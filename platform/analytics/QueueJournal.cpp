/*
 * Writes changes to a queue of analytics events as single lines of JSON and replays such lines
 * onto a deque. The line builders produce one-key objects ending in a newline, the shape Apply
 * accepts. Fold rebuilds the queue from the file's text, runs the lines through Apply in their
 * given order and returns Dump's text; order counts, since a removal affects just the events
 * already in the deque.
 */
#include "platform/analytics/QueueJournal.h"

#include <algorithm>
#include <stdexcept>

#include "engine/json/LimitedJson.h"

namespace Platform::Analytics::QueueJournal {
namespace {

// 1,000 events of a few hundred bytes each, with room to spare.
constexpr Engine::JsonLimits kLimits{.maxBytes = std::size_t{8} << 20};

bool Holds(const std::deque<Event>& events, const std::string& id) {
  return std::any_of(events.begin(), events.end(),
                     [&](const Event& event) { return event.value("insert_id", std::string()) == id; });
}

}  // namespace

std::string AddLine(const Event& event) { return Event{{"add", event}}.dump() + "\n"; }

std::string RemoveLine(const std::set<std::string>& insertIds) {
  return Event{{"remove", Event(insertIds)}}.dump() + "\n";
}

std::string ClearLine() { return "{\"clear\":true}\n"; }

bool Apply(const std::string& line, std::deque<Event>& events) {
  Event change = Engine::ParseLimitedJsonOrDiscarded<Event>(line, kLimits);
  // Text that fails to parse is no object and is refused here, as is a line with two keys, such as
  // add and clear together.
  if (!change.is_object() || change.size() != 1) return false;
  if (auto add = change.find("add"); add != change.end()) {
    if (!EventQueue::IsWellFormed(*add)) return false;
    // An id already queued adds nothing, yet the line still counts as applied and gives true.
    if (!Holds(events, (*add)["insert_id"].get<std::string>())) events.push_back(std::move(*add));
    return true;
  }
  if (auto remove = change.find("remove"); remove != change.end() && remove->is_array()) {
    std::set<std::string> ids;
    for (const Event& id : *remove)
      if (id.is_string()) ids.insert(id.get<std::string>());
    std::erase_if(events, [&](const Event& event) { return ids.contains(event.value("insert_id", std::string())); });
    return true;
  }
  if (change.value("clear", false)) {
    events.clear();
    return true;
  }
  return false;
}

std::string Dump(const std::deque<Event>& events) {
  std::string text = "{\"events\":[";
  for (std::size_t i = 0; i < events.size(); ++i) text += (i ? "," : "") + events[i].dump();
  return text + "]}";
}

std::string Fold(const std::optional<std::string>& file, const std::vector<std::string>& lines) {
  std::deque<Event> events;
  if (file) {
    Event document = Engine::ParseLimitedJsonOrDiscarded<Event>(*file, kLimits);
    if (!document.is_object() || !document.contains("events") || !document["events"].is_array())
      throw std::runtime_error("the analytics queue file cannot be read; not folding its journal into it");
    for (Event& event : document["events"])
      if (EventQueue::IsWellFormed(event)) events.push_back(std::move(event));
  }
  // Apply's result is ignored: a line it refuses changes nothing, and the lines after it still
  // count.
  for (const std::string& line : lines) Apply(line, events);
  return Dump(events);
}

}  // namespace Platform::Analytics::QueueJournal
