// The ads speak the player's language: every text of both house ads and of the publisher's
// interstitial comes from the translation table (names and the close cross aside), and the
// countdown puts the number where the language wants it.
#include <gtest/gtest.h>

#include <set>

#include "content/ads/HouseAdTemplates.h"
#include "content/sdk/InterstitialTemplate.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Application.h"
#include "engine/ui/UI.h"
#include "game/localisation/Localizator.h"
#include "game/publisher/HouseAdTexts.h"
#include "tests/support/TestWorld.h"

namespace {
using Kestrova::Language;
using Kestrova::Localizator;

class HouseAdTextsTest : public ::testing::Test {
 protected:
  HouseAdTextsTest() {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Application::SetDataPath(dir.path().string());
    t.world().Assets().SetRoot(Testing::SourceDir() / "assets");
  }
  // The forced language is not held by the fixture's world, so it is cleared here to keep it from
  // reaching later tests.
  ~HouseAdTextsTest() override { Localizator::ForceLanguageForRun(std::nullopt); }

  // Builds one ad in the given language and returns its distinct texts. The language is forced
  // before the build, so texts set during the build or in the steps after it both use it.
  std::set<std::string> TextsOf(Engine::GameObject* (*build)(Engine::GameObject*), Language language) {
    Localizator::ForceLanguageForRun(language);
    Engine::GameObject* ad = nullptr;
    {
      Engine::BuildScope scope;
      ad = build(&Content::Ui::MakeCanvas("Screen")->gameObject());
    }
    // The texts are read only after these steps, once the ad's components have had a chance to
    // fill them in.
    t.Step(2);
    std::set<std::string> texts;
    for (auto* text : ad->GetComponentsInChildren<Engine::UI::Text>(true)) texts.insert(text->text);
    Engine::Destroy(ad);
    // Lets the destruction take effect before the next ad is built in the same world.
    t.Step();
    return texts;
  }

  Testing::TempDir dir;
  Testing::TestWorld t;
};

TEST_F(HouseAdTextsTest, EveryTextButTheNamesChangesWithTheLanguage) {
  const std::set<std::string> names{"Lawnslide", "Kestrova Games", "X"};
  for (auto build :
       {&Content::Ads::BuildHouseInterstitial, &Content::Ads::BuildHouseRewarded, &Content::Sdk::BuildInterstitial}) {
    std::set<std::string> english = TextsOf(build, Language::English);
    // Only three names are exempt, so four distinct texts mean that at least one has to be
    // translated. Without this, an ad with no texts would pass the loops below.
    EXPECT_GE(english.size(), 4u);
    for (Language language : {Language::German, Language::Russian}) {
      for (const std::string& text : TextsOf(build, language)) {
        EXPECT_NE(text, "Undefined!");
        // Compares with the whole English set, not text by text, so a translation spelled like any
        // English text of the same ad fails too. Such a word would have to join the names.
        EXPECT_TRUE(names.contains(text) || !english.contains(text)) << text << " stayed English";
      }
    }
  }
}

// English puts the number last and Turkish puts it before the unit, so the number can't simply be
// appended to a translated phrase. The German text has no number and checks the message for an
// earned reward.
TEST_F(HouseAdTextsTest, TheCountdownPutsTheNumberWhereTheLanguageWantsIt) {
  Localizator::ForceLanguageForRun(Language::English);
  EXPECT_EQ(Kestrova::HouseAds::RewardCountdownText(5), "Reward in 5");
  Localizator::ForceLanguageForRun(Language::Turkish);
  EXPECT_EQ(Kestrova::HouseAds::RewardCountdownText(3), "Ödüle 3 sn");
  Localizator::ForceLanguageForRun(Language::German);
  EXPECT_EQ(Kestrova::HouseAds::RewardEarnedText(), "Belohnung erhalten!");
}

}  // namespace
