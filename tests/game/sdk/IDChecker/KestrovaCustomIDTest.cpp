/*
 * Exercises two JSON-backed singletons and the token lookup built on one of them. Text handed to
 * SetJSON becomes a key map, and missing, null or unreadable content comes back as an empty string
 * or an empty map. The token lookup keeps what it parsed until the storage is initialised again.
 */
#include <gtest/gtest.h>

#include "game/sdk/IDChecker/KestrovaCustomID.h"
#include "game/sdk/IDChecker/KestrovaIDChecker.h"
#include "game/sdk/IDChecker/KestrovaIDSettings.h"
#include "tests/support/TestWorld.h"

using namespace Kestrova::IDChecker;

namespace {

class KestrovaCustomIDTest : public ::testing::Test {
 protected:
  Testing::TestWorld t;
  Engine::LogCapture log;
};

TEST_F(KestrovaCustomIDTest, KeysAreTheirTextsOrEmpty) {
  KestrovaCustomID* ids = KestrovaCustomID::Instance();
  ASSERT_NE(ids, nullptr);
  EXPECT_TRUE(ids->GetJSONDict().empty());
  EXPECT_EQ(ids->appsFlyerKey(), "");
  // Four kinds of value in one text: a string is returned as it is, an empty one stays empty, the
  // number 7 becomes its text, and null reads like the absent facebook key.
  ids->SetJSON(R"({"Kochava":"k1","AppsFlyer":"","Tenjin":7,"Kochava_IOS":null})");
  EXPECT_EQ(ids->kochavaKey(), "k1");
  EXPECT_EQ(ids->appsFlyerKey(), "");
  EXPECT_EQ(ids->TenjinKey(), "7");
  EXPECT_EQ(ids->KochavaIOSKey(), "");
  EXPECT_EQ(ids->facebookKey(), "");
}

TEST_F(KestrovaCustomIDTest, UnreadableTextIsAnEmptyMapAndStaysOutOfTheLog) {
  KestrovaCustomID* ids = KestrovaCustomID::Instance();
  // The object is closed with a square bracket, so parsing fails only after the value was read;
  // the loop below checks that no log line quotes it.
  ids->SetJSON(R"({"Kochava": "attribution-secret" ])");
  EXPECT_TRUE(ids->GetJSONDict().empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "KestrovaCustomID: the configuration is not valid JSON"));
  for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find("attribution-secret"), std::string::npos);
}

TEST_F(KestrovaCustomIDTest, TokenStorageReadsAChangedTextAgainWhenAsked) {
  KestrovaIDSettings::Instance()->SetJSON(R"({"params":{"amplitude":"first"}})");
  EXPECT_EQ(KestrovaIDChecker::GetTokenByType(TokenType::Amplitude), "first");
  KestrovaIDSettings::Instance()->SetJSON(R"({"params":{"amplitude":"second"}})");
  EXPECT_EQ(KestrovaIDChecker::GetTokenByType(TokenType::Amplitude), "first");  // parsed once
  // SetJSON alone leaves the parsed tokens in place; this call makes the new text count.
  KestrovaIDChecker::InitializeLocalTokenStorage();
  EXPECT_EQ(KestrovaIDChecker::GetTokenByType(TokenType::Amplitude), "second");
}

}  // namespace
