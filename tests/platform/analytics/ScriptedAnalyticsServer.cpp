/*
 * Puts one module in front of the real analytics endpoint, inside a real local server. Server
 * threads pass through Handle while the test thread adds answers and reads the record, so the
 * script, the requests and the stop flag share one mutex, which is released while the endpoint
 * works.
 */
#include "tests/platform/analytics/ScriptedAnalyticsServer.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

namespace AnalyticsTesting {

class ScriptedAnalyticsServer::Module final : public LocalServices::ServerModule {
 public:
  explicit Module(ScriptedAnalyticsServer& owner) : owner(owner) {}
  std::string Name() const override { return "scripted analytics"; }
  void AddRoutes(httplib::Server& server, const LocalServices::ServerConfig& config) override {
    // Only this module is registered with the server, so the endpoint behind it gets its key here.
    owner.endpoint->SetApiKey(config.analyticsApiKey);
    server.Post("/2/httpapi",
                [this](const httplib::Request& request, httplib::Response& response) { Handle(request, response); });
  }

 private:
  void Handle(const httplib::Request& request, httplib::Response& response) {
    std::vector<std::string> ids;
    // Text that is not JSON gives a discarded value instead of an exception, and the upload is
    // still recorded, without ids.
    auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_object() && body.contains("events"))
      for (const auto& event : body["events"]) ids.push_back(event.value("insert_id", ""));
    std::unique_lock guard(owner.lock);
    // Recording and taking an answer share one hold of the lock, so parallel uploads get answers
    // in recorded order.
    owner.requests.push_back(ids);
    if (owner.script.empty()) {
      guard.unlock();
      auto answer = owner.endpoint->Upload(request.body);
      response.status = answer.status;
      response.set_content(answer.body, "application/json");
      return;
    }
    ScriptedAnswer next = owner.script.front();
    owner.script.pop_front();
    if (next.takeThenHang) {
      guard.unlock();
      owner.endpoint->Upload(request.body);
      guard.lock();
      // The flag is tested before sleeping, so a stop raised during Upload is not missed.
      owner.wake.wait(guard, [this] { return owner.stopping; });
      return;
    }
    response.status = next.status;
    response.set_content(next.body, "application/json");
  }
  ScriptedAnalyticsServer& owner;
};

ScriptedAnalyticsServer::ScriptedAnalyticsServer(const std::filesystem::path& eventsFile) {
  LocalServices::AnalyticsEndpointDef def;
  def.eventsFile = eventsFile;
  endpoint = std::make_shared<LocalServices::AnalyticsEndpoint>(def);
  LocalServices::ServerConfig config;
  config.port = 0;
  config.analyticsApiKey = kApiKey;
  std::vector<std::unique_ptr<LocalServices::ServerModule>> modules;
  modules.push_back(std::make_unique<Module>(*this));
  server = std::make_unique<LocalServices::LocalServer>(config, std::move(modules));
  server->Start();
}

ScriptedAnalyticsServer::~ScriptedAnalyticsServer() {
  {
    std::lock_guard guard(lock);
    stopping = true;
  }
  wake.notify_all();
  // Follows the wake-up so that hanging handlers can return while the mutex they use still exists.
  server.reset();
}

void ScriptedAnalyticsServer::Script(ScriptedAnswer answer) {
  std::lock_guard guard(lock);
  script.push_back(std::move(answer));
}

std::string ScriptedAnalyticsServer::Url() const {
  return "http://127.0.0.1:" + std::to_string(server->Port()) + "/2/httpapi";
}

std::size_t ScriptedAnalyticsServer::RequestCount() {
  std::lock_guard guard(lock);
  return requests.size();
}

// An index past the end gives an empty list, as does an upload without ids; RequestCount tells
// them apart.
std::vector<std::string> ScriptedAnalyticsServer::Request(std::size_t index) {
  std::lock_guard guard(lock);
  return index < requests.size() ? requests[index] : std::vector<std::string>{};
}

// Unlike Request, leaves out batches that got a scripted refusal, since those never reach the
// endpoint.
std::vector<std::string> ScriptedAnalyticsServer::StoredIds() {
  std::vector<std::string> ids;
  for (const auto& event : endpoint->Events().Read()) ids.push_back(event.value("insert_id", ""));
  return ids;
}

}  // namespace AnalyticsTesting
