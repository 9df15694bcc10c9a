#pragma once
// An analytics vendor client that records what it is asked, for tests of everything that reports.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/analytics/AmplitudeService.h"

namespace Testing {

using Kestrova::Analytics::AnalyticsMap;

// Every call as one line: "LogEvent a {"parameter 1":"b"}", "SetOptOut true", ...
class RecordingAmplitude final : public Kestrova::Analytics::IAmplitudeService {
 public:
  void Initialize(const std::string& key) override {
    calls.push_back("Initialize " + key);
    if (failInitialize) throw std::runtime_error("no network stack");
  }
  void SetOptOut(bool optOut) override {
    calls.push_back(std::string("SetOptOut ") + (optOut ? "true" : "false"));
    optedOut = optOut;
  }
  void SetLogging(bool enabled) override { calls.push_back(std::string("SetLogging ") + (enabled ? "true" : "false")); }
  void SetConsentStepOver(bool over) override {
    calls.push_back(std::string("SetConsentStepOver ") + (over ? "true" : "false"));
  }
  void LogEvent(const std::string& type) override { events.push_back(type); }
  void LogEvent(const std::string& type, const AnalyticsMap& properties) override {
    events.push_back(type + " " + nlohmann::ordered_json(properties).dump());
  }
  void LogRevenue(const std::string& productId, int quantity, double price) override {
    events.push_back("revenue " + productId + " " + std::to_string(quantity) + " " + nlohmann::json(price).dump());
  }
  void SetUserProperties(const AnalyticsMap& properties) override {
    events.push_back("user " + nlohmann::ordered_json(properties).dump());
  }

  std::vector<std::string> calls;   // set-up calls
  std::vector<std::string> events;  // what would be sent
  bool failInitialize = false;
  bool optedOut = false;
};

}  // namespace Testing
