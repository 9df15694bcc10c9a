#include "platform/server/StaticSite.h"

#include <httplib.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

#include "platform/server/Gzip.h"
#include "platform/server/SitePath.h"
#include "platform/server/SiteValidators.h"

namespace LocalServices {

// Compressed bodies kept while their file stays the same (size and modification time).
class GzipCache {
 public:
  std::shared_ptr<const std::string> Get(const std::filesystem::path& file, const std::string& body) {
    std::error_code error;
    auto stamp = std::filesystem::last_write_time(file, error);
    std::lock_guard lock(mutex);
    Entry& entry = entries[file];
    if (!entry.gzipped || entry.size != body.size() || entry.stamp != stamp) {
      entry = {body.size(), stamp, std::make_shared<const std::string>(Gzip(body))};
    }
    return entry.gzipped;
  }

 private:
  struct Entry {
    std::size_t size = 0;
    std::filesystem::file_time_type stamp{};
    std::shared_ptr<const std::string> gzipped;
  };
  std::mutex mutex;
  std::map<std::filesystem::path, Entry> entries;
};

namespace {

std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream body;
  body << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(body).str();
}

void Answer(const std::filesystem::path& root, GzipCache& cache, const httplib::Request& request,
            httplib::Response& response) {
  std::optional<std::filesystem::path> file = SiteFile(root, request.path);
  std::optional<SiteValidators> validators = file ? ValidatorsOf(*file) : std::nullopt;
  bool fresh = validators && StillFresh(*validators, request.get_header_value("If-None-Match"),
                                        request.get_header_value("If-Modified-Since"));
  std::optional<std::string> body = validators && !fresh ? ReadWhole(*file) : std::nullopt;
  if (!fresh && !body) {
    response.status = 404;
    response.set_content("Not found\n", "text/plain");
    return;
  }
  std::string type = SiteContentType(*file);
  // A development server: the browser may keep a file but asks again each time (a bodiless 304
  // while it is unchanged), so a new build shows at once.
  response.set_header("Cache-Control", "no-cache");
  response.set_header("ETag", validators->etag);
  response.set_header("Last-Modified", validators->lastModified);
  if (SiteTypeWantsGzip(type)) response.set_header("Vary", "Accept-Encoding");
  if (fresh) {
    response.status = 304;
    return;
  }
  auto sent = std::make_shared<const std::string>(std::move(*body));
  if (SiteTypeWantsGzip(type)) {
    if (AcceptsGzip(request.get_header_value("Accept-Encoding"))) {
      sent = cache.Get(*file, *sent);
      response.set_header("Content-Encoding", "gzip");
    }
  }
  // A body of known length from a provider: the HTTP library sends it as it is, where a plain body
  // of a text type would be compressed again (brotli at its slowest level, on every request).
  response.set_content_provider(sent->size(), type,
                                [sent](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                  return sink.write(sent->data() + offset, length);
                                });
}

}  // namespace

StaticSite::StaticSite() : cache(std::make_shared<GzipCache>()) {}
StaticSite::~StaticSite() = default;

void StaticSite::AddOptions(CLI::App& app) {
  app.add_option("--site", folder, "folder of files served for every other GET (the browser build: build/web)")
      ->check(CLI::ExistingDirectory);
}

void StaticSite::AddRoutes(httplib::Server& server, const ServerConfig&) {
  if (folder.empty()) return;
  server.Get(R"(/.*)", [root = folder, cache = cache](const httplib::Request& request, httplib::Response& response) {
    Answer(root, *cache, request, response);
  });
}

}  // namespace LocalServices
