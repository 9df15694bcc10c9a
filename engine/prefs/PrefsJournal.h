#pragma once
// The text forms of the preferences store: its file (one JSON object of entries: a string, an
// int, or {"float": x}) and the lines of its journal, one change each:
//   {"k": "key", "v": <entry>}   set        {"d": "key"}   delete        {"all": true}   delete all
// Replaying a journal onto a file that already holds some of its changes gives the same values
// as replaying it onto the file it started from, so a crash between folding the journal into
// the file and removing the journal loses nothing.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine::PrefsJournal {

using Value = std::variant<std::string, int, float>;
using Values = std::map<std::string, Value>;

// One stored entry, or nothing when it is not a form the store writes.
std::optional<Value> ReadEntry(const nlohmann::json& entry);

std::string SetLine(const std::string& key, const Value& value);
std::string DeleteLine(const std::string& key);
std::string DeleteAllLine();

// Applies one journal line; false (nothing changed) for a line that is not a change.
bool Apply(const std::string& line, Values& values);

std::string Dump(const Values& values);

// The file text after folding these lines into it (the writer thread's compaction). Entries
// and lines it cannot read are left out: the store reported and kept them when it opened.
std::string Fold(const std::optional<std::string>& file, const std::vector<std::string>& lines);

}  // namespace Engine::PrefsJournal
