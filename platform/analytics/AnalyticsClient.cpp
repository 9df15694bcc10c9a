/*
 * Gathers analytics events in a queue and posts them to the server in batches, one upload at a
 * time. Logging calls only enqueue; the hook run after each frame decides when a batch is due and
 * starts it. Events stay queued while their upload runs, and the judged answer decides whether
 * they are removed, resent in smaller batches or kept for a later try. Before quitting, a
 * time-limited loop takes over the part of the frame hook.
 */
#include "platform/analytics/AnalyticsClient.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <random>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/SystemInfo.h"
#include "engine/web/WebService.h"
#include "game/foundation/settings/Settings.h"
#include "game/foundation/web/AnswerLimit.h"
#include "platform/analytics/AnalyticsClientSettings.h"
#include "platform/analytics/UploadAnswer.h"

namespace Platform::Analytics {
namespace A = Kestrova::Analytics;

namespace {

// Wall-clock time since 1970, for the event's own timestamp; waits inside the client are measured
// with Now() instead.
std::int64_t NowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// 128 random bits as 32 hex digits: unique per event, so retries can be recognised.
std::string NewInsertId() {
  static std::random_device device;
  // The seed mixes the steady clock into the device's draws, since a random_device may be
  // deterministic on some platforms.
  static std::mt19937_64 generator(
      (static_cast<std::uint64_t>(device()) << 32) ^ device() ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return fmt::format("{:016x}{:016x}", generator(), generator());
}

// The test comes before the cast because a negative setting would turn into a huge unsigned size:
// -1 yields the fallback, not the largest size_t.
std::size_t Positive(std::int64_t value, std::size_t fallback) {
  return value > 0 ? static_cast<std::size_t>(value) : fallback;
}

}  // namespace

// Turns settings into usable limits: counts and the timeout must be positive, and the flush delay
// cannot be negative. Without a data path the queue file keeps its default value.
AnalyticsClientDef AnalyticsClientDef::FromSettings(Engine::World& world) {
  Utilities::SettingsStore& settings = world.Service<Utilities::SettingsStore>();
  AnalyticsClientDef def;
  if (!world.App().dataPath.empty())
    def.queueFile = std::filesystem::path(world.App().dataPath) / "analytics-queue.json";
  def.queueLimit = Positive(settings.GetInt(A::AnalyticsQueueLimitSetting, A::DefaultAnalyticsQueueLimit), 1000);
  def.batchSize = Positive(settings.GetInt(A::AnalyticsBatchSizeSetting, A::DefaultAnalyticsBatchSize), 10);
  def.flushSeconds =
      std::max(0.0, settings.GetDouble(A::AnalyticsFlushSecondsSetting, A::DefaultAnalyticsFlushSeconds));
  def.timeoutSeconds =
      static_cast<int>(Positive(settings.GetInt(A::AnalyticsTimeoutSetting, A::DefaultAnalyticsTimeout), 10));
  def.maxAnswerBytes =
      Game::Scripts::Tools::AnswerLimit(settings, A::AnalyticsMaxAnswerBytesSetting, A::DefaultAnalyticsMaxAnswerBytes);
  // The floor keeps the first retry pause above zero. The longest pause is then raised to at least
  // the first, so settings of 5 and 2 give 5 and 5.
  def.retryFirst = std::max(0.01, settings.GetDouble(A::AnalyticsRetryFirstSetting, A::DefaultAnalyticsRetryFirst));
  def.retryLongest =
      std::max(def.retryFirst, settings.GetDouble(A::AnalyticsRetryLongestSetting, A::DefaultAnalyticsRetryLongest));
  def.deviceId = Engine::SystemInfo::deviceUniqueIdentifier();
  def.appVersion = world.App().version;
  return def;
}

AnalyticsClient::AnalyticsClient(Engine::World& world)
    : AnalyticsClient(world, AnalyticsClientDef::FromSettings(world)) {}

AnalyticsClient::AnalyticsClient(Engine::World& owner, AnalyticsClientDef definition)
    : world(owner),
      def(std::move(definition)),
      queue(def.queueFile, def.queueLimit),
      retry(def.retryFirst, def.retryLongest),
      batchLimit(std::max<std::size_t>(def.batchSize, 1)) {
  world.Service<Engine::WebService>();  // made first, so it outlives this client
  // The hook captures this, so the destructor has to remove it before the client goes away.
  hook = world.AddPhaseHook(Engine::FramePhase::AfterFrame, [this] { Pump(); });
  if (!queue.Empty()) Engine::Log::Info("Analytics: {} unsent event(s) from an earlier run", queue.Size());
}

AnalyticsClient::~AnalyticsClient() {
  world.RemovePhaseHook(Engine::FramePhase::AfterFrame, hook);
  A::AmplitudeService::Uninstall(world, this);
  // A running upload is ended by the world's web service; its answer no longer finds us (alive).
}

// Seconds since the world's start; dueAt and pausedUntil are on this scale and must not be
// compared with wall-clock values.
double AnalyticsClient::Now() const { return world.Clock().Now() - world.GetTime().startClock; }

std::string AnalyticsClient::UploadUrl() const {
  return world.Service<Utilities::SettingsStore>().GetString(A::AnalyticsUrlSetting, A::DefaultAnalyticsUrl);
}

// A key in the settings wins over the one passed in.
void AnalyticsClient::Initialize(const std::string& key) {
  std::string configured = world.Service<Utilities::SettingsStore>().GetString(A::AnalyticsApiKeySetting, "");
  apiKey = configured.empty() ? key : configured;
}

// The upload pointer is emptied before Abort, so if aborting runs the completion handler, OnAnswer
// finds no match and leaves the queue and retry state alone. Opting back in restores nothing that
// was discarded.
void AnalyticsClient::SetOptOut(bool optOut) {
  optedOut = optOut;
  if (!optOut) return;
  // Nothing of what was gathered may leave the machine now, not even the batch in flight.
  if (auto running = std::move(upload)) running->Abort();
  uploadIds.clear();
  if (!queue.Empty() && logging) Engine::Log::Info("Analytics: opted out, {} unsent event(s) discarded", queue.Size());
  queue.Clear();
}

// The insert_id made here also identifies the event locally: StartUpload records it and OnAnswer
// removes events by it.
EventQueue::Event AnalyticsClient::NewEvent(const std::string& eventType) const {
  return {{"event_type", eventType},    {"device_id", def.deviceId}, {"time", NowMilliseconds()},
          {"insert_id", NewInsertId()}, {"platform", "Linux"},       {"app_version", def.appVersion}};
}

void AnalyticsClient::Enqueue(EventQueue::Event event) {
  if (optedOut) return;
  // Only the first event of an empty queue sets the due time, so a steady stream cannot keep
  // postponing the upload. With a delay of 30 s, events at 100 and 120 are both due at 130.
  if (queue.Empty()) dueAt = Now() + def.flushSeconds;
  queue.Push(std::move(event));
}

void AnalyticsClient::LogEvent(const std::string& eventType) { Enqueue(NewEvent(eventType)); }

void AnalyticsClient::LogEvent(const std::string& eventType, const Map& eventProperties) {
  EventQueue::Event event = NewEvent(eventType);
  if (!eventProperties.empty()) event["event_properties"] = eventProperties;
  Enqueue(std::move(event));
}

// Stores the total beside the unit price: 3 items at 2.5 give a revenue of 7.5.
void AnalyticsClient::LogRevenue(const std::string& productId, int quantity, double price) {
  EventQueue::Event event = NewEvent("revenue_amount");
  event["productId"] = productId;
  event["quantity"] = quantity;
  event["price"] = price;
  event["revenue"] = price * quantity;
  Enqueue(std::move(event));
}

void AnalyticsClient::SetUserProperties(const Map& userProperties) {
  if (userProperties.empty()) return;
  EventQueue::Event event = NewEvent("$identify");
  // The properties travel as an ordinary queued event, so they keep their place among the other
  // events.
  event["user_properties"] = {{"$set", userProperties}};
  Enqueue(std::move(event));
}

// A host under ".invalid" can never answer (the name is reserved for that): it stands for "no
// server set", so it is not asked at all.
bool AnalyticsClient::ServerUnset() {
  std::string url = UploadUrl();
  std::size_t start = url.find("://");
  start = start == std::string::npos ? 0 : start + 3;
  std::size_t end = url.find_first_of("/?#", start);
  std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (std::size_t at = host.rfind('@'); at != std::string::npos) host.erase(0, at + 1);
  // A bracketed IPv6 host is left whole, because its colons belong to the address.
  if (std::size_t colon = host.rfind(':'); colon != std::string::npos && host.find(']') == std::string::npos)
    host.erase(colon);
  while (!host.empty() && host.back() == '.') host.pop_back();
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // ".invalid" has 8 characters, so the suffix counts only with a name in front of it.
  bool unset = host == "invalid" || (host.size() > 8 && host.ends_with(".invalid"));
  // The check can run every frame, so the notice is given once per client.
  if (unset && !toldUnset && logging) {
    Engine::Log::Info("Analytics: no analytics server is set ({}); events stay queued", host);
    toldUnset = true;
  }
  return unset;
}

void AnalyticsClient::Pump() {
  // The cheap tests come first; ServerUnset takes the URL apart and is reached only when there is
  // something to send.
  if (!CanSend() || upload || queue.Empty() || ServerUnset()) return;
  double now = Now();
  if (now < pausedUntil) return;
  // A full batch goes at once, a smaller one waits for dueAt. With a limit of 10, ten events leave
  // now and three wait.
  if (queue.Size() < batchLimit && now < dueAt) return;
  StartUpload();
}

// Callers must have checked that no upload is running and that the queue is not empty, because
// upload and uploadIds are overwritten here.
void AnalyticsClient::StartUpload() {
  std::size_t count = std::min(batchLimit, queue.Size());
  nlohmann::ordered_json body = {{"api_key", apiKey}, {"events", nlohmann::ordered_json::array()}};
  uploadIds.clear();
  for (std::size_t i = 0; i < count; ++i) {
    const EventQueue::Event& event = queue.Events()[i];
    body["events"].push_back(event);
    // Ids are kept in the order of the events sent, since a rejection names events by their index
    // in the batch.
    uploadIds.push_back(event["insert_id"].get<std::string>());
  }
  upload = Engine::WebRequest::Post(UploadUrl(), body.dump(), "application/json");
  upload->timeout = def.timeoutSeconds;
  upload->maxAnswerBytes = def.maxAnswerBytes;
  // The handler can outlive the client, so it holds only a weak token and touches this while the
  // token can still be locked.
  std::weak_ptr<char> token = alive;
  upload->OnCompleted([this, token](Engine::WebRequest& request) {
    if (token.lock()) OnAnswer(request);
  });
  upload->SendWebRequest();
}

void AnalyticsClient::OnAnswer(const Engine::WebRequest& request) {
  if (upload.get() != &request) return;  // an upload ended by opting out
  // Emptying upload lets the next one start, while done keeps the request alive until this method
  // returns.
  std::shared_ptr<Engine::WebRequest> done = std::move(upload);
  std::vector<std::string> batch = std::move(uploadIds);
  uploadIds.clear();
  UploadAnswer answer = UploadAnswer::Judge(request.result(), request.responseCode(), request.text(), request.error(),
                                            batch.size(), apiKey);
  switch (answer.kind) {
    case UploadAnswer::Kind::Accepted:
      // Removal goes by id rather than by position, so events queued during the upload are
      // untouched.
      queue.Remove(std::set<std::string>(batch.begin(), batch.end()));
      retry.Reset();
      if (failures > 0) Engine::Log::Warning("Analytics uploads work again ({} event(s) sent)", batch.size());
      failures = 0;
      // Undoes earlier splitting step by step: after a cut to 2, successes raise the limit to 4, 8
      // and then the configured 10.
      batchLimit = std::min(std::max<std::size_t>(def.batchSize, 1), batchLimit * 2);
      if (logging) Engine::Log::Info("Analytics: {} event(s) sent", batch.size());
      return;
    case UploadAnswer::Kind::Rejected: {
      std::set<std::string> rejected;
      for (std::size_t index : answer.rejected) rejected.insert(batch[index]);
      Engine::Log::Warning("Analytics server rejected {} of {} event(s) ({}); they are dropped, the rest resent",
                           rejected.size(), batch.size(), answer.reason);
      // Only the named events go. No pause is set, so the others can leave with the next upload.
      queue.Remove(rejected);
      return;
    }
    case UploadAnswer::Kind::Split:
      if (batch.size() > 1) {
        // Halves what was actually sent, rounding down: 10 becomes 5, then 2, then 1. The events
        // are still queued and fill the new limit, so the next attempt need not wait for dueAt.
        batchLimit = std::max<std::size_t>(1, batch.size() / 2);
        return;
      }
      // One event alone is too large: it can never be sent.
      Engine::Log::Warning("Analytics server refused an event as too large; it is dropped");
      // Left in place at the head of the queue, it would be sent again first and hold up
      // everything behind it.
      queue.Remove({batch.front()});
      return;
    case UploadAnswer::Kind::Retry:
      Pause(answer.reason);
      return;
  }
}

// Sets the time before which neither Pump nor the quit flush starts an upload; the events stay
// queued.
void AnalyticsClient::Pause(const std::string& reason) {
  double pause = retry.Next();
  pausedUntil = Now() + pause;
  // Offline, every retry fails the same way: the terminal hears of the first one (and of the
  // recovery), the log file of each.
  Engine::LogLevel level = failures == 0 ? Engine::LogLevel::Warning : Engine::LogLevel::Debug;
  // Raised after the level is chosen, so the first failure of a run is the one logged as a
  // warning. FlushBeforeQuit also watches this count.
  ++failures;
  Engine::Log::Write(level, fmt::format("Analytics upload failed ({}); {} event(s) kept, next try in {} s", reason,
                                        queue.Size(), pause));
}

void AnalyticsClient::FlushBeforeQuit(std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  // A failed upload raises the count, which ends the loop below instead of spending the remaining
  // time on retries.
  std::size_t failuresBefore = failures;
  Engine::WebService& web = world.Service<Engine::WebService>();
  if (ServerUnset()) return;
  if (!Engine::WebService::CanWaitForNetwork()) {
    // The browser: the upload goes out and ends after this frame if the page lives on; what it
    // carries stays queued on disk until the server has taken it.
    if (CanSend() && !upload && !queue.Empty() && Now() >= pausedUntil) StartUpload();
    return;
  }
  while (std::chrono::steady_clock::now() < deadline) {
    if (!CanSend() || failures != failuresBefore) return;
    // An upload already running is waited for first. Batch size and dueAt are ignored here, so
    // even a single fresh event is sent, but a retry pause still holds.
    if (!upload) {
      if (queue.Empty() || Now() < pausedUntil) return;
      StartUpload();
    }
    // No frame runs inside this loop, so the web service has to be driven by hand.
    web.WaitForNetwork(std::chrono::milliseconds(20));
    web.Poll();
  }
}

AnalyticsClient& InstallAnalyticsClient(Engine::World& world) {
  AnalyticsClient& client = world.Service<AnalyticsClient>();
  // The service now points at this client; its destructor takes the registration back.
  A::AmplitudeService::Install(world, &client);
  return client;
}

void FlushAnalyticsBeforeQuit(Engine::World& world) {
  // Looks the client up without creating one, so quitting a world that never used analytics does
  // nothing.
  AnalyticsClient* client = world.FindService<AnalyticsClient>();
  if (!client) return;
  double seconds =
      world.Service<Utilities::SettingsStore>().GetDouble(A::AnalyticsQuitFlushSetting, A::DefaultAnalyticsQuitFlush);
  // 1.5 s becomes 1500 ms. A negative setting counts as 0, and then the waiting loop does not run.
  client->FlushBeforeQuit(std::chrono::milliseconds(static_cast<long>(std::max(0.0, seconds) * 1000)));
}

}  // namespace Platform::Analytics
