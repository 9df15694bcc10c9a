#pragma once
// lawnslide-server's command line: where to listen, and each endpoint group's own options.
#include <memory>
#include <string>
#include <vector>

#include "platform/server/ServerConfig.h"
#include "platform/server/ServerModule.h"

namespace CLI {
class App;
}

namespace LocalServices {

// Adds --host, --port and every module's options to app; they fill config and the modules.
void AddServerOptions(CLI::App& app, ServerConfig& config, const std::vector<std::unique_ptr<ServerModule>>& modules);

// "time, currency": the endpoint groups served, for the start-up line.
std::string ModuleNames(const std::vector<std::unique_ptr<ServerModule>>& modules);

}  // namespace LocalServices
