#pragma once
// GET /api/getPlacementsPrice/{app}/{platform}: the placement price table as the game reads it,
// "ad unit|network|price;…" (prices in dollars per thousand impressions). By default it prices the
// desktop build's own ad units on the mediation stand-in's house network; --prices FILE serves
// that file's table instead (checked at start-up). Path segments other than letters, digits and
// ". _ -" are refused with 400.
#include <string>

#include "platform/server/ServerModule.h"

namespace LocalServices {

class PlacementPriceEndpoint final : public ServerModule {
 public:
  static constexpr const char* DefaultTable =
      "lawnslide-desktop-interstitial|house|2.40;lawnslide-desktop-rewarded|house|8.50";

  std::string Name() const override { return "placement prices"; }
  void AddOptions(CLI::App& app) override;
  void AddRoutes(httplib::Server& server, const ServerConfig& config) override;

  // "" when text is a table the game accepts; otherwise why not.
  static std::string CheckTable(const std::string& text);
  static bool IsPlainSegment(const std::string& segment);

  const std::string& Table() const { return table; }

 private:
  std::string table = DefaultTable;
};

}  // namespace LocalServices
