/*
 * Sends requests to a local HTTP server and checks the result, status, error text and body they
 * end with. A request is started by SendWebRequest and finishes while the world is stepped, so the
 * tests step frames until it is done or a limit runs out. An answer with status 404 is a
 * ProtocolError and keeps its body, whereas refused connections, time-outs, aborts and oversized
 * answers are ConnectionErrors. The last two tests do without the fixture: one must end the world
 * early, the other needs an HTTPS server.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "engine/web/WebRequest.h"
#include "engine/web/WebService.h"
#include "tests/support/TestHttpServer.h"

using Engine::WebRequest;
using Engine::WebRequestResult;

namespace {

class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Routes().Get(
        "/ok", [](const httplib::Request&, httplib::Response& r) { r.set_content("1640995200\n", "text/plain"); });
    server.Routes().Get("/missing", [](const httplib::Request&, httplib::Response& r) {
      r.status = 404;
      r.set_content("no such page", "text/plain");
    });
    server.Routes().Get("/moved", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/ok"); });
    server.Routes().Get("/to-file",
                        [](const httplib::Request&, httplib::Response& r) { r.set_redirect("file:///etc/passwd"); });
    // The status reports on the request header: 201 if the content type arrived as JSON, 415 if
    // not. The body goes back unchanged so that the test can compare it.
    server.Routes().Post("/echo", [](const httplib::Request& q, httplib::Response& r) {
      r.status = q.get_header_value("Content-Type") == "application/json" ? 201 : 415;
      r.set_content(q.body, "application/json");
    });
    server.Routes().Get("/flood", [](const httplib::Request&, httplib::Response& r) {
      // set_content sends the length ahead of the body, so here the client can know the size
      // before the data arrives.
      r.set_content(std::string(100000, '7'), "text/plain");
    });
    server.Routes().Get("/flood-chunked", [](const httplib::Request&, httplib::Response& r) {
      // No length announced: the cap has to stop it while it arrives.
      r.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        // The provider never marks the stream as done, so it has no end of its own. One chunk of
        // 4096 bytes is already past the cap of 1000 used in the test.
        std::string chunk(4096, '7');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    server.HangOn("/hang");
    server.Start();
  }

  // Sends a GET and steps frames until it is done. If it does not finish, the failure is recorded
  // with the address and the request is still returned, so the caller's own checks run too.
  std::shared_ptr<WebRequest> Run(const std::string& url, int timeout = 0) {
    auto request = WebRequest::Get(url);
    request->timeout = timeout;
    request->SendWebRequest();
    EXPECT_TRUE(Testing::StepNetworkUntil(t, [&] { return request->IsDone(); })) << url;
    return request;
  }

  // Members are destroyed in reverse order, so the server has to be declared before the world to
  // still be there when the world closes its connections.
  Testing::TestHttpServer server;
  Testing::TestWorld t;  // ends first, closing its connections
};

TEST_F(WebRequestTest, OkAnswerIsASuccessWithItsBody) {
  auto request = Run(server.Url("/ok"));
  EXPECT_EQ(request->result(), WebRequestResult::Success);
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->text(), "1640995200\n");
  EXPECT_EQ(request->error(), "");
}

TEST_F(WebRequestTest, ASecondSendIsIgnoredAndLoggedWithoutTheQuery) {
  auto request = Run(server.Url("/ok?access_key=0f1e2d3c"));
  // Capturing starts after the first request has finished, so the log holds what the second send
  // writes. The warning must name the address but leave out the query, which may carry a key.
  Engine::LogCapture log;
  request->SendWebRequest();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, server.Url("/ok") + " was already sent"));
  EXPECT_FALSE(log.Contains("0f1e2d3c"));
}

TEST_F(WebRequestTest, PostSendsItsBodyWithItsContentType) {
  // The padding brings the body to 11 + 5000 + 2 = 5013 bytes, and spaces inside an array are
  // still valid JSON.
  std::string body = R"({"events":[)" + std::string(5000, ' ') + "]}";  // past curl's 1 KiB "Expect" threshold
  auto request = WebRequest::Post(server.Url("/echo"), body, "application/json");
  request->SendWebRequest();
  ASSERT_TRUE(Testing::StepNetworkUntil(t, [&] { return request->IsDone(); }));
  EXPECT_EQ(request->result(), WebRequestResult::Success);
  EXPECT_EQ(request->responseCode(), 201);
  EXPECT_EQ(request->text(), body);
}

TEST_F(WebRequestTest, RedirectIsFollowedOnlyToWebAddresses) {
  EXPECT_EQ(Run(server.Url("/moved"))->text(), "1640995200\n");
  auto toFile = Run(server.Url("/to-file"));
  EXPECT_EQ(toFile->result(), WebRequestResult::ConnectionError);
  // On Unix systems the password file has a "root:" entry, so finding that text would mean the
  // redirect had been followed to the local file.
  EXPECT_EQ(toFile->text().find("root:"), std::string::npos);
}

TEST_F(WebRequestTest, NotFoundIsAProtocolErrorThatKeepsTheBody) {
  auto request = Run(server.Url("/missing"));
  EXPECT_EQ(request->result(), WebRequestResult::ProtocolError);
  EXPECT_EQ(request->responseCode(), 404);
  EXPECT_EQ(request->error(), "HTTP status 404");
  EXPECT_EQ(request->text(), "no such page");
}

TEST_F(WebRequestTest, RunningOutOfTimeIsAConnectionError) {
  auto request = Run(server.Url("/hang"), 1);
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request->error(), "Request timeout");
  EXPECT_EQ(request->text(), "");
}

TEST_F(WebRequestTest, AnAnswerPastItsCapIsAConnectionErrorWithoutABody) {
  // The same cap must give the same error whether the length is announced or the data simply keeps
  // coming. The part received before the stop is not handed out.
  for (const char* path : {"/flood", "/flood-chunked"}) {
    auto request = WebRequest::Get(server.Url(path));
    request->maxAnswerBytes = 1000;
    request->SendWebRequest();
    ASSERT_TRUE(Testing::StepNetworkUntil(t, [&] { return request->IsDone(); })) << path;
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError) << path;
    EXPECT_EQ(request->error(), "Answer larger than 1000 bytes") << path;
    EXPECT_EQ(request->text(), "") << path;
  }
  auto fits = WebRequest::Get(server.Url("/flood"));
  // The cap is inclusive: an answer of exactly 100000 bytes fits a cap of 100000.
  fits->maxAnswerBytes = 100000;
  fits->SendWebRequest();
  ASSERT_TRUE(Testing::StepNetworkUntil(t, [&] { return fits->IsDone(); }));
  EXPECT_EQ(fits->text().size(), 100000u);
}

TEST_F(WebRequestTest, RefusedConnectionIsAConnectionError) {
  auto request = Run("http://127.0.0.1:" + std::to_string(Testing::UnusedPort()) + "/ok");
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  // No HTTP answer was received, so there is no status to report and the code stays 0.
  EXPECT_EQ(request->responseCode(), 0);
  EXPECT_FALSE(request->error().empty());
}

TEST_F(WebRequestTest, UnknownHostIsAConnectionError) {
  // The ending .invalid is reserved and never names a real host, so the lookup is bound to fail.
  auto request = WebRequest::Get("http://no-such-host.invalid/ok");
  request->timeout = 5;
  request->SendWebRequest();
  // How soon a lookup fails depends on the machine's resolver, so a slow one skips the test
  // instead of failing it.
  if (!Testing::StepNetworkUntil(
          t, [&] { return request->IsDone(); }, 100))
    GTEST_SKIP() << "the resolver did not answer";
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
}

TEST_F(WebRequestTest, MalformedAddressIsAConnectionError) {
  // An empty address, one without a scheme and two with schemes other than HTTP must all complete
  // with an error. Run also checks that none of them stays pending.
  for (const char* url : {"", "not a url", "ftp://127.0.0.1/x", "file:///etc/passwd"}) {
    auto request = Run(url);
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError) << url;
  }
}

// A component whose routine awaits a request, as game code does.
class Fetcher : public Engine::Component {
 public:
  std::string url;
  std::string got = "pending";
  void Begin() { StartRoutine(Fetch()); }

 private:
  // Suspends at co_await and goes on once the request has completed. Every ending replaces
  // "pending", with the body on success or "failed" otherwise, so a waiting test can tell that the
  // routine has resumed.
  Engine::Routine Fetch() {
    auto request = WebRequest::Get(url);
    co_await request->SendWebRequest();
    got = request->result() == WebRequestResult::Success ? request->text() : "failed";
  }
};

TEST_F(WebRequestTest, RoutineResumesOnTheMainThreadAfterCompletion) {
  auto* fetcher = Engine::GameObject::Create("fetcher")->AddComponent<Fetcher>();
  // The address has to be set before Begin, since the routine builds its request from it.
  fetcher->url = server.Url("/ok");
  fetcher->Begin();
  EXPECT_EQ(fetcher->got, "pending");
  EXPECT_TRUE(Testing::StepNetworkUntil(t, [&] { return fetcher->got != "pending"; }));
  EXPECT_EQ(fetcher->got, "1640995200\n");
}

TEST_F(WebRequestTest, CallbacksRunInAFrameAndOnlyOnce) {
  auto request = WebRequest::Get(server.Url("/ok"));
  int calls = 0;
  bool inFrame = false;
  request->OnCompleted([&](WebRequest&) {
    ++calls;
    // Recorded inside the callback, because by the time the test looks the frame is over.
    inFrame = t.world().InFrame();
  });
  request->SendWebRequest();
  request->SendWebRequest();  // a second send is ignored
  ASSERT_TRUE(Testing::StepNetworkUntil(t, [&] { return request->IsDone(); }));
  // Extra frames give a repeated callback the chance to show up in the count.
  t.Step(3);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(inFrame);
  int late = 0;
  request->OnCompleted([&](WebRequest&) { ++late; });  // already done: at once
  EXPECT_EQ(late, 1);
}

TEST_F(WebRequestTest, AbortCompletesAtOnceAsAnError) {
  auto request = WebRequest::Get(server.Url("/hang"));
  request->SendWebRequest();
  // One step lets the request get under way. No step follows Abort, so the checks below hold only
  // if Abort itself completes the request and takes it off the running list.
  t.Step();
  request->Abort();
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request->error(), "Request aborted");
  EXPECT_EQ(t.world().Service<Engine::WebService>().RunningCount(), 0u);
}

TEST(WebServiceTest, EndingTheWorldAbortsRunningRequestsWithoutCallbacks) {
  Testing::TestHttpServer server;
  server.HangOn("/hang");
  server.Start();
  // Held outside the block so that the request outlives its world and can be examined afterwards.
  // The counter is out here too, because the callback refers to it.
  std::shared_ptr<WebRequest> request;
  int calls = 0;
  {
    Testing::TestWorld t;
    request = WebRequest::Get(server.Url("/hang"));
    request->OnCompleted([&](WebRequest&) { ++calls; });
    request->SendWebRequest();
    t.Step();
  }
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(calls, 0);
}

// A self-signed certificate for 127.0.0.1, made in memory.
struct SelfSigned {
  EVP_PKEY* key = EVP_RSA_gen(2048);
  X509* cert = X509_new();
  SelfSigned() {
    // X.509 versions are stored counting from zero, so 2 means version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from now on for 3600 seconds, one hour, so the dates give no reason to reject it.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    // This points into the certificate itself: the entry added below changes it in place, and the
    // name must not be freed separately.
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Using the subject as the issuer is what makes it self-signed. Signing comes last because the
    // signature covers the fields set before it.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
  }
  ~SelfSigned() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
};

TEST(WebServiceTest, HttpsRejectsACertificateNobodyVouchesFor) {
  // Declared before the server, so the key and certificate are freed only after the server that
  // uses them is gone.
  SelfSigned identity;
  Testing::TestWorld t;
  Testing::TestHttpServer server(std::make_unique<httplib::SSLServer>(identity.cert, identity.key), "https");
  server.Routes().Get("/ok",
                      [](const httplib::Request&, httplib::Response& r) { r.set_content("secret", "text/plain"); });
  server.Start();
  auto request = WebRequest::Get(server.Url("/ok"));
  request->SendWebRequest();
  ASSERT_TRUE(Testing::StepNetworkUntil(t, [&] { return request->IsDone(); }));
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  // Looking for the word "certificate" tells this refusal apart from other connection errors, such
  // as a server that cannot be reached.
  EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
  EXPECT_EQ(request->text(), "");
}

}  // namespace
