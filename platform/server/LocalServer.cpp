#include "platform/server/LocalServer.h"

#include <httplib.h>

#include <chrono>

#include "engine/core/Log.h"
#include "platform/server/GuardedServer.h"
#include "platform/server/LogText.h"
#include "platform/server/ServerModules.h"

namespace LocalServices {

std::int64_t SystemSecondsSinceEpoch() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

LocalServer::LocalServer(ServerConfig settings, std::vector<std::unique_ptr<ServerModule>> endpointGroups)
    : config(std::move(settings)),
      modules(std::move(endpointGroups)),
      server(std::make_unique<GuardedServer>(ConnectionLimits::From(config))) {
  InstallRoutes();
}

LocalServer::LocalServer(ServerConfig settings) : LocalServer(std::move(settings), MakeServerModules()) {}

LocalServer::~LocalServer() { Stop(); }

void LocalServer::InstallRoutes() {
  for (const auto& module : modules) module->AddRoutes(*server, config);
  // Address reuse for quick restarts, but no port sharing: a second server on a taken port must
  // fail to start rather than silently take half of the requests.
  server->set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  // Paths only: query strings carry access keys.
  server->set_logger([](const httplib::Request& request, const httplib::Response& response) {
    Engine::Log::Info("{} {} -> {}", LogText(request.method), LogText(request.path), response.status);
  });
}

bool LocalServer::Bind() {
  if (config.port == 0) {
    boundPort = server->bind_to_any_port(config.host);
    return boundPort > 0;
  }
  if (!server->bind_to_port(config.host, config.port)) return false;
  boundPort = config.port;
  return true;
}

void LocalServer::Run() { server->listen_after_bind(); }

bool LocalServer::Start() {
  if (!Bind()) return false;
  thread = std::thread([this] { Run(); });
  // stop() is ignored until the accept loop has begun, so Stop() could otherwise never return.
  while (!server->is_running()) std::this_thread::yield();
  return true;
}

void LocalServer::Stop() {
  server->stop();
  if (thread.joinable()) thread.join();
}

}  // namespace LocalServices
