/*
 * Checks how a language is worked out from the surroundings: from a locale string, from the
 * environment variables and from an option typed by name. LanguageFromLocale does the mapping,
 * DeviceLanguage picks the string to map, and Localizator uses the result when no language is
 * forced. LocaleEnvironment clears the locale variables first and puts them back at the end, so
 * the host's own locale has no influence.
 */
#include <gtest/gtest.h>

#include "engine/device/SystemInfo.h"
#include "engine/prefs/PrefsStore.h"
#include "game/localisation/DeviceLanguage.h"
#include "game/localisation/Localizator.h"
#include "tests/game/localisation/LocalisationFixture.h"

using Kestrova::Language;

namespace {

struct LocaleCase {
  const char* locale;
  Language expected;
};

class LocaleMapping : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleMapping, NamesTheLanguage) {
  EXPECT_EQ(Kestrova::LanguageFromLocale(GetParam().locale), GetParam().expected) << GetParam().locale;
}

// The encoding and the @ part do not count, nor does letter case, as ES_es shows. For Chinese the
// region picks the script, but a written script wins: zh-Hant-CN is Traditional although CN alone
// gives Simplified, and bare zh stays Chinese. C, POSIX and an empty string mean English, while a
// language with no match gives Unknown, so callers can tell the two apart.
INSTANTIATE_TEST_SUITE_P(
    Desktop, LocaleMapping,
    ::testing::Values(LocaleCase{"ru_RU.UTF-8", Language::Russian}, LocaleCase{"pt_BR", Language::Portuguese},
                      LocaleCase{"pt_PT.UTF-8", Language::Portuguese}, LocaleCase{"zh_CN", Language::ChineseSimplified},
                      LocaleCase{"zh_SG.GB2312", Language::ChineseSimplified},
                      LocaleCase{"zh_TW.UTF-8", Language::ChineseTraditional},
                      LocaleCase{"zh_HK", Language::ChineseTraditional},
                      LocaleCase{"zh-Hant-CN", Language::ChineseTraditional}, LocaleCase{"zh", Language::Chinese},
                      LocaleCase{"C", Language::English}, LocaleCase{"C.UTF-8", Language::English},
                      LocaleCase{"POSIX", Language::English}, LocaleCase{"", Language::English},
                      LocaleCase{"en_US.UTF-8", Language::English}, LocaleCase{"de_AT.UTF-8@euro", Language::German},
                      LocaleCase{"tr_TR", Language::Turkish}, LocaleCase{"uk_UA.UTF-8", Language::Ukrainian},
                      LocaleCase{"pl_PL", Language::Polish}, LocaleCase{"nb_NO.UTF-8", Language::Norwegian},
                      LocaleCase{"nn_NO", Language::Norwegian}, LocaleCase{"sr_RS@latin", Language::SerboCroatian},
                      LocaleCase{"he_IL", Language::Hebrew}, LocaleCase{"ES_es", Language::Spanish},
                      LocaleCase{"fr", Language::French}, LocaleCase{"hi_IN.UTF-8", Language::Unknown},
                      LocaleCase{"xx", Language::Unknown}));

TEST(DeviceLocale, FirstSetVariableWins) {
  Testing::LocaleEnvironment environment;
  Testing::TestWorld world;
  // The arguments stand for LC_ALL, LC_MESSAGES and LANG, in falling priority. The steps below
  // take the front ones away in turn, and the answer follows without a reset, so the variables are
  // read at each call.
  environment.Set("de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8");
  EXPECT_EQ(Kestrova::DeviceLanguage(), Language::German);
  environment.Set("", "fr_FR.UTF-8", "ru_RU.UTF-8");  // empty counts as unset
  EXPECT_EQ(Kestrova::DeviceLanguage(), Language::French);
  environment.Set(std::nullopt, std::nullopt, "ru_RU.UTF-8");
  EXPECT_EQ(Kestrova::DeviceLanguage(), Language::Russian);
  environment.Set(std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(Kestrova::DeviceLanguage(), Language::English);
  // All variables are unset here, so Portuguese can come only from the override.
  Engine::SystemInfo::SetSystemLanguageOverride("pt_BR");
  EXPECT_EQ(Kestrova::DeviceLanguage(), Language::Portuguese);
}

TEST(DeviceLocale, ReachesTheLocalizatorWhenNothingIsForced) {
  Testing::LocaleEnvironment environment;
  environment.Set(std::nullopt, std::nullopt, "uk_UA.UTF-8");
  Testing::TestWorld world;
  EXPECT_EQ(Kestrova::Localizator::GetLanguage(), Language::Ukrainian);
  // A string under the key is no forced language.
  Engine::PlayerPrefs::SetString(std::string(Kestrova::Localizator::FORCE_LANG_KEY), "Russian");
  EXPECT_EQ(Kestrova::Localizator::GetLanguage(), Language::Ukrainian);
}

// Names match in any letter case, unlike Localizator::TryParse, which wants the exact spelling;
// anything else is tried as a locale. Bad input gives no value instead of a default: an empty
// string is English to LanguageFromLocale but nothing here, and Unknown is refused although it is
// a language name.
TEST(LanguageOption, AcceptsNamesAndLocales) {
  EXPECT_EQ(Kestrova::LanguageFromOption("Russian"), Language::Russian);
  EXPECT_EQ(Kestrova::LanguageFromOption("turkish"), Language::Turkish);
  EXPECT_EQ(Kestrova::LanguageFromOption("CHINESESIMPLIFIED"), Language::ChineseSimplified);
  EXPECT_EQ(Kestrova::LanguageFromOption("pt_BR"), Language::Portuguese);
  EXPECT_EQ(Kestrova::LanguageFromOption("de"), Language::German);
  EXPECT_EQ(Kestrova::LanguageFromOption("Unknown"), std::nullopt);
  EXPECT_EQ(Kestrova::LanguageFromOption("klingon"), std::nullopt);
  EXPECT_EQ(Kestrova::LanguageFromOption(""), std::nullopt);
}

}  // namespace
