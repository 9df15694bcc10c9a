/*
 * Checks how letter case is applied to text in different languages. A table of cases feeds
 * ApplyCase directly, with the language given, so it needs neither a translation table nor a
 * world. A second fixture goes through Localizator with a Turkish device, where the open question
 * is which language's rules get picked: those of the text found, not simply the active ones.
 * Turkish serves as the probe because its capital of i differs from the English one.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PrefsStore.h"
#include "game/localisation/Localizator.h"
#include "game/localisation/TextCase.h"
#include "tests/game/localisation/LocalisationFixture.h"

using Kestrova::CaseType;
using Kestrova::Language;
using Kestrova::Localizator;

namespace {

struct CaseMappingCase {
  const char* text;
  CaseType caseType;
  Language language;
  const char* expected;
};

class CaseMapping : public ::testing::TestWithParam<CaseMappingCase> {};

TEST_P(CaseMapping, FollowsTheLanguagesRules) {
  const CaseMappingCase& c = GetParam();
  // The struct has no printer of its own, so the text is streamed to show which row failed.
  EXPECT_EQ(Kestrova::ApplyCase(c.text, c.caseType, c.language), c.expected) << c.text;
}

using Testing::kCap, Testing::kLower, Testing::kUpper;

INSTANTIATE_TEST_SUITE_P(Languages, CaseMapping,
                         ::testing::Values(
                             // Russian and Ukrainian: Cyrillic letters beyond the basic block.
                             CaseMappingCase{"ёлка", kCap, Language::Russian, "Ёлка"},
                             CaseMappingCase{"ЁЛКА", kCap, Language::Russian, "Ёлка"},
                             CaseMappingCase{"уровень пройден", kUpper, Language::Russian, "УРОВЕНЬ ПРОЙДЕН"},
                             CaseMappingCase{"ПРОДОЛЖИТЬ", kLower, Language::Russian, "продолжить"},
                             CaseMappingCase{"їжак", kCap, Language::Ukrainian, "Їжак"},
                             // Turkish: dotted and dotless i are different letters.
                             CaseMappingCase{"istanbul", kUpper, Language::Turkish, "İSTANBUL"},
                             CaseMappingCase{"istanbul", kCap, Language::Turkish, "İstanbul"},
                             CaseMappingCase{"ISPARTA", kLower, Language::Turkish, "ısparta"},
                             CaseMappingCase{"IŞIK", kCap, Language::Turkish, "Işık"},
                             CaseMappingCase{"istanbul", kUpper, Language::English, "ISTANBUL"},
                             CaseMappingCase{"ISPARTA", kLower, Language::English, "isparta"},
                             // Others.
                             CaseMappingCase{"straße", kUpper, Language::German, "STRASSE"},
                             CaseMappingCase{"ÉCOLE", kCap, Language::French, "École"},
                             CaseMappingCase{"ŁÓDŹ", kCap, Language::Polish, "Łódź"},
                             CaseMappingCase{"nível", kCap, Language::Portuguese, "Nível"},
                             // Short texts: fewer than two characters are upper-cased whole.
                             CaseMappingCase{"ж", kCap, Language::Russian, "Ж"},
                             CaseMappingCase{"a", kCap, Language::English, "A"},
                             CaseMappingCase{"", kCap, Language::English, ""},
                             CaseMappingCase{"", kUpper, Language::English, ""},
                             CaseMappingCase{"mIxEd CaSe", CaseType::Normal, Language::English, "mIxEd CaSe"}));

class TranslatedCase : public Testing::LocalisationTest {
 protected:
  // The english_only row has a single text, so a Turkish reader falls back to the English one. The
  // Turkish locale makes Turkish active without storing a choice.
  void SetUp() override {
    UseTable(
        "key\tEnglish\tTurkish\tRussian\n"
        "info\tinfo\tbilgi\tинфо\n"
        "english_only\tlist\n");
    UseDeviceLocale("tr_TR.UTF-8");
  }
};

TEST_F(TranslatedCase, UsesTheRulesOfTheLanguageTheTextIsWrittenIn) {
  EXPECT_EQ(Localizator::Translate("info", CaseType::Uppercase), "BİLGİ");
  // A Turkish player shown the English fallback text reads English capitals.
  EXPECT_EQ(Localizator::Translate("english_only", CaseType::Uppercase), "LIST");
  // The language asked for beats the active one: Turkish rules would turn the i of info into İ.
  EXPECT_EQ(Localizator::Translate("info", CaseType::Uppercase, Language::English), "INFO");
  EXPECT_EQ(Localizator::Translate("info", CaseType::Capitalize, Language::Russian), "Инфо");
  // FirstLetterToUpper has no language of its own: the active one.
  EXPECT_EQ(Localizator::FirstLetterToUpper("iSTANBUL"), "İstanbul");
  // The same input now gives a plain I, so the active language is looked up at each call.
  Localizator::ChangeLanguage(Language::English);
  EXPECT_EQ(Localizator::FirstLetterToUpper("iSTANBUL"), "Istanbul");
}

}  // namespace
