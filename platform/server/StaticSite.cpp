#include "platform/server/StaticSite.h"

#include <fcntl.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include "platform/server/Gzip.h"
#include "platform/server/SitePath.h"
#include "platform/server/SiteValidators.h"

namespace LocalServices {

namespace {

// Larger files (far past the game's own, about 2.5 MB at most) go plain, a piece at a time from
// the disk, so that no file is ever whole in memory: httplib would compress a streamed body of a
// text type itself, with brotli at its slowest where the browser offers it.
constexpr std::size_t kGzippedLimit = std::size_t{16} << 20;
constexpr std::size_t kPiece = 64 * 1024;

// One open file, shared by the pieces of one answer.
struct OpenFile {
  explicit OpenFile(const std::filesystem::path& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
      size = static_cast<std::size_t>(info.st_size);
    else if (fd >= 0) {
      ::close(fd);
      fd = -1;
    }
  }
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  // Up to `length` bytes from `offset`; empty at the end or on an error.
  std::string Read(std::size_t offset, std::size_t length) const {
    std::string piece(std::min(length, kPiece), '\0');
    ssize_t got = ::pread(fd, piece.data(), piece.size(), static_cast<off_t>(offset));
    piece.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return piece;
  }
  int fd = -1;
  std::size_t size = 0;
};

void SendFile(const std::shared_ptr<OpenFile>& file, const std::string& type, httplib::Response& response) {
  response.set_content_provider(file->size, type,
                                [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                  std::string piece = file->Read(offset, length);
                                  return !piece.empty() && sink.write(piece.data(), piece.size());
                                });
}

}  // namespace

// Compressed bodies of the smaller files, kept while their file stays the same (size and
// modification time); the file is read only to compress it. Compressing runs outside the lock,
// so one file never holds up another.
class GzipCache {
 public:
  std::shared_ptr<const std::string> Get(const std::filesystem::path& path, const OpenFile& file) {
    std::error_code error;
    auto stamp = std::filesystem::last_write_time(path, error);
    {
      std::lock_guard lock(mutex);
      Entry& entry = entries[path];
      if (entry.gzipped && entry.size == file.size && entry.stamp == stamp) return entry.gzipped;
    }
    std::string body;
    for (std::string piece; body.size() < file.size && !(piece = file.Read(body.size(), file.size)).empty();)
      body += piece;
    auto gzipped = std::make_shared<const std::string>(Gzip(body));
    std::lock_guard lock(mutex);
    entries[path] = {file.size, stamp, gzipped};
    return gzipped;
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

void Answer(const std::filesystem::path& root, GzipCache& cache, const httplib::Request& request,
            httplib::Response& response) {
  std::optional<std::filesystem::path> path = SiteFile(root, request.path);
  std::optional<SiteValidators> validators = path ? ValidatorsOf(*path) : std::nullopt;
  bool fresh = validators && StillFresh(*validators, request.get_header_value("If-None-Match"),
                                        request.get_header_value("If-Modified-Since"));
  auto file = validators && !fresh ? std::make_shared<OpenFile>(*path) : nullptr;
  if (!fresh && (!file || file->fd < 0)) {
    response.status = 404;
    response.set_content("Not found\n", "text/plain");
    return;
  }
  std::string type = SiteContentType(*path);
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
  // A body of known length from a provider: the HTTP library sends it as it is, where a plain body
  // of a text type would be compressed again (brotli at its slowest level, on every request).
  if (!SiteTypeWantsGzip(type) || file->size > kGzippedLimit ||
      !AcceptsGzip(request.get_header_value("Accept-Encoding")))
    return SendFile(file, type, response);
  response.set_header("Content-Encoding", "gzip");
  auto sent = cache.Get(*path, *file);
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
