#pragma once
// lawnslide-server's analytics endpoint on 127.0.0.1 and a free port, behind a script of answers:
// each upload takes the next scripted answer while there is one, then the real endpoint answers.
// Every upload's insert ids are recorded in arrival order.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/server/AnalyticsEndpoint.h"
#include "platform/server/LocalServer.h"
#include "tests/support/TestWorld.h"

namespace AnalyticsTesting {

inline constexpr const char* kApiKey = "test-project-key";

struct ScriptedAnswer {
  int status = 200;
  std::string body;
  // The endpoint takes the events, then the answer never comes (until the server stops): the
  // client's time limit runs out although the server has the batch.
  bool takeThenHang = false;
};

class ScriptedAnalyticsServer {
 public:
  explicit ScriptedAnalyticsServer(const std::filesystem::path& eventsFile);
  ~ScriptedAnalyticsServer();

  void Script(ScriptedAnswer answer);
  std::string Url() const;
  std::size_t RequestCount();
  std::vector<std::string> Request(std::size_t index);
  // insert ids of every stored event, in order.
  std::vector<std::string> StoredIds();
  LocalServices::AnalyticsEndpoint& Endpoint() { return *endpoint; }

 private:
  class Module;
  std::shared_ptr<LocalServices::AnalyticsEndpoint> endpoint;
  std::mutex lock;
  std::condition_variable wake;
  bool stopping = false;
  std::deque<ScriptedAnswer> script;
  std::vector<std::vector<std::string>> requests;
  std::unique_ptr<LocalServices::LocalServer> server;
};

}  // namespace AnalyticsTesting
