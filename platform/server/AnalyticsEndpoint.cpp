/*
 * Takes analytics uploads over HTTP and serves the accepted events back. A POST body is collected
 * up to the size limit; Upload may then inject a failure, has AnalyticsUploadCheck judge the body
 * and appends its events to the log, which GET reads. Command-line options write into def, which
 * AddRoutes reads, so they must be parsed before the routes are added. openLock guards the opening
 * of the log and randomLock the generator, since requests can run on several threads.
 */
#include "platform/server/AnalyticsEndpoint.h"

#include <httplib.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <exception>

#include "engine/core/Log.h"
#include "engine/files/DataFolders.h"
#include "platform/analytics/AnalyticsClientSettings.h"
#include "platform/server/AnalyticsUploadCheck.h"

namespace LocalServices {
namespace {

std::int64_t NowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Send(httplib::Response& response, int status, const nlohmann::ordered_json& body) {
  response.status = status;
  response.set_content(body.dump(), "application/json");
}

}  // namespace

void AnalyticsEndpoint::AddOptions(CLI::App& app) {
  // CLI11 keeps references to the fields of def and fills them when app parses, so this object
  // must still exist then.
  app.add_option("--analytics-events", def.eventsFile,
                 "JSONL file the accepted analytics events are appended to (default: analytics-events.jsonl in the "
                 "data folder)");
  app.add_option("--analytics-fail-rate", def.failRate, "share of analytics uploads answered with 503 (0 to 1)")
      ->capture_default_str()
      ->check(CLI::Range(0.0, 1.0));
  app.add_option("--analytics-max-body", def.maxBodyBytes, "largest analytics upload body in bytes; larger gets 413")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--analytics-seed", def.seed, "seed of the injected failures");
}

AnalyticsEventLog& AnalyticsEndpoint::Events() {
  // Two first requests at once must not open the file twice. If the constructor throws, log stays
  // null and the next call tries again.
  std::lock_guard guard(openLock);
  if (!log) {
    if (def.eventsFile.empty()) def.eventsFile = Engine::DefaultDataDirectory() / "analytics-events.jsonl";
    log = std::make_unique<AnalyticsEventLog>(def.eventsFile);
  }
  return *log;
}

bool AnalyticsEndpoint::InjectFailure() {
  if (def.failRate <= 0) return false;
  std::lock_guard guard(randomLock);
  // Seeded at the first draw rather than at construction, because --analytics-seed can change
  // def.seed in between.
  if (!seeded) random.seed(def.seed);
  seeded = true;
  // The draw lies in [0, 1): a rate of 1 fails each upload, and 0.25 fails a draw of 0.2 but not
  // one of 0.3.
  return std::uniform_real_distribution<double>(0.0, 1.0)(random) < def.failRate;
}

AnalyticsEndpoint::Answer AnalyticsEndpoint::Upload(const std::string& body) {
  if (InjectFailure()) return {503, AnalyticsUploadCheck::Error(503, "Service unavailable").dump()};
  AnalyticsUploadCheck check = AnalyticsUploadCheck::Check(body, apiKey, def.maxBodyBytes);
  if (check.status != 200) return {check.status, check.answer.dump()};
  try {
    // Events() can throw too, when it first opens the file, so it belongs inside the try.
    Events().Append(check.events);
  } catch (const std::exception& e) {
    Engine::Log::Error("{}", e.what());
    return {500, AnalyticsUploadCheck::Error(500, "Internal server error").dump()};
  }
  // events_ingested counts the batch, not the lines written: three events, one of them a copy of a
  // stored insert_id, still give 3.
  nlohmann::ordered_json answer = {{"code", 200},
                                   {"events_ingested", check.events.size()},
                                   {"payload_size_bytes", body.size()},
                                   {"server_upload_time", NowMilliseconds()}};
  return {200, answer.dump()};
}

void AnalyticsEndpoint::AddRoutes(httplib::Server& server, const ServerConfig& config) {
  SetApiKey(config.analyticsApiKey);
  // A declared length past the limit is refused by httplib before the body is read; a chunked
  // body is read here piece by piece and refused once it passes the limit, never held whole.
  server.set_payload_max_length(def.maxBodyBytes);
  server.Post(Kestrova::Analytics::AnalyticsUploadPath, [this](const httplib::Request&, httplib::Response& response,
                                                               const httplib::ContentReader& reader) {
    std::string body;
    bool tooLarge = false;
    bool whole = reader([&](const char* data, std::size_t size) {
      // The limit itself is allowed: with a limit of 100 and 90 bytes held, a piece of 10 fits and
      // one of 11 is refused. Returning false stops the reader.
      tooLarge = body.size() + size > def.maxBodyBytes;
      if (!tooLarge) body.append(data, size);
      return !tooLarge;
    });
    tooLarge = tooLarge || response.status == 413;  // httplib refused the declared length
    // tooLarge is tested first because a stopped read also leaves whole false and would otherwise
    // be answered with 400.
    Answer answer = tooLarge ? Answer{413, AnalyticsUploadCheck::Error(413, "Payload too large").dump()}
                    : whole  ? Upload(body)
                             : Answer{400, AnalyticsUploadCheck::Error(400, "Invalid JSON request body").dump()};
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
  });
  server.Get("/events", [this](const httplib::Request& request, httplib::Response& response) {
    // A missing api_key parameter reads as empty text, which KeyMatches refuses. A wrong key gets
    // 401 here but 400 on upload.
    if (!AnalyticsUploadCheck::KeyMatches(request.get_param_value("api_key"), apiKey))
      return Send(response, 401, AnalyticsUploadCheck::Error(401, "Invalid API key"));
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    try {
      // Without an event_type parameter the filter is empty and the whole log is returned.
      for (auto& event : Events().Read(request.get_param_value("event_type"))) events.push_back(std::move(event));
    } catch (const std::exception& e) {
      Engine::Log::Error("{}", e.what());
      return Send(response, 500, AnalyticsUploadCheck::Error(500, "Internal server error"));
    }
    Send(response, 200, {{"events", std::move(events)}});
  });
}

}  // namespace LocalServices
