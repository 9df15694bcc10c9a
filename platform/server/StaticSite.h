#pragma once
// GET of any other path: the files of a folder (--site, e.g. the browser build's build/web), so
// the game's page and the endpoints it asks come from one origin. Paths are kept inside the
// folder (SitePath.h); a file goes gzipped to a client that accepts it, each compressed once while
// it stays the same. Without --site it answers nothing.
#include <filesystem>
#include <memory>

#include "platform/server/ServerModule.h"

namespace LocalServices {

class GzipCache;

class StaticSite final : public ServerModule {
 public:
  StaticSite();
  ~StaticSite() override;
  std::string Name() const override { return "site"; }
  void AddOptions(CLI::App& app) override;
  void AddRoutes(httplib::Server& server, const ServerConfig& config) override;

  std::filesystem::path folder;  // empty: no site

 private:
  std::shared_ptr<GzipCache> cache;
};

}  // namespace LocalServices
