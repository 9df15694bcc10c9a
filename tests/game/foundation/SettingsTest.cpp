/*
 * Checks where a setting's value comes from and what happens when it can't be used. SettingsStore
 * reads the JSON files of a folder through LoadFolder; a lookup then goes through overrides, the
 * environment, the files and last the default passed by the caller. A value of the wrong form
 * gives that default and an error that names its source. Files have to be written before
 * LoadFolder, while the environment can change after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "game/foundation/settings/Settings.h"
#include "tests/support/TestWorld.h"

namespace {

using Utilities::SettingsStore;

class SettingsTest : public ::testing::Test {
 protected:
  // Environment variables belong to the whole process and would leak into later tests, so a test
  // that sets a new one must add its name here.
  void TearDown() override {
    for (const char* name : {"LAWNSLIDE_SERVER_URL", "LAWNSLIDE_RETRIES", "LAWNSLIDE_SAVE_KEY", "LAWNSLIDE_TABLE"})
      unsetenv(name);
  }
  // The stream is a temporary that closes at the end of the statement, so the text is written out
  // before LoadFolder reads it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir.path() / name) << text; }
  Testing::TempDir dir;
  Engine::LogCapture log;
};

TEST_F(SettingsTest, OverrideBeatsEnvironmentBeatsLaterFileBeatsEarlierFileBeatsDefault) {
  Write("a.json", R"({"server_url": "http://a", "retries": 2, "only_a": "kept"})");
  Write("b.json", R"({"server_url": "http://b"})");
  SettingsStore store;
  store.LoadFolder(dir.path());
  EXPECT_EQ(store.GetString("missing", "dflt"), "dflt");
  EXPECT_EQ(store.GetString("only_a", ""), "kept");
  EXPECT_EQ(store.GetString("server_url", ""), "http://b");
  // Set after LoadFolder and still seen: the environment is read at lookup, not at load.
  setenv("LAWNSLIDE_SERVER_URL", "http://env", 1);
  EXPECT_EQ(store.GetString("server_url", ""), "http://env");
  store.SetOverride("server_url", "http://127.0.0.1:8765");
  EXPECT_EQ(store.GetString("server_url", ""), "http://127.0.0.1:8765");
  store.ClearOverride("server_url");
  EXPECT_EQ(store.GetString("server_url", ""), "http://env");
  setenv("LAWNSLIDE_RETRIES", " 7 ", 1);
  EXPECT_EQ(store.GetInt("retries", 0), 7);
}

TEST_F(SettingsTest, BytesAreHexOfTheDefaultsLength) {
  const std::vector<std::uint8_t> shipped{1, 2, 3, 4, 5, 6, 7, 8};
  SettingsStore store;
  store.LoadFolder(dir.path());
  EXPECT_EQ(store.GetBytes("save_key", shipped), shipped);
  setenv("LAWNSLIDE_SAVE_KEY", "0A0b0c0d0e0f1011", 1);
  EXPECT_EQ(store.GetBytes("save_key", shipped), (std::vector<std::uint8_t>{10, 11, 12, 13, 14, 15, 16, 17}));
  // The default has 8 bytes, so 16 hex digits are wanted. These have 4 digits, a letter outside
  // hex, and 15 digits.
  for (const char* bad : {"0a0b", "zz0b0c0d0e0f1011", "0a0b0c0d0e0f101"}) {
    setenv("LAWNSLIDE_SAVE_KEY", bad, 1);
    EXPECT_EQ(store.GetBytes("save_key", shipped), shipped) << bad;
  }
  // The value itself is never in the log, only where it came from.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "environment LAWNSLIDE_SAVE_KEY"));
  EXPECT_FALSE(log.Contains("zz0b"));
}

TEST_F(SettingsTest, WrongTypesFallBackToTheDefaultWithAnError) {
  // Strings that read as a number or a yes are converted, but the number 5 isn't turned into a
  // string.
  Write("s.json", R"({"retries": "many", "verbose": "maybe", "name": 5, "scale": "1.5", "flag": "yes"})");
  SettingsStore store;
  store.LoadFolder(dir.path());
  EXPECT_EQ(store.GetInt("retries", 3), 3);
  EXPECT_FALSE(store.GetBool("verbose", false));
  EXPECT_EQ(store.GetString("name", "x"), "x");
  EXPECT_DOUBLE_EQ(store.GetDouble("scale", 0), 1.5);
  EXPECT_TRUE(store.GetBool("flag", false));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Setting \"retries\" from file s.json is not a whole number"));
}

TEST_F(SettingsTest, ObjectsComeFromFilesOrJsonTextInTheEnvironment) {
  Write("t.json", R"({"table": {"com.a": "http://a"}, "flat": "http://b"})");
  SettingsStore store;
  store.LoadFolder(dir.path());
  const nlohmann::json none = nlohmann::json::object();
  EXPECT_EQ(store.GetObject("table", none), (nlohmann::json{{"com.a", "http://a"}}));
  EXPECT_EQ(store.GetObject("missing", none), none);
  EXPECT_EQ(store.GetObject("flat", none), none);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Setting \"flat\" from file t.json is not a JSON object"));
  setenv("LAWNSLIDE_TABLE", R"({"com.b": "http://b"})", 1);
  // The environment's object replaces the file's one as a whole; com.a isn't merged in.
  EXPECT_EQ(store.GetObject("table", none), (nlohmann::json{{"com.b", "http://b"}}));
  setenv("LAWNSLIDE_TABLE", "{secret", 1);
  // Broken environment text gives the default, not the table from the file.
  EXPECT_EQ(store.GetObject("table", none), none);
  EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(SettingsTest, BrokenFileIsReportedWithLineAndSkipped) {
  Write("1-good.json", R"({"server_url": "http://good"})");
  Write("2-bad.json", "{\n  \"server_url\": \"secret-value\",\n  oops\n}");
  Write("3-list.json", "[1, 2]");
  SettingsStore store;
  store.LoadFolder(dir.path());
  EXPECT_EQ(store.GetString("server_url", ""), "http://good");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "2-bad.json:3:"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "3-list.json: expected a JSON object"));
  EXPECT_FALSE(log.Contains("secret-value"));
}

TEST_F(SettingsTest, ANestTooDeepToWalkIsRefusedWithItsPlace) {
  Write("1-good.json", R"({"server_url": "http://good"})");
  Write("2-deep.json",
        "{\"server_url\": \"http://deep\",\n \"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
  SettingsStore store;
  store.LoadFolder(dir.path());
  EXPECT_EQ(store.GetString("server_url", ""), "http://good");
  EXPECT_TRUE(
      log.Contains(Engine::LogLevel::Error, "2-deep.json:2:70: not valid JSON (JSON nested deeper than 64 levels)"));
  setenv("LAWNSLIDE_TABLE", std::string(100000, '{').c_str(), 1);
  EXPECT_EQ(store.GetObject("table", nlohmann::json::object()), nlohmann::json::object());
}

TEST_F(SettingsTest, WorldStoreReadsTheResourceFoldersSettings) {
  // An ofstream doesn't create folders, so this must come before Write.
  std::filesystem::create_directories(dir.path() / "settings");
  Write("settings/net.json", R"({"server_url": "http://from-assets"})");
  Testing::TestWorld t;
  t.world().Assets().SetRoot(dir.path());
  EXPECT_EQ(Utilities::Settings::GetString("server_url", ""), "http://from-assets");
}

TEST(SettingsNames, EnvironmentNameIsPrefixedUpperCase) {
  EXPECT_EQ(SettingsStore::EnvironmentName("server_url"), "LAWNSLIDE_SERVER_URL");
  EXPECT_EQ(SettingsStore::EnvironmentName("currency.access-key"), "LAWNSLIDE_CURRENCY_ACCESS_KEY");
}

}  // namespace
