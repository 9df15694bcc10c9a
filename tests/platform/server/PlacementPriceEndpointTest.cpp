/*
 * Checks the placement price table from three sides: as the server answers it over HTTP, as the
 * endpoint loads it from a file named on the command line, and as the game's own receiver reads it
 * from a running server. The HTTP tests start their server through one helper, which takes
 * ownership of the modules.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "engine/core/Application.h"
#include "game/ads/prices/MopubReceiver.h"
#include "game/foundation/settings/Settings.h"
#include "platform/server/LocalServer.h"
#include "platform/server/PlacementPriceEndpoint.h"
#include "platform/server/ServerCommandLine.h"
#include "platform/server/ServerModules.h"
#include "tests/support/TestHttpServer.h"

namespace LocalServices {
namespace {

// Uses EXPECT because ASSERT returns without a value and cannot stand in a function that returns
// one; after a failed start the caller still gets the server.
std::unique_ptr<LocalServer> StartServer(std::vector<std::unique_ptr<ServerModule>> modules) {
  ServerConfig config;
  config.port = 0;
  auto server = std::make_unique<LocalServer>(config, std::move(modules));
  EXPECT_TRUE(server->Start());
  return server;
}

TEST(PlacementPriceEndpoint, AnswersATableTheGameAccepts) {
  auto server = StartServer(MakeServerModules());
  httplib::Client client("127.0.0.1", server->Port());
  auto response = client.Get("/api/getPlacementsPrice/com.kestrova.lawnslide/google_play");
  ASSERT_TRUE(response);
  EXPECT_EQ(response->status, 200);
  EXPECT_EQ(response->body, PlacementPriceEndpoint::DefaultTable);
  // CheckTable answers with an empty string when it has nothing against the table.
  EXPECT_EQ(PlacementPriceEndpoint::CheckTable(response->body), "");

  // %20 decodes to a space, which is not accepted in the package name.
  auto refused = client.Get("/api/getPlacementsPrice/com.x%20y/google_play");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 400);
}

TEST(PlacementPriceEndpoint, ServesTheTableOfThePricesFileAfterCheckingIt) {
  Testing::TempDir dir;
  auto write = [&](const char* name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // path is returned.
    std::ofstream(dir.path() / name) << text;
    return (dir.path() / name).string();
  };
  std::string good = write("good.txt", "u1|net|0.35;u2|net|1.2");
  std::string bad = write("bad.txt", "no prices here");

  auto endpoint = std::make_unique<PlacementPriceEndpoint>();
  {
    // The failing parse has an App of its own, since adding the same option twice to one App
    // throws. The endpoint is shared, so the good file must still load after the bad one was
    // refused.
    CLI::App app;
    endpoint->AddOptions(app);
    EXPECT_THROW(app.parse(std::vector<std::string>{bad, "--prices"}), CLI::ValidationError);
  }
  CLI::App app;
  endpoint->AddOptions(app);
  app.parse(std::vector<std::string>{good, "--prices"});  // CLI11 takes them last to first
  EXPECT_EQ(endpoint->Table(), "u1|net|0.35;u2|net|1.2");
}

// The game's receiver against the real server: the table arrives and is cached.
TEST(PlacementPriceEndpoint, TheGamesReceiverLoadsIt) {
  auto server = StartServer(MakeServerModules());
  Testing::TempDir data;
  Testing::TestWorld t;
  // The data folder and the server address are set before the receiver is created, so they hold
  // from its first step.
  Engine::Application::SetDataPath(data.path().string());
  Utilities::Settings::SetOverride("server_url", "http://127.0.0.1:" + std::to_string(server->Port()));
  auto* receiver = Engine::GameObject::Create("Receiver")->AddComponent<Kestrova::MopubReceiver>();
  // The end of loading says nothing about success; the two prices below prove that the table
  // arrived.
  ASSERT_TRUE(Testing::StepNetworkUntil(t, [&] { return !receiver->IsLoadingPrices(); }));
  EXPECT_EQ(receiver->PriceOf("lawnslide-desktop-rewarded|house"), 8.5f);
  EXPECT_EQ(receiver->PriceOf("lawnslide-desktop-interstitial|house"), 2.4f);
}

}  // namespace
}  // namespace LocalServices
