// A name lookup that never answers must not reach the frame: libcurl's threaded resolver is
// joined when a transfer ends during its lookup, so whatever ends it has to be off the main thread.
#include <gtest/gtest.h>

#include "engine/web/WebRequest.h"
#include "engine/web/WebService.h"
#include "tests/support/SlowResolver.h"
#include "tests/support/TestHttpServer.h"

using Engine::WebRequest;
using Engine::WebRequestResult;

namespace {

std::string SlowUrl(const char* path = "/timestamp.php") {
  return std::string("http://") + Testing::SlowResolver::Host + path;
}

// A request whose lookup is hanging right now. Frames go on while it waits, as in the game: a
// hand-over the main thread could not make at once is made by a later frame.
std::shared_ptr<WebRequest> Hanging(Testing::TestWorld& t, Testing::SlowResolver& resolver, int nth = 1,
                                    const char* path = "/timestamp.php") {
  auto request = WebRequest::Get(SlowUrl(path));
  request->timeout = 30;
  request->SendWebRequest();
  bool begun = false;
  for (int frame = 0; frame < 500 && !begun; ++frame) {
    t.Step();
    begun = resolver.WaitForLookups(nth, std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(begun);
  return request;
}

TEST(WebRequestNeverBlocks, AbortDuringAHungLookupReturnsAtOnce) {
  Testing::SlowResolver resolver;
  Testing::TestWorld t;
  auto request = Hanging(t, resolver);
  request->Abort();
  EXPECT_EQ(resolver.Waiting(), 1);  // Abort did not wait for the lookup to give up
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->error(), "Request aborted");
  t.Step(3);
  EXPECT_EQ(resolver.Waiting(), 1);
  EXPECT_EQ(t.world().Service<Engine::WebService>().RunningCount(), 0u);
}

TEST(WebRequestNeverBlocks, EndingTheWorldDuringAHungLookupReturnsAtOnce) {
  Testing::SlowResolver resolver;
  std::shared_ptr<WebRequest> request;
  int calls = 0;
  {
    Testing::TestWorld t;
    request = Hanging(t, resolver);
    request->OnCompleted([&](WebRequest&) { ++calls; });
  }
  EXPECT_EQ(resolver.Waiting(), 1);
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(calls, 0);
}

TEST(WebRequestNeverBlocks, OtherRequestsCompleteWhileALookupHangs) {
  Testing::SlowResolver resolver;
  Testing::TestHttpServer server;
  server.Routes().Get("/ok", [](const httplib::Request&, httplib::Response& r) { r.set_content("1", "text/plain"); });
  server.Start();
  Testing::TestWorld t;
  auto first = Hanging(t, resolver);
  first->Abort();
  auto second = Hanging(t, resolver, 2, "/other");
  auto ok = WebRequest::Get(server.Url("/ok"));
  ok->SendWebRequest();
  ASSERT_TRUE(Testing::StepNetworkUntil(t, [&] { return ok->IsDone(); }));
  EXPECT_EQ(ok->result(), WebRequestResult::Success);
  EXPECT_FALSE(second->IsDone());

  resolver.Release();  // the lookup fails: an unknown host, reported in a later frame
  ASSERT_TRUE(Testing::StepNetworkUntil(t, [&] { return second->IsDone(); }));
  EXPECT_EQ(second->result(), WebRequestResult::ConnectionError);
  EXPECT_NE(second->error(), "Request aborted");
}

// A world that ends during a hung lookup leaves its worker behind, busy until the lookup is over
// (tests run world after world in one process): the next world's requests do not wait for it.
TEST(WebRequestNeverBlocks, TheNextWorldIsServedWhileAnEndedWorldsLookupHangs) {
  Testing::SlowResolver resolver;
  Testing::TestHttpServer server;
  server.Routes().Get("/ok", [](const httplib::Request&, httplib::Response& r) { r.set_content("1", "text/plain"); });
  server.Start();
  {
    Testing::TestWorld ended;
    Hanging(ended, resolver);
  }
  Testing::TestWorld t;
  auto ok = WebRequest::Get(server.Url("/ok"));
  ok->SendWebRequest();
  ASSERT_TRUE(Testing::StepNetworkUntil(t, [&] { return ok->IsDone(); }));
  EXPECT_EQ(ok->result(), WebRequestResult::Success) << ok->error();
  EXPECT_EQ(resolver.Waiting(), 1);  // served beside the hung lookup, not after it
}

// A request right after another to the same host (the analytics upload at quit) asks no name
// server again: a lost answer would hold its lookup up for seconds.
TEST(WebRequestNeverBlocks, ANameLookedUpIsRememberedForTheNextRequests) {
  Testing::SlowResolver resolver;
  Testing::TestHttpServer server;
  server.Routes().Get("/ok", [](const httplib::Request&, httplib::Response& r) { r.set_content("1", "text/plain"); });
  server.Start();
  Testing::TestWorld t;
  std::string url =
      std::string("http://") + Testing::SlowResolver::LoopbackHost + ":" + std::to_string(server.Port()) + "/ok";
  int before = Testing::SlowResolver::LoopbackLookups();
  for (int i = 0; i < 3; ++i) {
    auto request = WebRequest::Get(url);
    request->SendWebRequest();
    ASSERT_TRUE(Testing::StepNetworkUntil(t, [&] { return request->IsDone(); }));
    EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
  }
  EXPECT_EQ(Testing::SlowResolver::LoopbackLookups() - before, 1);
}

}  // namespace
