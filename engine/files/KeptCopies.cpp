/*
 * Sets a file aside under a time-stamped name and deletes the oldest such copies beyond the limit.
 * KeepAside takes a name from FreeName, moves or copies the file there, then calls Prune. FreeName
 * and Prune both find the existing copies through KeptCopies, which reads the folder afresh each
 * time, so the file names are the only record. The name FreeName builds must therefore keep
 * matching the pattern IsCopyOf accepts.
 */
#include "engine/files/KeptCopies.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

bool IsCopyOf(const KeptCopiesDef& def, const std::string& name);

// The next name of this second; the two-digit count, past every copy made this second, keeps the
// names in the order the copies were made even after older ones were removed.
fs::path FreeName(const KeptCopiesDef& def) {
  std::string stem = def.file.filename().string() + "." + UtcTimeStamp() + "-";
  int next = 1;
  for (const fs::path& copy : KeptCopies(def)) {
    std::string name = copy.filename().string();
    // With the suffix ".bad", atoi reads "03.bad" as 3, so when 01 and 03 exist the next count is
    // 04, not the freed 02.
    if (name.starts_with(stem)) next = std::max(next, std::atoi(name.c_str() + stem.size()) + 1);
  }
  char count[16];
  std::snprintf(count, sizeof count, "%02d", next);
  return def.file.parent_path() / (stem + count + def.suffix);
}

bool IsCopyOf(const KeptCopiesDef& def, const std::string& name) {
  std::string prefix = def.file.filename().string() + ".";
  // "<file>.YYYYmmdd-HHMMSS-nn<suffix>": the stamp is 18 characters.
  return name.size() == prefix.size() + 18 + def.suffix.size() && name.starts_with(prefix) &&
         name.ends_with(def.suffix) && std::isdigit(static_cast<unsigned char>(name[prefix.size()]));
}

void Prune(const KeptCopiesDef& def) {
  std::vector<fs::path> copies = KeptCopies(def);
  // Adding keep to i, instead of subtracting it from the unsigned size, avoids a wrap when there
  // are fewer copies than keep. With 7 copies and keep 5, only i = 0 and 1 pass: the two oldest.
  for (std::size_t i = 0; i + def.keep < copies.size(); ++i) {
    std::error_code error;
    fs::remove(copies[i], error);
    Log::Info("Removed {}: only the newest {} copies of a damaged {} are kept", copies[i].string(), def.keep,
              def.file.filename().string());
  }
}

}  // namespace

std::string UtcTimeStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

std::vector<fs::path> KeptCopies(const KeptCopiesDef& def) {
  std::vector<fs::path> copies;
  std::error_code error;
  // A bare file name has an empty parent, which cannot be opened as a folder.
  fs::path folder = def.file.parent_path().empty() ? fs::path(".") : def.file.parent_path();
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (IsCopyOf(def, it->path().filename().string())) copies.push_back(it->path());
  // Stamp and count have fixed widths, largest unit first, so name order is age order.
  std::sort(copies.begin(), copies.end());
  return copies;
}

std::optional<fs::path> KeepAside(const KeptCopiesDef& def, bool copy, std::string* error) {
  fs::path aside = FreeName(def);
  std::error_code failure;
  if (copy)
    fs::copy_file(def.file, aside, failure);
  else
    fs::rename(def.file, aside, failure);
  if (failure) {
    if (error) *error = failure.message();
    return std::nullopt;
  }
  // Runs only after a success, so a failed move never costs an older copy.
  Prune(def);
  return aside;
}

}  // namespace Engine
