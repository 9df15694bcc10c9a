#pragma once
// Settings of the analytics client (read by platform/analytics and lawnslide-server). Values can
// come from assets/settings/*.json or LAWNSLIDE_<KEY> variables (docs/settings.md).
#include <cstddef>

namespace Kestrova::Analytics {

// Where batches are posted: the vendor's HTTP API ("…/2/httpapi"). No such service is configured
// for the desktop build, so the default never resolves; --local-services points it at
// lawnslide-server.
inline constexpr const char* AnalyticsUrlSetting = "analytics_url";
inline constexpr const char* DefaultAnalyticsUrl = "https://analytics.kestrova.invalid/2/httpapi";
inline constexpr const char* AnalyticsUploadPath = "/2/httpapi";
// The project's API key; empty means the "amplitude" token of the token configuration. A secret:
// never logged, never written to the data folder.
inline constexpr const char* AnalyticsApiKeySetting = "analytics_api_key";
// Unsent events kept on disk; past it the oldest are dropped.
inline constexpr const char* AnalyticsQueueLimitSetting = "analytics_queue_limit";
inline constexpr int DefaultAnalyticsQueueLimit = 1000;
// Events per request (at most).
inline constexpr const char* AnalyticsBatchSizeSetting = "analytics_batch_size";
inline constexpr int DefaultAnalyticsBatchSize = 10;
// Real seconds an event waits for others to share its request.
inline constexpr const char* AnalyticsFlushSecondsSetting = "analytics_flush_seconds";
inline constexpr double DefaultAnalyticsFlushSeconds = 1.0;
// Whole seconds a request may take.
inline constexpr const char* AnalyticsTimeoutSetting = "analytics_timeout";
inline constexpr int DefaultAnalyticsTimeout = 10;
// The service answers a few hundred bytes, naming at most a batch's events.
inline constexpr const char* AnalyticsMaxAnswerBytesSetting = "analytics_max_answer_bytes";
inline constexpr std::size_t DefaultAnalyticsMaxAnswerBytes = 64 << 10;
// The pause after a failed upload: first, doubling up to longest (real seconds).
inline constexpr const char* AnalyticsRetryFirstSetting = "analytics_retry_first";
inline constexpr double DefaultAnalyticsRetryFirst = 1.0;
inline constexpr const char* AnalyticsRetryLongestSetting = "analytics_retry_longest";
inline constexpr double DefaultAnalyticsRetryLongest = 300.0;
// Real seconds the game may spend sending what is left when it quits.
inline constexpr const char* AnalyticsQuitFlushSetting = "analytics_quit_flush_seconds";
inline constexpr double DefaultAnalyticsQuitFlush = 2.0;

}  // namespace Kestrova::Analytics
