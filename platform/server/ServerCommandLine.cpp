/*
 * Binds command-line options directly to the fields of config and to the modules, so parsing fills
 * them in place. Both must therefore outlive the parse, and values are final only after it.
 */
#include "platform/server/ServerCommandLine.h"

#include <CLI/CLI.hpp>

namespace LocalServices {

void AddServerOptions(CLI::App& app, ServerConfig& config, const std::vector<std::unique_ptr<ServerModule>>& modules) {
  // capture_default_str takes the value config holds at this moment for the help text, so change
  // defaults before this call.
  app.add_option("--port,-p", config.port, "TCP port to listen on (0: any free port)")
      ->capture_default_str()
      ->check(CLI::Range(0, 65535));
  app.add_option("--host", config.host, "address to listen on")->capture_default_str();
  app.add_option("--max-connections-per-client", config.maxConnectionsPerClient,
                 "connections one client address may hold; more are answered 503")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  // PositiveNumber rejects 0, so a deadline cannot be switched off this way.
  app.add_option("--read-deadline", config.readDeadlineSeconds,
                 "seconds a request (headers and body) may take to arrive; slower connections are closed")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--write-deadline", config.writeDeadlineSeconds,
                 "seconds a client may take to receive its answer; slower connections are closed")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  for (const auto& module : modules) module->AddOptions(app);
}

std::string ModuleNames(const std::vector<std::unique_ptr<ServerModule>>& modules) {
  std::string names;
  // The separator precedes each name but the first; no modules gives "".
  for (const auto& module : modules) names += (names.empty() ? "" : ", ") + module->Name();
  return names;
}

}  // namespace LocalServices
