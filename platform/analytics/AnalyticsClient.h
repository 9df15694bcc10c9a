#pragma once
// The analytics vendor's client for the desktop build: events go in batches of up to ten to the
// vendor's HTTP API (POST {"api_key": …, "events": […]}) over the engine's web requests, on the
// main thread. A world service; InstallAnalyticsClient makes it the world's AmplitudeService.
//
// Every event gets an insert_id when it is logged and keeps it across retries and restarts, so the
// service can drop a copy it has already taken. Events wait in an on-disk queue (EventQueue) until
// the server accepts them; what each answer means is in UploadAnswer.h. After a failure the client
// pauses (1 s, doubling, at most 5 minutes by default) before it tries again.
//
// The gate: nothing is sent before SetConsentStepOver(true) and Initialize with a key; events
// logged before then wait in the queue. Opting out empties the queue, drops every later event
// and ends a running upload: nothing at all leaves the machine while opted out. An upload address
// whose host is under ".invalid" (the shipped default) means no server is set: it is never asked,
// events stay queued and one info line in the log says so.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/web/WebRequest.h"
#include "game/analytics/AmplitudeService.h"
#include "game/foundation/web/RetryPause.h"
#include "platform/analytics/EventQueue.h"

namespace Engine {
class World;
}

namespace Platform::Analytics {

struct AnalyticsClientDef {
  std::filesystem::path queueFile;  // empty: the queue lives in memory only
  std::size_t queueLimit = 1000;
  std::size_t batchSize = 10;
  double flushSeconds = 1.0;  // real seconds an event waits for others to share its request
  int timeoutSeconds = 10;
  std::size_t maxAnswerBytes = 64 << 10;
  double retryFirst = 1.0;
  double retryLongest = 300.0;
  std::string deviceId;
  std::string appVersion;

  // From the world's settings; the queue file is "analytics-queue.json" in its data folder.
  static AnalyticsClientDef FromSettings(Engine::World& world);
};

class AnalyticsClient final : public Kestrova::Analytics::IAmplitudeService {
 public:
  using Map = Kestrova::Analytics::AnalyticsMap;

  explicit AnalyticsClient(Engine::World& world);  // from the world's settings
  AnalyticsClient(Engine::World& world, AnalyticsClientDef def);
  ~AnalyticsClient() override;
  AnalyticsClient(const AnalyticsClient&) = delete;
  AnalyticsClient& operator=(const AnalyticsClient&) = delete;

  // The key is taken from the setting "analytics_api_key" when that is set, else from apiKey.
  void Initialize(const std::string& apiKey) override;
  void SetOptOut(bool optOut) override;
  void SetLogging(bool enabled) override { logging = enabled; }
  void SetConsentStepOver(bool over) override { consentStepOver = over; }
  void LogEvent(const std::string& eventType) override;
  void LogEvent(const std::string& eventType, const Map& eventProperties) override;
  void LogRevenue(const std::string& productId, int quantity, double price) override;
  // An "$identify" event that sets the properties; an empty map sends nothing.
  void SetUserProperties(const Map& userProperties) override;

  // Starts an upload when one is due; runs after every frame.
  void Pump();
  // For the last moments before quitting: uploads what it can within `limit` of real time, waiting
  // for the network but not for a pause after a failure. What is not accepted stays queued. Where
  // nothing may wait for the network (the browser) it only starts the upload that is due.
  void FlushBeforeQuit(std::chrono::milliseconds limit);

  bool CanSend() const { return consentStepOver && !optedOut && !apiKey.empty(); }
  bool IsOptedOut() const { return optedOut; }
  bool Uploading() const { return upload != nullptr; }
  std::size_t PendingCount() const { return queue.Size(); }
  const EventQueue& Queue() const { return queue; }
  std::size_t BatchLimit() const { return batchLimit; }
  // Real time (the world's clock) before which no upload starts after a failure.
  double PausedUntil() const { return pausedUntil; }

 private:
  EventQueue::Event NewEvent(const std::string& eventType) const;
  void Enqueue(EventQueue::Event event);
  void StartUpload();
  void OnAnswer(const Engine::WebRequest& request);
  void Pause(const std::string& reason);
  double Now() const;
  std::string UploadUrl() const;
  bool ServerUnset();  // says so once in the log

  Engine::World& world;
  AnalyticsClientDef def;
  EventQueue queue;
  Game::Scripts::Tools::RetryPause retry;
  std::string apiKey;  // never logged
  bool consentStepOver = false;
  bool optedOut = false;
  bool logging = true;
  std::size_t batchLimit;
  double dueAt = 0;        // the queue's oldest event may wait until then for company
  double pausedUntil = 0;  // after a failure
  std::size_t failures = 0;
  bool toldUnset = false;
  std::shared_ptr<Engine::WebRequest> upload;
  std::vector<std::string> uploadIds;  // insert ids of the batch in flight, in batch order
  std::shared_ptr<char> alive = std::make_shared<char>();
  Engine::SubscriptionId hook = 0;
};

// Creates the world's client from its settings and makes it the world's AmplitudeService.
AnalyticsClient& InstallAnalyticsClient(Engine::World& world);
// The quit-time upload of the world's client, if it has one, within the setting
// "analytics_quit_flush_seconds".
void FlushAnalyticsBeforeQuit(Engine::World& world);

}  // namespace Platform::Analytics
