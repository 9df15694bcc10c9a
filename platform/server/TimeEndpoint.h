#pragma once
// GET /timestamp.php: the current time as decimal seconds since 1970-01-01 UTC.
#include "platform/server/ServerModule.h"

namespace LocalServices {

class TimeEndpoint final : public ServerModule {
 public:
  std::string Name() const override { return "time"; }
  void AddRoutes(httplib::Server& server, const ServerConfig& config) override;
};

}  // namespace LocalServices
