#pragma once
// One group of endpoints of the local services server. Each group lives in its own files and is
// listed once in ServerModules.cpp; it may add command-line options of its own.
#include <string>

#include "platform/server/ServerConfig.h"

namespace CLI {
class App;
}
namespace httplib {
class Server;
}

namespace LocalServices {

class ServerModule {
 public:
  virtual ~ServerModule() = default;
  // A short name for --help and the start-up line ("time", "currency", ...).
  virtual std::string Name() const = 0;
  // Options of this group; they are parsed before AddRoutes is called.
  virtual void AddOptions(CLI::App& /*app*/) {}
  virtual void AddRoutes(httplib::Server& server, const ServerConfig& config) = 0;
};

}  // namespace LocalServices
