/*
 * Sets up everything an analytics test needs and lets it read back what was sent. The constructor
 * installs the client, the key asset and the native class before it creates the KestrovaAds
 * object, so they are there when that component starts. Tests then queue networks and inspect
 * `amplitude`, `native` or the log lines; `native` keeps init and event calls in one list, in the
 * order they came.
 */
#pragma once
// A world with a recording analytics client, a recording native SDK behind a KestrovaAds bridge,
// and a token configuration, for the manager and wrapper tests.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/native/NativeBridge.h"
#include "game/analytics/AmplitudeService.h"
#include "game/sdk/IDChecker/KestrovaIDSettings.h"
#include "game/sdk/bridge/KestrovaAds.h"
#include "game/sdk/native/NativeContract.h"
#include "game/sdk/settings/SettingsSDK.h"
#include "tests/support/RecordingAmplitude.h"
#include "tests/support/TestWorld.h"

namespace AnalyticsTesting {

using Kestrova::Analytics::AnalyticsMap;
using Kestrova::Analytics::AnalyticsNetwork;

using Testing::RecordingAmplitude;

class AnalyticsFixture : public ::testing::Test {
 protected:
  AnalyticsFixture() {
    Kestrova::Analytics::AmplitudeService::Install(t.world(), &amplitude);
    UseAmplitudeKey("project-key");
    namespace Sdk = Kestrova::NativeContract::Sdk;
    Engine::NativeBridge::RegisterClass(Sdk::Class)
        .AddStatic(Sdk::Init,
                   [this](const Engine::NativeArgs& args) {
                     // The size check covers an init call without a second argument, which is
                     // recorded as "init|".
                     native.push_back("init|" + (args.size() > 1 ? args[1] : std::string()));
                     return std::string("true");
                   })
        .AddStaticVoid(Sdk::LogEvent, [this](const Engine::NativeArgs& args) {
          std::string call = "logEvent";
          // Arguments are joined with "|", so a call with "a" and "b" reads "logEvent|a|b".
          for (const auto& a : args) call += "|" + a;
          native.push_back(call);
        });
    Engine::BuildScope scope;
    Engine::GameObject::Create(Kestrova::KestrovaAds::GAME_OBJECT_NAME)->AddComponent<Kestrova::KestrovaAds>();
  }
  // Runs before the members are destroyed. `amplitude` goes before `t`, so the world would
  // otherwise be left holding a pointer to a dead recorder.
  ~AnalyticsFixture() override { Kestrova::Analytics::AmplitudeService::Uninstall(t.world(), &amplitude); }

  void UseAmplitudeKey(const std::string& key) {
    // The key is pasted in without escaping, so it must not contain quotes or backslashes.
    std::string text = R"({"params":{"amplitude":")" + key + R"("}})";
    // The loader captures the text by value because it can run after this method has returned.
    t.world().Assets().AddAsset(Kestrova::IDChecker::KestrovaIDSettings::AssetName, [text] {
      auto asset = std::make_unique<Kestrova::IDChecker::KestrovaIDSettings>();
      asset->JsonString = text;
      return asset;
    });
  }
  static void Queue(std::initializer_list<AnalyticsNetwork> networks) {
    for (AnalyticsNetwork n : networks) Kestrova::SettingsSDK::AddToAnalyticsNetworkQueue(n);
  }
  static void Delayed(std::initializer_list<AnalyticsNetwork> networks) {
    for (AnalyticsNetwork n : networks) Kestrova::SettingsSDK::AddToDelayedAnalyticsNetworkQueue(n);
  }
  // Lines the dummy wrapper wrote.
  std::vector<std::string> DummyLines() const {
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
      if (line.message.rfind("Analytics ", 0) == 0) lines.push_back(line.message);
    return lines;
  }
  std::vector<std::string> NativeEvents() const {
    std::vector<std::string> events;
    for (const auto& call : native)
      if (call.rfind("logEvent", 0) == 0) events.push_back(call);
    return events;
  }

  Testing::TestWorld t;
  Engine::LogCapture log;
  RecordingAmplitude amplitude;
  std::vector<std::string> native;
};

}  // namespace AnalyticsTesting
