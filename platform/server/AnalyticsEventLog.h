#pragma once
// The events the local analytics endpoint accepted: one JSON object per line of a JSONL file,
// appended as they arrive. An event whose insert_id was taken before (also in an earlier run of the
// server) is counted as ingested but not written again, as the real service drops such copies.
// Safe to use from the server's worker threads.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace LocalServices {

class AnalyticsEventLog {
 public:
  // Reads the insert ids already in the file; lines that are not JSON objects are skipped.
  explicit AnalyticsEventLog(std::filesystem::path file);

  // Appends the events not seen before; throws std::runtime_error when the file cannot be written.
  void Append(const nlohmann::ordered_json& events);
  // Every stored event, in arrival order (the optional type filters by "event_type").
  std::vector<nlohmann::ordered_json> Read(const std::string& eventType = "") const;
  const std::filesystem::path& File() const { return file; }

 private:
  std::filesystem::path file;
  mutable std::mutex lock;
  std::set<std::string> seen;
  std::ofstream out;
};

}  // namespace LocalServices
