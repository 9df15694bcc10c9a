/*
 * Checks how the player's language is chosen, stored and cycled. ChangeLanguage with an argument
 * stores that language's code in PlayerPrefs and raises OnLanguageChanged; without one it steps to
 * the next column of the translation table and wraps at the end. GetLanguage and Translate then
 * answer from the run language if one is set, else the stored code, else the device locale. Since
 * the parsed table is kept, a test that swaps the table calls ParseTranslations before it goes on.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/prefs/PrefsStore.h"
#include "game/localisation/Localizator.h"
#include "tests/game/localisation/LocalisationFixture.h"

using Kestrova::Language;
using Kestrova::Localizator;

namespace {

// The column order is the cycle order: English, Russian, German. CycleCases also compares this
// pointer to tell whether a case brings its own table.
constexpr const char* kThreeColumns =
    "key\tEnglish\tRussian\tGerman\n"
    "level\tlevel\tуровень\tLevel\n";

class ChangeLanguageTest : public Testing::LocalisationTest {
 protected:
  void SetUp() override {
    UseTable(kThreeColumns);
    UseDeviceLocale("en_US.UTF-8");
    listener = Localizator::OnLanguageChanged().Add([this] { ++raised; });
  }
  int raised = 0;
  Engine::SubscriptionId listener = 0;
};

// Reads the store itself, since GetLanguage may answer from the run language or the device. No
// language has the code -1, so it means nothing is stored.
int StoredLanguage() { return Engine::PlayerPrefs::GetInt(std::string(Localizator::FORCE_LANG_KEY), -1); }

TEST_F(ChangeLanguageTest, ForcingStoresTheCodeAndTellsListeners) {
  Localizator::ChangeLanguage(Language::Russian);
  // The bare number pins the code that saved preferences hold; renumbering the languages would
  // change what an old choice means.
  EXPECT_EQ(StoredLanguage(), 30);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Localizator::GetLanguage(), Language::Russian);
  EXPECT_EQ(Localizator::Translate("level"), "уровень");

  Localizator::OnLanguageChanged().Remove(listener);
  Localizator::ChangeLanguage(Language::German);  // no listeners: nothing raised, still forced
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Localizator::Translate("level"), "Level");
}

struct CycleCase {
  const char* name;
  const char* table;
  std::optional<Language> current;  // forced before cycling; none: the device's English
  Language expected;
};

std::ostream& operator<<(std::ostream& out, const CycleCase& c) { return out << c.name; }

// ChangeLanguageTest is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CycleCases : public ChangeLanguageTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(CycleCases, MoveToTheNextColumn) {
  const CycleCase& c = GetParam();
  if (c.table != kThreeColumns) {
    UseTable(c.table);
    Localizator::ParseTranslations();
  }
  // Written straight to the store so that no event is raised; the count of 1 below then belongs to
  // the cycling step alone.
  if (c.current) Engine::PlayerPrefs::SetInt(std::string(Localizator::FORCE_LANG_KEY), static_cast<int>(*c.current));
  Localizator::ChangeLanguage();
  EXPECT_EQ(Localizator::GetLanguage(), c.expected);
  EXPECT_EQ(raised, 1);
}

// With three columns the step is (index + 1) % 3: Russian 1 gives German 2, and German 2 gives
// English 0. A language without a column counts as standing on the first, so it goes to the
// second. A lone column leads back to itself and still raises the event. With English at 0 and 2
// the first is used; starting from 2 would wrap to English again.
INSTANTIATE_TEST_SUITE_P(
    Localizator, CycleCases,
    ::testing::Values(
        CycleCase{"FromDeviceLanguage", kThreeColumns, {}, Language::Russian},
        CycleCase{"FromMiddle", kThreeColumns, Language::Russian, Language::German},
        CycleCase{"WrapsAfterLast", kThreeColumns, Language::German, Language::English},
        CycleCase{"WithoutColumnGoesToSecond", kThreeColumns, Language::Japanese, Language::Russian},
        CycleCase{"UndefinedCodeGoesToSecond", kThreeColumns, static_cast<Language>(77), Language::Russian},
        CycleCase{"OneColumnStays", "key\tRussian\nlevel\tуровень\n", Language::Russian, Language::Russian},
        CycleCase{"OneColumnFromElsewhere", "key\tRussian\nlevel\tуровень\n", {}, Language::Russian},
        CycleCase{"DuplicateColumnsUseFirst", "key\tEnglish\tRussian\tEnglish\nk\ta\tb\tc\n", Language::English,
                  Language::Russian}),
    [](const ::testing::TestParamInfo<CycleCase>& info) { return std::string(info.param.name); });

TEST_F(ChangeLanguageTest, FullCycleVisitsEveryColumnOnce) {
  std::vector<Language> visited;
  for (int i = 0; i < 3; ++i) {
    Localizator::ChangeLanguage();
    visited.push_back(Localizator::GetLanguage());
  }
  // The start is the device's English, so English comes last, after the wrap.
  EXPECT_EQ(visited, (std::vector<Language>{Language::Russian, Language::German, Language::English}));
  EXPECT_EQ(raised, 3);
}

TEST_F(ChangeLanguageTest, CyclingWithoutColumnsDoesNothing) {
  UseTable("key\nlevel\tlevel\n");
  Localizator::ParseTranslations();
  Localizator::ChangeLanguage();
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(std::string(Localizator::FORCE_LANG_KEY)));
}

TEST_F(ChangeLanguageTest, RunLanguageWinsUntilThePlayerChooses) {
  Engine::PlayerPrefs::SetInt(std::string(Localizator::FORCE_LANG_KEY), static_cast<int>(Language::German));
  Localizator::ForceLanguageForRun(Language::Russian);
  EXPECT_EQ(Localizator::Translate("level"), "уровень");
  EXPECT_EQ(StoredLanguage(), static_cast<int>(Language::German));  // never stored

  // Going on from the stored German would wrap to English, so German here shows the step began at
  // Russian. The run language must also give way now, or GetLanguage would still say Russian.
  Localizator::ChangeLanguage();  // from Russian, the run language
  EXPECT_EQ(Localizator::GetLanguage(), Language::German);
  Localizator::ChangeLanguage();
  EXPECT_EQ(Localizator::GetLanguage(), Language::English);
}

TEST(ChangeLanguagePersistence, TheChoiceSurvivesARestartWithoutAnOrderlyExit) {
  Testing::TempDir dir;
  Testing::LocaleEnvironment environment;
  // The device says English, so Ukrainian below can come only from the stored file.
  environment.Set("en_US.UTF-8", std::nullopt, std::nullopt);
  {
    Testing::TestWorld first;
    Engine::Application::SetDataPath(dir.path().string());
    Localizator::ChangeLanguage(Language::Ukrainian);
    // The file is written at once, so a crash right after the choice keeps it.
    Testing::TestWorld second;
    Engine::Application::SetDataPath(dir.path().string());
    EXPECT_EQ(Localizator::GetLanguage(), Language::Ukrainian);
  }
}

}  // namespace
