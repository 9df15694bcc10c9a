/*
 * Follows a token from the configuration text in the KestrovaIDSettings asset, through the parse
 * on first lookup, to the string that GetTokenByType or GetTokenByName returns. A table covers the
 * lookup rules: the entry of the current platform, google_play here, comes before the shared
 * params, and whatever cannot be found or read ends as an empty string. The remaining tests look
 * at the parsed state and the log. A configuration has to be installed before the first lookup,
 * because that lookup parses it.
 */
#include <gtest/gtest.h>

#include "game/sdk/IDChecker/KestrovaIDChecker.h"
#include "game/sdk/IDChecker/KestrovaIDSettings.h"
#include "game/sdk/IDChecker/TokenInformation.h"
#include "tests/support/TestWorld.h"

using IDCheckerInternalKestrova::BundleData;
using IDCheckerInternalKestrova::TokenInformation;
using Kestrova::IDChecker::KestrovaIDChecker;
using Kestrova::IDChecker::KestrovaIDSettings;
using Kestrova::IDChecker::TokenType;

namespace {

// A plain class, so that the parameterised suite can hold it as a member and the other suite can
// inherit it. The log is declared before the world, so it is already there while the world is
// built and is destroyed after it.
class TokenFixture {
 public:
  void UseConfiguration(std::string text) {
    // The factory holds its own copy of the text, so it does not depend on the caller's string
    // when the asset is made later.
    t.world().Assets().AddAsset(KestrovaIDSettings::AssetName, [text] {
      auto asset = std::make_unique<KestrovaIDSettings>();
      asset->JsonString = text;
      return asset;
    });
  }
  Engine::LogCapture log;
  Testing::TestWorld t;
};

struct LookupCase {
  const char* name;
  const char* configuration;
  TokenType type;
  const char* expected;
};

// GoogleTest finds this overload by argument lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class TokenLookup : public ::testing::TestWithParam<LookupCase> {
 protected:
  TokenFixture fixture;
};

TEST_P(TokenLookup, FindsTheTokenByItsLowerCaseName) {
  fixture.UseConfiguration(GetParam().configuration);
  EXPECT_EQ(KestrovaIDChecker::GetTokenByType(GetParam().type), GetParam().expected);
}

// Each row is a name, a configuration, the token asked for and the expected text. A platform value
// wins over the shared one (b2 over a1), but a null there counts as absent and gives a1. Only the
// first google_play entry is used: its empty params hide the amplitude of the second. Trimming
// removes outer white space only, so "tok en" keeps its inner space. Keys in the text must already
// be lower case, since the lookup lowers the token name and not the configuration.
const LookupCase kLookupCases[] = {
    {"PlatformValueOverridesShared",
     R"({"params":{"amplitude":"a1"},"platforms":[{"platform":"google_play","params":{"amplitude":"b2"}}]})",
     TokenType::Amplitude, "b2"},
    {"SharedValueWithoutPlatformEntry", R"({"params":{"amplitude":"a1"}})", TokenType::Amplitude, "a1"},
    {"SpacesTrimmed", R"({"params":{"kestrova_token":"  tok en \t"}})", TokenType::Kestrova_Token, "tok en"},
    {"NullFallsThroughToShared",
     R"({"params":{"amplitude":"a1"},"platforms":[{"platform":"google_play","params":{"amplitude":null}}]})",
     TokenType::Amplitude, "a1"},
    {"KeyNotInLowerCaseIsNotFound", R"({"params":{"Mopub_interstitial":"unit"}})", TokenType::Mopub_interstitial, ""},
    {"AmazonEntryIgnored",
     R"({"params":{"amplitude":"a1"},"platforms":[{"platform":"amazon","params":{"amplitude":"z9"}}]})",
     TokenType::Amplitude, "a1"},
    {"PlatformNameTrimmed", R"({"platforms":[{"platform":" google_play ","params":{"amplitude":"b2"}}]})",
     TokenType::Amplitude, "b2"},
    {"OnlyFirstPlatformEntryCounts",
     R"({"platforms":[{"platform":"google_play","params":{}},{"platform":"google_play","params":{"amplitude":"late"}}]})",
     TokenType::Amplitude, ""},
    {"UnknownTokenIsEmpty", R"({"params":{"amplitude":"a1"}})", TokenType::Tenjin, ""},
    {"NumberBecomesItsText", R"({"params":{"app_version":42}})", TokenType::App_version, "42"},
    {"ErrorKeyRejectsEverything", R"({"error":"no app","params":{"amplitude":"a1"}})", TokenType::Amplitude, ""},
    {"ParamsNotAnObject", R"({"params":["amplitude"]})", TokenType::Amplitude, ""},
    {"EmptyConfiguration", "", TokenType::Amplitude, ""},
    {"NotJson", "{\"params\": {\"amplitude\": ", TokenType::Amplitude, ""},
};

