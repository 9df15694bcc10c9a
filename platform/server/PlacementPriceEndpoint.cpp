/*
 * Serves one price table for each well-formed application and platform: the two path segments are
 * checked but select nothing. While the command line is parsed, a file's text may replace the
 * built-in table, provided the table parser gives no rejection. The route handler captures this
 * object and reads the table at each request, so the module must outlive the server's routes.
 */
#include "platform/server/PlacementPriceEndpoint.h"

#include <httplib.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/ads/prices/PlacementPriceText.h"

namespace LocalServices {

std::string PlacementPriceEndpoint::CheckTable(const std::string& text) {
  return Kestrova::PlacementPriceText::Parse(text).rejection;
}

bool PlacementPriceEndpoint::IsPlainSegment(const std::string& segment) {
  if (segment.empty() || segment.size() > 200) return false;
  // unsigned char matters: std::isalnum is undefined for the negative values a plain char can
  // hold.
  for (unsigned char c : segment)
    if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') return false;
  return true;
}

void PlacementPriceEndpoint::AddOptions(CLI::App& app) {
  app.add_option("--prices", table, "file with the placement price table to serve (ad unit|network|price;...)")
      ->transform([](const std::string& path) -> std::string {
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) throw CLI::ValidationError(path + ": no such file");
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in.good() && !in.eof()) throw CLI::ValidationError(path + ": cannot be read");
        if (std::string why = CheckTable(text.str()); !why.empty())
          throw CLI::ValidationError(path + ": not a price table (" + why + ")");
        // What the transform returns replaces the argument, so `table` receives the file's
        // contents, not its path.
        return text.str();
      });
}

void PlacementPriceEndpoint::AddRoutes(httplib::Server& server, const ServerConfig&) {
  // `[^/]*` also matches nothing, so an empty segment reaches the handler and gets the 400.
  server.Get(R"(/api/getPlacementsPrice/([^/]*)/([^/]*))",
             [this](const httplib::Request& request, httplib::Response& response) {
               if (!IsPlainSegment(request.matches[1]) || !IsPlainSegment(request.matches[2])) {
                 response.status = 400;
                 response.set_content("bad application or platform", "text/plain");
                 return;
               }
               response.set_content(table, "text/plain");
             });
}

}  // namespace LocalServices
