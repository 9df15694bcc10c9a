#include "platform/server/AnalyticsEventLog.h"

#include <stdexcept>

#include "engine/json/LimitedJson.h"

namespace LocalServices {
namespace {

std::string InsertId(const nlohmann::ordered_json& event) {
  auto it = event.find("insert_id");
  return it != event.end() && it->is_string() ? it->get<std::string>() : std::string();
}

template <class Visit>
void ForEachLine(const std::filesystem::path& file, Visit&& visit) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    auto event = Engine::ParseLimitedJsonOrDiscarded<nlohmann::ordered_json>(line);
    if (event.is_object()) visit(std::move(event));
  }
}

// True when the file's last line has no end: a crash or a full disk tore it.
bool EndsMidLine(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() <= 0) return false;
  in.seekg(-1, std::ios::end);
  return in.get() != '\n';
}

}  // namespace

AnalyticsEventLog::AnalyticsEventLog(std::filesystem::path path) : file(std::move(path)) {
  ForEachLine(file, [&](const nlohmann::ordered_json& event) {
    if (std::string id = InsertId(event); !id.empty()) seen.insert(id);
  });
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  bool torn = EndsMidLine(file);
  out.open(file, std::ios::app);
  // The next event starts a line of its own instead of being glued to the torn one and lost.
  if (torn) out << '\n';
  if (!out) throw std::runtime_error("cannot open the analytics events file " + file.string());
}

void AnalyticsEventLog::Append(const nlohmann::ordered_json& events) {
  std::lock_guard guard(lock);
  for (const auto& event : events) {
    std::string id = InsertId(event);
    if (!id.empty() && !seen.insert(id).second) continue;
    out << event.dump() << '\n';
  }
  out.flush();
  if (!out) throw std::runtime_error("cannot write the analytics events file " + file.string());
}

std::vector<nlohmann::ordered_json> AnalyticsEventLog::Read(const std::string& eventType) const {
  std::lock_guard guard(lock);
  std::vector<nlohmann::ordered_json> events;
  ForEachLine(file, [&](nlohmann::ordered_json event) {
    // A line whose type is not text is no match, and no reason to refuse the whole read.
    auto type = event.find("event_type");
    bool matches = eventType.empty() || (type != event.end() && type->is_string() && *type == eventType);
    if (matches) events.push_back(std::move(event));
  });
  return events;
}

}  // namespace LocalServices
