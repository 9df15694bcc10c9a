/*
 * Checks how SDK tokens get from a JSON file to KestrovaIDChecker, with the shipped file, a
 * missing one, a device and a file chosen by a setting. Each test first calls UseAssets to choose
 * the asset folder and install the content, then asks for tokens. An override set after the
 * install still counts, because the setting is read later than that. When the file cannot be used,
 * the token comes back empty and the log tells why.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/sdk/SdkContent.h"
#include "game/foundation/settings/Settings.h"
#include "game/sdk/IDChecker/KestrovaIDChecker.h"
#include "game/sdk/IDChecker/TokenInformation.h"
#include "tests/support/TestWorld.h"

using Kestrova::IDChecker::KestrovaIDChecker;
using Kestrova::IDChecker::TokenType;

namespace {

class SdkContentTest : public ::testing::Test {
 protected:
  void UseAssets(const std::filesystem::path& root) {
    t.world().Assets().SetRoot(root);
    Content::Sdk::InstallSdkContent(t.world().Assets());
  }
  // Declared before the world, so it is already capturing when the world is built and still there
  // when the world is torn down.
  Engine::LogCapture log;
  Testing::TestWorld t;
};

TEST_F(SdkContentTest, ShippedConfigurationSwitchesTheGamesNetworksOn) {
  // Only the presence of each token is checked, not its value, so tokens can be replaced without
  // touching this test.
  UseAssets(Testing::SourceDir() / "assets");
  for (TokenType type :
       {TokenType::Amplitude, TokenType::Kestrova_Token, TokenType::Mopub_interstitial, TokenType::Mopub_rewarded})
    EXPECT_NE(KestrovaIDChecker::GetTokenByType(type), "") << Kestrova::IDChecker::TokenTypeName(type);
  EXPECT_NE(KestrovaIDChecker::GetTokenByName("mopub_banner"), "");
  const auto* bundle = IDCheckerInternalKestrova::TokenInformation::GetBundleData();
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->Bundle, "com.kestrova.lawnslide");
}

TEST_F(SdkContentTest, MissingFileLeavesEveryTokenEmpty) {
  Testing::TempDir empty;
  UseAssets(empty.path());
  EXPECT_EQ(KestrovaIDChecker::GetTokenByType(TokenType::Kestrova_Token), "");
  // The warning gives the cause and the error gives the consequence; both are expected for a
  // missing file.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "KestrovaIDSettings.json cannot be read: no such file"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Local Token values could not be deserialized"));
}

TEST_F(SdkContentTest, ATokenFileThatIsNoFileToReadSaysWhatIsWrong) {
  UseAssets(Testing::SourceDir() / "assets");
  // This path exists and opens, but reading it never reaches an end. It has to be turned down for
  // its type before anyone tries to read it whole.
  Utilities::Settings::SetOverride(Content::Sdk::TokenFileSetting, "/dev/zero");
  EXPECT_EQ(KestrovaIDChecker::GetTokenByType(TokenType::Kestrova_Token), "");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "/dev/zero is a character device, not a file to read"));
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "no such file"));
}

TEST_F(SdkContentTest, TheTokenFileIsASetting) {
  Testing::TempDir dir;
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before anything reads it.
  std::ofstream(dir.path() / "tokens.json") << R"({"params":{"kestrova_token":"from-elsewhere"}})";
  UseAssets(Testing::SourceDir() / "assets");
  Utilities::Settings::SetOverride(Content::Sdk::TokenFileSetting, (dir.path() / "tokens.json").string());
  EXPECT_EQ(KestrovaIDChecker::GetTokenByType(TokenType::Kestrova_Token), "from-elsewhere");
  // The chosen file replaces the shipped one and is not merged with it: the shipped file has an
  // Amplitude token, this one has none, so the result is empty.
  EXPECT_EQ(KestrovaIDChecker::GetTokenByType(TokenType::Amplitude), "");
}

}  // namespace