// The row name becomes part of the test name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, TokenLookup, ::testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

class TokenInformationTest : public ::testing::Test, protected TokenFixture {};

// Both routes end at the same key: the given name and the enumerator name differ in case but lower
// to mopub_interstitial.
TEST_F(TokenInformationTest, NameLookupLowersTheName) {
  UseConfiguration(R"({"params":{"mopub_interstitial":"unit-1"}})");
  EXPECT_EQ(KestrovaIDChecker::GetTokenByName("Mopub_Interstitial"), "unit-1");
  EXPECT_EQ(TokenInformation::GetTokenByName(TokenType::Mopub_interstitial), "unit-1");
}

TEST_F(TokenInformationTest, ParsesOnceOnFirstLookup) {
  UseConfiguration(R"({"params":{"amplitude":"a1"}})");
  // No instance exists before the first lookup; installing the asset does not parse it.
  EXPECT_EQ(TokenInformation::CurrentInstance(), nullptr);
  EXPECT_EQ(KestrovaIDChecker::GetTokenByType(TokenType::Amplitude), "a1");
  EXPECT_EQ(KestrovaIDChecker::GetTokenByType(TokenType::Amplitude), "a1");
  EXPECT_EQ(log.Count("TokenInformation ParseJSON"), 1);
}

TEST_F(TokenInformationTest, MissingAssetLogsTheErrorAndSwitchesTokensOff) {
  // No asset was added in this test, so the lookup finds nothing to load and still has to answer
  // with an empty string.
  EXPECT_EQ(KestrovaIDChecker::GetTokenByType(TokenType::Kestrova_Token), "");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "KestrovaIDSettings CreateNewInstance"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "Local Token values could not be deserialized. Ad values can't be initialized"));
  EXPECT_EQ(TokenInformation::GetBundleData(), nullptr);
}

TEST_F(TokenInformationTest, ParseErrorNamesThePlaceButNotTheText) {
  UseConfiguration("{\n  \"params\": {\"amplitude\": \"secret-key\" x}\n}");
  EXPECT_EQ(KestrovaIDChecker::GetTokenByType(TokenType::Amplitude), "");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "KestrovaIDSettings: the configuration is not valid JSON (line 2"));
  for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find("secret-key"), std::string::npos) << line.message;
}

TEST_F(TokenInformationTest, BundleDataOfTheCurrentPlatform) {
  UseConfiguration(R"({"platforms":[{"platform":"amazon","bundle":"com.a"},
                                    {"platform":"google_play","bundle":null},
                                    {"platform":"google_play","bundle":" com.b "}]})");
  // The first google_play entry is chosen although its bundle is null, so the result is an empty
  // bundle and not com.b from the entry after it. All three entries stay in Data in their order,
  // and the third shows that bundles are trimmed.
  const BundleData* data = TokenInformation::GetBundleData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->Bundle, "");
  EXPECT_EQ(data->PlatformNameFull(), "GooglePlay");
  EXPECT_FALSE(data->Tokens.has_value());
  ASSERT_EQ(TokenInformation::CurrentInstance()->Data.size(), 3u);
  EXPECT_EQ(TokenInformation::CurrentInstance()->Data[2].Bundle, "com.b");
  EXPECT_EQ(TokenInformation::CurrentInstance()->Data[0].PlatformType, BundleData::Platform::Amazon);
}

TEST(KestrovaIDCheckerPaths, LocalTokenStorageFullPath) {
  EXPECT_EQ(KestrovaIDChecker::LocalTokenStorageFullPath(), "Kestrova/Ads/Resources/KestrovaIDSettings.asset");
}

}  // namespace
