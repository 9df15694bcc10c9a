/*
 * Runs WWWLoader against a local HTTP server and checks what reaches its callbacks, then how a
 * float time limit becomes whole seconds. The fixture sets up two routes before starting the
 * server. LoadAll issues its requests together and steps the world until the callbacks have run,
 * so a test can read each outcome by the index of its link.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/foundation/web/WWWLoader.h"
#include "tests/support/TestHttpServer.h"

namespace Game::Scripts::Tools::WWWLoaderTool {
namespace {

class WWWLoaderTest : public ::testing::Test {
 protected:
  WWWLoaderTest() {
    server.Routes().Get("/ok",
                        [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "text/plain"); });
    server.Routes().Get("/missing", [](const httplib::Request&, httplib::Response& r) {
      r.status = 404;
      r.set_content("not here, but a body", "text/plain");
    });
    server.Start();
  }
  std::vector<WWWLoaderResult> LoadAll(const std::vector<std::string>& links) {
    // Sized up front so that each callback writes to its own slot, whatever order the answers
    // arrive in.
    std::vector<WWWLoaderResult> results(links.size());
    int done = 0;
    for (std::size_t i = 0; i < links.size(); ++i)
      WWWLoader::Load(links[i], 20, [&results, &done, i](WWWLoaderResult r) {
        results[i] = std::move(r);
        ++done;
      });
    EXPECT_TRUE(Testing::StepNetworkUntil(world, [&] { return done == static_cast<int>(links.size()); }));
    return results;
  }

  Testing::TestWorld world;
  Testing::TestHttpServer server;
};

TEST_F(WWWLoaderTest, EachLoadGetsItsOwnOutcomeAndOnlyA2xxAnswerSucceeds) {
  auto results = LoadAll(
      {server.Url("/ok"), server.Url("/missing"), "http://127.0.0.1:" + std::to_string(Testing::UnusedPort()) + "/ok"});
  EXPECT_EQ(results[0].Status, WWWLoaderResultStatus::Success);
  EXPECT_EQ(results[0].Result, "hello");
  EXPECT_EQ(results[1].Status, WWWLoaderResultStatus::Fail);
  EXPECT_EQ(results[1].Result, "");  // the 404's body is not passed on
  EXPECT_EQ(results[2].Status, WWWLoaderResultStatus::Fail);
  EXPECT_EQ(results[2].Result, "");
}

TEST_F(WWWLoaderTest, OneLongLivedLoaderObjectServesEveryLoad) {
  LoadAll({server.Url("/ok")});
  LoadAll({server.Url("/ok")});
  auto* object = world.world().Find("WWWLoader");
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(object->SurvivesSceneLoads());
  // Two rounds of loading still leave one component, so the loader is reused and not created per
  // request.
  EXPECT_EQ(world.world().FindObjectsOfType<WWWLoader>().size(), 1u);
}

// Fractions are cut, not rounded: 1.9 gives 1, and 0.5 gives 0, which means no limit. A negative,
// NaN or huge value gives 0 too.
TEST(WWWLoaderTimeLimit, WholeSecondsWithZeroForNoLimit) {
  EXPECT_EQ(WWWLoader::TimeLimitSeconds(0.5f), 0);
  EXPECT_EQ(WWWLoader::TimeLimitSeconds(1.9f), 1);
  EXPECT_EQ(WWWLoader::TimeLimitSeconds(20.0f), 20);
  EXPECT_EQ(WWWLoader::TimeLimitSeconds(-3.0f), 0);
  EXPECT_EQ(WWWLoader::TimeLimitSeconds(std::nanf("")), 0);
  EXPECT_EQ(WWWLoader::TimeLimitSeconds(1e30f), 0);
}

}  // namespace
}  // namespace Game::Scripts::Tools::WWWLoaderTool
