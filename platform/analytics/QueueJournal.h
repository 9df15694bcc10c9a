#pragma once
// The text forms of the analytics queue's journal, one change a line beside the queue file:
//   {"add": {event}}          an event logged
//   {"remove": ["id", …]}     events the server took, or the oldest dropped from a full queue
//   {"clear": true}           every event gone (opt-out)
// Replaying lines onto a queue file that already holds some of them gives the same queue (an
// insert id is added once), so a kill between folding the journal into the file and removing it
// loses nothing and sends nothing twice.
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/analytics/EventQueue.h"

namespace Platform::Analytics::QueueJournal {

using Event = EventQueue::Event;

std::string AddLine(const Event& event);
std::string RemoveLine(const std::set<std::string>& insertIds);
std::string ClearLine();

// Applies one line; false for a line that is not a change (or adds an event not well formed).
bool Apply(const std::string& line, std::deque<Event>& events);

// The queue file's text: {"events": […]}.
std::string Dump(const std::deque<Event>& events);

// The queue file after folding these lines into it (the writer thread's compaction). Throws
// std::runtime_error for a queue file it cannot read, so that nothing is folded over it.
std::string Fold(const std::optional<std::string>& file, const std::vector<std::string>& lines);

}  // namespace Platform::Analytics::QueueJournal
