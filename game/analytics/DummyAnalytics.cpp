/*
 * Turns analytics calls into log lines. The SendEvent overloads hand their strings to one helper,
 * which joins them; the session, property and user-id calls log a fixed text, so their arguments
 * do not show up in the log.
 */
#include "game/analytics/DummyAnalytics.h"

#include <initializer_list>

#include "engine/core/Log.h"

namespace Kestrova::Analytics {
namespace {

// Joins the parts with ", ": {"a", "b"} gives "Analytics sendEvent a, b". The flag decides on the
// separator, so an empty part still keeps its place between commas.
void LogSend(std::initializer_list<std::string> parts) {
  std::string line = "Analytics sendEvent ";
  bool first = true;
  for (const std::string& part : parts) {
    line += (first ? "" : ", ") + part;
    first = false;
  }
  // Passed as an argument, not as the format, so braces in an event name stay plain text.
  Engine::Log::Info("{}", line);
}

}  // namespace

void DummyAnalytics::Init(bool /*allowPersonalized*/, bool /*isNewUser*/) { SetIsInited(true); }
void DummyAnalytics::SessionStart(const AnalyticsMap&) { Engine::Log::Info("Analytics SessionStart"); }
void DummyAnalytics::SetUserProperties(const AnalyticsMap&) { Engine::Log::Info("Analytics SetUserProperties"); }
void DummyAnalytics::SetCustomerUserID(const std::string&) { Engine::Log::Info("Analytics SetCustomerUserID"); }
void DummyAnalytics::SendEvent(const std::string& p1) { LogSend({p1}); }
// The properties are left out: the line is the same as without a map.
void DummyAnalytics::SendEvent(const std::string& p1, const AnalyticsMap&) { LogSend({p1}); }
void DummyAnalytics::SendEvent(const std::string& p1, const std::string& p2) { LogSend({p1, p2}); }
void DummyAnalytics::SendEvent(const std::string& p1, const std::string& p2, const std::string& p3) {
  LogSend({p1, p2, p3});
}
void DummyAnalytics::SendEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                               const std::string& p4) {
  LogSend({p1, p2, p3, p4});
}
void DummyAnalytics::SendEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                               const std::string& p4, const std::string& p5) {
  LogSend({p1, p2, p3, p4, p5});
}

}  // namespace Kestrova::Analytics
