// A whole game session with every log level printed, run with secrets of its own in the
// environment (save salt, cipher key and vector, currency access key, analytics key and SDK token):
// none of them may show in what the game prints or in any file of its data folder. The save still
// reads back with those secrets, so the session did use them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/files/AtomicFile.h"
#include "game/foundation/settings/Settings.h"
#include "game/save/models/SaveData.h"
#include "game/save/storage/Constants.h"
#include "game/save/storage/SaveController.h"
#include "tests/app/GameBinary.h"
#include "tests/support/TestHttpServer.h"

namespace {

namespace fs = std::filesystem;

const std::string kAnalyticsKey = "amp-Key-K9s2LqW4zz";
const std::string kSdkToken = "sdk-Token-T3n8VbQx";

struct Secret {
  const char* setting;
  std::string value;
};

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

std::string HexBytes(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

// Every form a secret could take in text: as configured, upper-cased, and the raw key bytes.
std::vector<std::string> Forms(const Secret& secret) {
  std::vector<std::string> forms{secret.value, Upper(secret.value)};
  if (std::string(secret.setting) == "save_key" || std::string(secret.setting) == "save_iv")
    forms.push_back(HexBytes(secret.value));
  return forms;
}

class SecretsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Routes().Get("/timestamp.php", [](const httplib::Request&, httplib::Response& r) {
      r.set_content("1700000000", "text/plain");
    });
    server.Routes().Get(".*", [this](const httplib::Request& request, httplib::Response& r) {
      std::lock_guard lock(mutex);
      asked.push_back(request.target);
      r.status = 500;  // error paths are where addresses tend to get logged
    });
    server.Start();
    // The shipped token file with keys of the test's own.
    auto shipped = Engine::ReadWholeFile(Testing::SourceDir() / "assets/settings/sdk/KestrovaIDSettings.json");
    ASSERT_TRUE(shipped.has_value());
    nlohmann::json config = nlohmann::json::parse(*shipped);
    config["params"]["amplitude"] = kAnalyticsKey;
    config["params"]["kestrova_token"] = kSdkToken;
    fs::path tokens = dir.path() / "tokens.json";
    Engine::WriteFileAtomically(tokens, config.dump());
    Set("LAWNSLIDE_SDK_TOKEN_FILE", tokens.string());
    Set("LAWNSLIDE_SERVER_URL", server.Url(""));
    for (const Secret& secret : secrets)
      if (*secret.setting) Set(Utilities::SettingsStore::EnvironmentName(secret.setting), secret.value);
  }
  void TearDown() override {
    for (const std::string& name : setNames) unsetenv(name.c_str());
  }

  void Set(const std::string& name, const std::string& value) {
    setenv(name.c_str(), value.c_str(), 1);
    setNames.push_back(name);
  }

  Testing::TempDir dir;
  Testing::TestHttpServer server;
  std::mutex mutex;
  std::vector<std::string> asked;
  std::vector<std::string> setNames;
  const std::vector<Secret> secrets{
      {"save_secret", "salt-Qv7RmX2pW"},
      {"save_key", "5be1c03f9a27d46e"},
      {"save_iv", "c8214f7a3e90b6d2"},
      {"currency_access_key", "7d1f3a9c0b5e2468ace13579bdf02468"},
      {"", kAnalyticsKey},  // these two through the token file
      {"", kSdkToken},
  };
};

TEST_F(SecretsTest, NoSecretInTheTraceLogOrInAPlainFileOfTheDataFolder) {
  fs::path data = dir.path() / "data";
  Testing::RunResult run =
      Testing::RunGame("--headless --mute --autoplay 3 --log-level trace --consent accept --data-dir " + data.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("level 3: won"), std::string::npos) << run.output;

  for (const Secret& secret : secrets)
    for (const std::string& form : Forms(secret)) {
      EXPECT_EQ(run.output.find(form), std::string::npos) << secret.value << " in the log:\n" << run.output;
      for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (!entry.is_regular_file()) continue;
        std::string contents = Engine::ReadWholeFile(entry.path()).value_or("");
        EXPECT_EQ(contents.find(form), std::string::npos) << secret.value << " in " << entry.path();
      }
    }
  std::lock_guard lock(mutex);
  for (const std::string& target : asked) EXPECT_EQ(run.output.find(target), std::string::npos) << target;

  // Read with the same secrets, the save holds the three won levels.
  Testing::TestWorld t;
  Engine::Application::SetDataPath(data.string());
  std::string failure;
  auto save = CoreScripts::Saves::SaveController::TryLoadPrefData<CoreScripts::PlayerData::SaveModels::SaveData>(
      CoreScripts::Saves::Constants::PrefsSaveKey, &failure);
  ASSERT_TRUE(save.has_value()) << failure;
  EXPECT_EQ(save->ProgressData.currentLevel, 3);
}

}  // namespace
