/*
 * Checks the way from a tab-separated table to the text a player sees. The header names the
 * language columns, each later line becomes a key with its array of texts, and Translate picks a
 * text by key and language and then applies the letter case. The table is parsed on first use and
 * kept, so a test has to register its table before the first lookup or call ParseTranslations
 * afterwards. Most cases run through one parameterised test; the rest look at the parsed rows,
 * broken bytes and language names.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PrefsStore.h"
#include "game/localisation/Localizator.h"
#include "tests/game/localisation/LocalisationFixture.h"

using Kestrova::CaseType;
using Kestrova::Language;
using Kestrova::Localizator;

namespace {

// A line is stripped as a whole, split at tabs, and its cells are stripped in turn, here including
// the no-break space. Stripping the line can shift cells: in the row led by a tab, the Russian
// text ends up in the first column. Nine rows survive, as the blank line and the one-cell line are
// dropped.
constexpr const char* kTable =
    "key\tEnglish\tRussian\n"
    "level\tlevel\tуровень\n"
    "short\tonly english\n"
    "dup\tfirst\tпервый\n"
    "dup\tsecond\tвторой\n"
    "br\tone<br>two\tодин<br>два\n"
    "   \n"
    "padded\t \u00a0 wide  \t\t  широкий \n"  // the Russian cell is the third: an empty cell lies between
    "blank\tBlank\t\n"                        // the line is stripped: Russian has no cell at all
    "hole\tHole\t\tafter\n"                   // an empty Russian cell inside the row
    "\tled by a tab\tс табуляцией\n"          // the stripped line's first cell is the key
    "lonely\n";

// The carriage return clings to the last cell; if it stayed, the header would read "Russian\r" and
// name no language.
constexpr const char* kCrLfTable = "key\tEnglish\tRussian\r\nlevel\tlevel\tуровень\r\nnext\tnext\tследующий\r\n";
// Header cells are not stripped one by one: "Russian " is no name, nor is "russian".
constexpr const char* kWrongCaseHeader =
    "key\tRussian \trussian\tGerman\n"
    "k\tfirst\tsecond\tdritte\n";
constexpr const char* kHeaderOnly = "key\tEnglish\tRussian\nlevel\tlevel\tуровень\n";
// The header names no language, so the row below it is not used, even though it has texts.
constexpr const char* kLabelOnly = "key\nlevel\tlevel\tуровень\n";
constexpr const char* kRussianOnly = "key\tRussian\nlevel\tуровень\n";

struct TranslateCase {
  // Becomes part of the gtest name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  const char* table;  // nullptr: no table asset at all
  const char* deviceLocale;
  std::optional<int> forced;  // stored under "localizatorForceLanguage"
  const char* key;
  std::optional<CaseType> caseType;
  // Unknown means that no language is asked for and the active one answers.
  Language language;
  const char* expected;
};

std::ostream& operator<<(std::ostream& out, const TranslateCase& c) { return out << c.name; }

using TableTest = Testing::LocalisationTest;

class TranslateCases : public Testing::LocalisationTest, public ::testing::WithParamInterface<TranslateCase> {};

// Table, locale and stored code must all be in place before Translate, which parses the table on
// its first call.
TEST_P(TranslateCases, GiveTheExpectedText) {
  const TranslateCase& c = GetParam();
  if (c.table) UseTable(c.table);
  UseDeviceLocale(c.deviceLocale);
  if (c.forced) Engine::PlayerPrefs::SetInt(std::string(Localizator::FORCE_LANG_KEY), *c.forced);
  // An absent case type selects the overload without one, so a case can tell it apart from an
  // explicit Normal.
  std::string got =
      c.caseType ? Localizator::Translate(c.key, *c.caseType, c.language) : Localizator::Translate(c.key, c.language);
  EXPECT_EQ(got, c.expected);
}

constexpr auto U = Language::Unknown;
using Testing::kCap, Testing::kLower, Testing::kUpper;
constexpr auto kNormal = CaseType::Normal;

// A language without a column, or a row too short for it, gets the row's first text, but an empty
// cell inside the row stays empty: "short" gives "only english" while "hole" gives "". A missing
// key is returned itself, with the letter case applied. In the wrong-case header the first unnamed
// column counts as English and the second as Unknown, so a Russian device finds no column and gets
// "first", while hi_IN maps to Unknown and gets "second".
INSTANTIATE_TEST_SUITE_P(
    Localizator, TranslateCases,
    ::testing::Values(
        // Which language answers.
        TranslateCase{"DeviceLanguageRussian", kTable, "ru_RU.UTF-8", {}, "level", {}, U, "уровень"},
        TranslateCase{"DeviceLanguageEnglish", kTable, "en_GB.UTF-8", {}, "level", {}, U, "level"},
        TranslateCase{"DeviceWithoutColumnGetsFirstText", kTable, "de_DE.UTF-8", {}, "level", {}, U, "level"},
        TranslateCase{"ForcedWinsOverDevice", kTable, "ru_RU.UTF-8", 10, "level", {}, U, "level"},
        TranslateCase{"ForcedRussianOnEnglishDevice", kTable, "en_US", 30, "level", {}, U, "уровень"},
        TranslateCase{"ForcedWithoutColumnGetsFirstText", kTable, "ru_RU", 22, "level", {}, U, "level"},
        TranslateCase{"ForcedUndefinedCodeGetsFirstText", kTable, "ru_RU", 99, "level", {}, U, "level"},
        TranslateCase{"ExplicitLanguageWinsOverActive", kTable, "en_US", 10, "level", {}, Language::Russian, "уровень"},
        // Case treatments, of a translation and of a missing key.
        TranslateCase{"CapitalizeRussian", kTable, "ru_RU", {}, "level", kCap, U, "Уровень"},
        TranslateCase{"UppercaseRussian", kTable, "ru_RU", {}, "level", kUpper, U, "УРОВЕНЬ"},
        TranslateCase{"MissingKey", kTable, "ru_RU", {}, "No_Such Key", {}, U, "No_Such Key"},
        TranslateCase{"MissingKeyNormal", kTable, "ru_RU", {}, "No_Such Key", kNormal, U, "No_Such Key"},
        TranslateCase{"MissingKeyUppercase", kTable, "ru_RU", {}, "No_Such Key", kUpper, U, "NO_SUCH KEY"},
        TranslateCase{"MissingKeyCapitalize", kTable, "ru_RU", {}, "No_Such Key", kCap, U, "No_such key"},
        TranslateCase{"MissingKeyLowercase", kTable, "ru_RU", {}, "No_Such Key", kLower, U, "no_such key"},
        TranslateCase{"KeysAreCaseSensitive", kTable, "ru_RU", {}, "Level", {}, U, "Level"},
        // Malformed rows.
        TranslateCase{"ShortRowGetsFirstText", kTable, "ru_RU", {}, "short", {}, U, "only english"},
        TranslateCase{"FirstDuplicateWins", kTable, "ru_RU", {}, "dup", {}, U, "первый"},
        TranslateCase{"BrBecomesLineFeed", kTable, "ru_RU", {}, "br", {}, U, "один\nдва"},
        TranslateCase{"CellsAreStripped", kTable, "en_US", {}, "padded", {}, U, "wide"},
        TranslateCase{"EmptyCellsCount", kTable, "ru_RU", {}, "padded", {}, U, ""},
        TranslateCase{"StrippedLineLosesTrailingCell", kTable, "ru_RU", {}, "blank", {}, U, "Blank"},
        TranslateCase{"EmptyCellStaysEmpty", kTable, "ru_RU", {}, "hole", kCap, U, ""},
        TranslateCase{"LeadingTabIsStripped", kTable, "ru_RU", {}, "led by a tab", {}, U, "с табуляцией"},
        TranslateCase{"RowWithOneCellIsSkipped", kTable, "ru_RU", {}, "lonely", kUpper, U, "LONELY"},
        // Table shapes.
        TranslateCase{"CrLfLineEnds", kCrLfTable, "ru_RU", {}, "next", {}, U, "следующий"},
        TranslateCase{"WrongCaseHeaderIsEnglishThenUnknown", kWrongCaseHeader, "ru_RU", {}, "k", {}, U, "first"},
        TranslateCase{"UnknownColumnAnswersUnknownDevice", kWrongCaseHeader, "hi_IN", {}, "k", {}, U, "second"},
        TranslateCase{"UnknownHeaderFirstColumnIsEnglish", kWrongCaseHeader, "en_US", {}, "k", {}, U, "first"},
        TranslateCase{"NamedColumnAfterUnknownOnes", kWrongCaseHeader, "de_DE", {}, "k", {}, U, "dritte"},
        TranslateCase{"SingleColumn", kRussianOnly, "en_US", {}, "level", {}, U, "уровень"},
        TranslateCase{"LabelOnlyHeaderHasNoRows", kLabelOnly, "ru_RU", {}, "level", kCap, U, "Level"},
        TranslateCase{"NoTableGivesKey", nullptr, "ru_RU", {}, "level", kUpper, U, "LEVEL"},
        TranslateCase{"HeaderAndRow", kHeaderOnly, "ru_RU", {}, "level", kCap, U, "Уровень"}),
    [](const ::testing::TestParamInfo<TranslateCase>& info) { return std::string(info.param.name); });

TEST_F(TableTest, TableShapeIsExposedAsRead) {
  UseTable(kTable);
  ASSERT_TRUE(Localizator::Languages().has_value());
  EXPECT_EQ(*Localizator::Languages(), (std::vector<Language>{Language::English, Language::Russian}));
  // The index counts language columns from 0 and leaves out the key column, so it fits val
  // directly; -1 means no such column.
  EXPECT_EQ(Localizator::GetLangIndex(Language::Russian), 1);
  EXPECT_EQ(Localizator::GetLangIndex(Language::German), -1);
  // Rows in file order, duplicates kept, blank and one-cell lines skipped.
  const auto& rows = Localizator::GetTranslations();
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[3].code, "dup");
  EXPECT_EQ(rows[3].val[0], "second");
  // The third text is kept although the header names two languages, and the empty cell holds its
  // place so that later ones do not move up.
  EXPECT_EQ(rows[5].val, (std::vector<std::string>{"wide", "", "широкий"}));
  EXPECT_EQ(rows[0].ToString(), "level: level, уровень");
  // The stored array itself, so repeated lookups share it; a missing key gets an empty array.
  EXPECT_EQ(&Localizator::GetValuesForKey("dup"), &rows[2].val);
  EXPECT_TRUE(Localizator::GetValuesForKey("nothing").empty());
}

TEST_F(TableTest, MissingOrEmptyTablesHaveNoLanguages) {
  EXPECT_FALSE(Localizator::Languages().has_value());
  EXPECT_TRUE(Localizator::GetTranslations().empty());
  EXPECT_EQ(Localizator::GetLangIndex(Language::English), -1);

  UseTable("key\t\n");  // the stripped header is the label alone
  // The lookups above already ran without a table, so the new one has to be parsed explicitly.
  Localizator::ParseTranslations();
  EXPECT_FALSE(Localizator::Languages().has_value());
}

TEST_F(TableTest, BytesThatAreNotUtf8AreReplaced) {
  // 0xff and 0xfe can never occur in UTF-8 and give one replacement each. 0xc3 opens a two-byte
  // character that the line end cuts off, which gives a third. The valid characters around them
  // survive.
  UseTable("key\tEnglish\nbad\tok\xff\xfe!\xc3\n");
  std::string text = Localizator::Translate("bad", Language::English);
  EXPECT_EQ(text, "ok\uFFFD\uFFFD!\uFFFD");
  EXPECT_EQ(Localizator::Translate("bad", CaseType::Uppercase, Language::English), "OK\uFFFD\uFFFD!\uFFFD");
}

TEST_F(TableTest, TheTableIsReadOnceOnFirstUse) {
  UseTable(kTable);
  EXPECT_EQ(Localizator::Translate("level", Language::Russian), "уровень");
  // Replaces the asset under the same name, yet the old text still answers, because the parsed
  // rows are not tied to the asset.
  UseTable("key\tEnglish\tRussian\nlevel\tlevel\tдругой\n");
  EXPECT_EQ(Localizator::Translate("level", Language::Russian), "уровень");
}

TEST(LocalizatorNames, AllLanguageNamesInCodeOrder) {
  std::vector<std::string> names = Localizator::GetAllLanguagesNames();
  // Positions 10 and 30 match the codes the cases above store for English and Russian; Unknown
  // closes the list at position 42.
  ASSERT_EQ(names.size(), 43u);
  EXPECT_EQ(names.front(), "Afrikaans");
  EXPECT_EQ(names[10], "English");
  EXPECT_EQ(names[18], "Hungarian");
  EXPECT_EQ(names[30], "Russian");
  EXPECT_EQ(names[40], "ChineseSimplified");
  EXPECT_EQ(names.back(), "Unknown");

  Language parsed = Language::Russian;
  EXPECT_TRUE(Localizator::TryParse("Ukrainian", parsed));
  EXPECT_EQ(parsed, Language::Ukrainian);
  // Letter case must match exactly. A failed parse still overwrites the output, so a caller cannot
  // keep a default in it and has to check the result.
  EXPECT_FALSE(Localizator::TryParse("ukrainian", parsed));
  EXPECT_EQ(parsed, Language::Afrikaans);  // the zero value on failure
  // Starts at a value other than the expected one, so the check shows that the output was written.
  CaseType caseType = CaseType::Lowercase;
  EXPECT_TRUE(Localizator::TryParse("Capitalize", caseType));
  EXPECT_EQ(caseType, CaseType::Capitalize);
}

}  // namespace
