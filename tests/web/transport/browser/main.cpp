// The browser's replacements for threads and libcurl, in a page of their own. Web requests run
// through the engine's WebRequest against the test's server (tests/web/transport/server.js); the
// ad network's jobs run on the main loop; an ungranted notification stays inert. What came of each
// lands in window.lawnslideTransport for tests/web/transport.test.js.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/web/PageOrigin.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebService.h"
#include "platform/mediation/NetworkThread.h"
#include "platform/native/NotificationManagerStandIn.h"
#include "platform/native/WebLinks.h"

// clang-format off
EM_JS(void, lawnslide_publish_transport, (const char* answer), {
  window.lawnslideTransport = JSON.parse(UTF8ToString(answer));
});
EM_JS(void, lawnslide_publish_link, (int opened), { window.lawnslideLinkOpened = opened !== 0; });
// clang-format on

namespace {

using Engine::WebRequest;
using Engine::WebRequestResult;
using nlohmann::json;

const char* ResultName(WebRequestResult result) {
  switch (result) {
    case WebRequestResult::InProgress:
      return "InProgress";
    case WebRequestResult::Success:
      return "Success";
    case WebRequestResult::ConnectionError:
      return "ConnectionError";
    case WebRequestResult::ProtocolError:
      return "ProtocolError";
  }
  return "?";
}

// One request and what its completion callback saw. calledInFrame starts true and stays so when no
// callback comes, so it means something only together with calls.
struct Case {
  std::string name;
  std::shared_ptr<WebRequest> request;
  int calls = 0;
  bool calledInFrame = true;
};

struct Run {
  Engine::ManualClock clock;
  std::unique_ptr<Engine::World> world;
  std::vector<std::unique_ptr<Case>> cases;
  bool inFrame = false;
  int frames = 0;
  std::shared_ptr<WebRequest> endedWithWorld;
  int endedCalls = 0;
  std::unique_ptr<Platform::Mediation::NetworkThread> network;
  std::vector<std::string> jobs;
  // Set once, straight after both posts: true means that a job ran inside Post instead of later.
  bool jobRanInPost = false;
  bool jobsOnMainThread = true;
  json found;
};

// The main loop goes on calling Frame after main has returned, so the state lives in a function
// static and not on main's stack.
Run& State() {
  static Run run;
  return run;
}

Case& Add(const std::string& name, std::shared_ptr<WebRequest> request, int timeout = 0,
          std::size_t cap = WebRequest::DefaultMaxAnswerBytes) {
  Run& run = State();
  // The callback below keeps a reference to this Case. Holding each one by unique_ptr keeps that
  // reference valid when the vector grows and moves its elements.
  auto& added = *run.cases.emplace_back(std::make_unique<Case>(Case{name, std::move(request)}));
  // Timeout, cap and callback are all in place before SendWebRequest, so they apply from the start
  // of the request.
  added.request->timeout = timeout;
  added.request->maxAnswerBytes = cap;
  added.request->OnCompleted([&added, &run](WebRequest&) {
    ++added.calls;
    // Once false, this stays false: a single callback outside the world's Frame marks the whole
    // case.
    added.calledInFrame = added.calledInFrame && run.inFrame;
  });
  added.request->SendWebRequest();
  return added;
}

void StartRequests(const std::string& origin) {
  Add("ok", WebRequest::Get(origin + "/ok"));
  // /big is fetched twice, here with a cap of 1000 bytes and below with 100000, so the cap is what
  // differs between the two results.
  Add("capAnnounced", WebRequest::Get(origin + "/big"), 0, 1000);
  Add("capStreamed", WebRequest::Get(origin + "/chunked"), 0, 1000);
  Add("fits", WebRequest::Get(origin + "/big"), 0, 100000);
  Add("post", WebRequest::Post(origin + "/echo", R"({"a":1})", "application/json"));
  Add("timeout", WebRequest::Get(origin + "/hang"), 1);
  Add("notWeb", WebRequest::Get("ftp://127.0.0.1/x"));
  // This has to stay the last case added, because Frame aborts whatever cases.back() holds.
  Add("abort", WebRequest::Get(origin + "/hang"));
}

// A world that ends while its request hangs: the request completes at once, without callbacks,
// and the fetch it started must not reach anything of that world afterwards.
void EndAWorldDuringARequest(const std::string& origin) {
  Run& run = State();
  Engine::ManualClock clock;
  {
    // The inner scope destroys this world while its request is still under way. The shared pointer
    // in Run keeps the request itself alive, so Publish can read its state long afterwards, and a
    // late callback would still be counted in endedCalls.
    Engine::World inner(clock);
    run.endedWithWorld = WebRequest::Get(origin + "/hang");
    run.endedWithWorld->OnCompleted([&run](WebRequest&) { ++run.endedCalls; });
    run.endedWithWorld->SendWebRequest();
    inner.Frame();
  }
}

void PostNetworkJobs() {
  Run& run = State();
  run.network = std::make_unique<Platform::Mediation::NetworkThread>();
  auto main = std::this_thread::get_id();
  for (std::string name : {"first", "second"}) {
    // The name is captured by copy, since the loop variable is gone by the time a job runs later.
    run.network->Post([&run, name, main] {
      run.jobs.push_back(name);
      run.jobsOnMainThread = run.jobsOnMainThread && std::this_thread::get_id() == main;
      // Posting from within a running job adds a third entry; its place in the published order
      // shows when such a job ran relative to "second".
      if (name == "first") run.network->Post([&run] { run.jobs.push_back("posted by first"); });
    });
  }
  run.jobRanInPost = !run.jobs.empty();
}

// True once each request in cases is done and all three jobs have run: "first", "second" and
// "posted by first". Until then nothing is published, so a request that never completes leaves the
// page without an answer.
bool Finished() {
  Run& run = State();
  for (auto& c : run.cases)
    if (!c->request->IsDone()) return false;
  return run.jobs.size() == 3;
}

void Publish() {
  Run& run = State();
  json cases = json::object();
  for (auto& c : run.cases) {
    const WebRequest& r = *c->request;
    // The text is cut to its first 40 bytes to keep the answer small, while size still gives the
    // full length.
    cases[c->name] = {{"result", ResultName(r.result())}, {"code", r.responseCode()}, {"size", r.text().size()},
                      {"text", r.text().substr(0, 40)},   {"error", r.error()},       {"calls", c->calls},
                      {"calledInFrame", c->calledInFrame}};
  }
  run.found["requests"] = cases;
  run.found["worldEnd"] = {
      {"done", run.endedWithWorld->IsDone()}, {"error", run.endedWithWorld->error()}, {"calls", run.endedCalls}};
  run.found["jobs"] = {{"order", run.jobs}, {"ranInPost", run.jobRanInPost}, {"onMainThread", run.jobsOnMainThread}};
  run.found["frames"] = run.frames;
  lawnslide_publish_transport(run.found.dump().c_str());
}

void Frame() {
  Run& run = State();
  // The flag covers only the world's own Frame. The Abort below runs after it is cleared, so a
  // callback made directly from Abort would be recorded as outside the frame.
  run.inFrame = true;
  // The clock moves by a fixed sixtieth of a second per call, whatever the real time between
  // calls: 60 frames add one second.
  run.clock.Advance(1.0 / 60.0);
  run.world->Frame();
  run.inFrame = false;
  // The counter equals 3 just once, so the abort happens a single time, after the request has been
  // through three frames.
  if (++run.frames == 3) run.cases.back()->request->Abort();
  if (Finished()) {
    Publish();
    // Cancelling right after publishing keeps the answer from being published again on the next
    // frame.
    emscripten_cancel_main_loop();
  }
}

}  // namespace

// The page's button: a link opened within the player's tap.
extern "C" EMSCRIPTEN_KEEPALIVE void lawnslide_transport_open_link() {
  lawnslide_publish_link(Platform::OpenWebLink(Engine::Web::PageOrigin() + "/ok") ? 1 : 0);
}

int main() {
  Run& run = State();
  Engine::Log::SetConsoleEnabled(false);  // the refused link warns; the page's console stays clean
  std::string origin = Engine::Web::PageOrigin();
  run.found["origin"] = origin;
  run.found["refusedLinkOpened"] = Platform::OpenWebLink("file:///etc/passwd");
  run.found["notificationShown"] = Platform::Native::ShowDesktopNotification({7, 0, "Your lawn", "has grown"});
  run.world = std::make_unique<Engine::World>(run.clock);
  EndAWorldDuringARequest(origin);
  StartRequests(origin);
  PostNetworkJobs();
  // A rate of 0 lets the browser's animation frames set the pace, and the last 0 makes this call
  // return at once, so main ends while Frame keeps being called.
  emscripten_set_main_loop(&Frame, 0, 0);
  return 0;
}
