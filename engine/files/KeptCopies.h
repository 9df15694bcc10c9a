#pragma once
// Damaged files are moved aside rather than overwritten, each under a name of its own, so a
// second damage never destroys the first copy: "<file>.<UTC time>-<nn><suffix>", e.g.
// prefs.json.20261225-140312-01.bad. At most `keep` copies of one file stay; older ones go first,
// each with a log line.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct KeptCopiesDef {
  std::filesystem::path file;  // the damaged file, e.g. <data>/prefs.json
  std::string suffix = ".bad";
  std::size_t keep = 5;
};

// Moves the file aside (or copies it when `copy` is set, leaving it in place). The copy's path, or
// nothing with *error set when the folder refuses it.
std::optional<std::filesystem::path> KeepAside(const KeptCopiesDef& def, bool copy, std::string* error);

// The UTC time as the names of kept copies give it: 20261225-140312.
std::string UtcTimeStamp();

// The kept copies of def.file, oldest first.
std::vector<std::filesystem::path> KeptCopies(const KeptCopiesDef& def);

}  // namespace Engine
