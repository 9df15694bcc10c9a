#pragma once
// The local stand-in for the publisher's web endpoints: an HTTP server with every endpoint group
// of ServerModules.cpp. Run() serves on the calling thread; Start() serves on a thread of its own
// (tests) and the destructor stops it.
#include <memory>
#include <thread>
#include <vector>

#include "platform/server/ServerConfig.h"
#include "platform/server/ServerModule.h"

namespace httplib {
class Server;
}

namespace LocalServices {

class LocalServer {
 public:
  LocalServer(ServerConfig config, std::vector<std::unique_ptr<ServerModule>> modules);
  explicit LocalServer(ServerConfig config);  // every module of MakeServerModules
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Binds config.host:config.port (0 = any free port); false when the address is taken.
  bool Bind();
  int Port() const { return boundPort; }
  // Serves until Stop(); needs Bind() first.
  void Run();
  // Binds and serves on a background thread; false when binding failed.
  bool Start();
  void Stop();

  const ServerConfig& Config() const { return config; }
  const std::vector<std::unique_ptr<ServerModule>>& Modules() const { return modules; }

 private:
  void InstallRoutes();
  ServerConfig config;
  std::vector<std::unique_ptr<ServerModule>> modules;
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  int boundPort = 0;
};

}  // namespace LocalServices
