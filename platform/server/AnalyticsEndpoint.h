#pragma once
// The analytics vendor's HTTP API, for the game's analytics client:
//   POST /2/httpapi   {"api_key": K, "events": [...]}: checked as the real service checks it
//                     (AnalyticsUploadCheck.h); accepted events are appended to a JSONL file,
//                     copies of an insert_id already taken are dropped.
//   GET /events?api_key=K[&event_type=T]   {"events": [...]}: what was accepted, in order.
// --analytics-fail-rate P answers that share of uploads with 503 before looking at them, to try
// the client's retries.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <string>

#include "platform/server/AnalyticsEventLog.h"
#include "platform/server/ServerModule.h"

namespace LocalServices {

struct AnalyticsEndpointDef {
  std::filesystem::path eventsFile;  // empty: analytics-events.jsonl in the data folder
  double failRate = 0;               // 0..1
  std::size_t maxBodyBytes = 1 << 20;
  unsigned seed = std::random_device{}();
};

class AnalyticsEndpoint final : public ServerModule {
 public:
  struct Answer {
    int status = 200;
    std::string body;
  };

  AnalyticsEndpoint() = default;
  explicit AnalyticsEndpoint(AnalyticsEndpointDef def) : def(std::move(def)) {}

  std::string Name() const override { return "analytics"; }
  void AddOptions(CLI::App& app) override;
  void AddRoutes(httplib::Server& server, const ServerConfig& config) override;

  // The answer to one upload body (what POST /2/httpapi sends back).
  Answer Upload(const std::string& body);
  // Takes the key uploads must carry (AddRoutes takes the server's; tests may call it directly).
  void SetApiKey(const std::string& key) { apiKey = key; }
  // The events file, opened on first use so that a server nobody uploads to writes nothing.
  AnalyticsEventLog& Events();
  const AnalyticsEndpointDef& Def() const { return def; }

 private:
  bool InjectFailure();
  std::mutex openLock;
  AnalyticsEndpointDef def;
  std::string apiKey;
  std::unique_ptr<AnalyticsEventLog> log;
  std::mutex randomLock;
  std::mt19937 random;
  bool seeded = false;
};

}  // namespace LocalServices
