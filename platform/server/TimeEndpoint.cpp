/*
 * Answers one GET route with the configured clock's reading, taken anew for each request, as plain
 * decimal text.
 */
#include "platform/server/TimeEndpoint.h"

#include <httplib.h>

#include <string>

namespace LocalServices {

void TimeEndpoint::AddRoutes(httplib::Server& server, const ServerConfig& config) {
  server.Get("/timestamp.php", [now = config.now](const httplib::Request&, httplib::Response& response) {
    response.set_content(std::to_string(now()), "text/plain");
  });
}

}  // namespace LocalServices
