// The shipped table: complete in every column, and holding every key the game's code and content
// ask for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "game/localisation/Localizator.h"
#include "game/localisation/TranslationTable.h"
#include "game/localisation/Utf8Text.h"
#include "tests/game/localisation/LocalisationFixture.h"

using Kestrova::Language;

namespace {

// Binary mode keeps the line ends as stored, which the line count further down relies on. A file
// that cannot be opened reads as an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ShippedTable() { return ReadFile(Testing::SourceDir() / "assets" / "translations.txt"); }

// Keys written as literals in the calls that take one.
std::map<std::string, std::string> KeysUsedIn(const std::string& source, const std::string& where) {
  // Group 1 captures the key of a call, group 2 that of an assignment. The word boundary keeps
  // "sceneId" from passing as "Id". Literals containing a backslash do not match, and keys put
  // together at run time are not seen.
  static const std::regex kUses(
      R"re((?:\bTranslate|\bSetId)\(\s*"([^"\\]*)"|(?:\bId|\bwaitTextKey)\s*=\s*"([^"\\]*)")re");
  std::map<std::string, std::string> keys;
  // Only one of the two groups takes part in a match, so the other must not be read as the key.
  for (auto it = std::sregex_iterator(source.begin(), source.end(), kUses); it != std::sregex_iterator(); ++it)
    keys.emplace((*it)[1].matched ? (*it)[1].str() : (*it)[2].str(), where);
  return keys;
}

// Every key used in the sources, with the file that uses it.
std::map<std::string, std::string> KeysUsedInSources() {
  std::map<std::string, std::string> keys;
  for (const char* top : {"game", "content", "platform"}) {
    std::filesystem::path folder = Testing::SourceDir() / top;
    // Iterating a folder that does not exist would throw, so an absent one is passed over.
    if (!std::filesystem::exists(folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h") continue;
      std::string relative = std::filesystem::relative(entry.path(), Testing::SourceDir()).string();
      // Merging keeps the entry already present, so a key used in several files is reported with
      // just one of them.
      keys.merge(KeysUsedIn(ReadFile(entry.path()), relative));
    }
  }
  return keys;
}

// Guards the scanner itself: if the pattern stopped matching, the check of used keys would find
// nothing to test and pass. The snippet includes a space after the parenthesis and the near miss
// "sceneId".
TEST(TranslationsContent, KeyScannerFindsEveryKindOfUse) {
  std::string source = R"(
    caption->text = Localizator::Translate("level", CaseType::Capitalize) + " 1";
    Translate( "win_title" );
    title->SetId("settings");
    localize->Id = "continue";
    button->waitTextKey = "ad_waiting";
    sceneId = "not_a_key";
  )";
  auto keys = KeysUsedIn(source, "snippet");
  std::set<std::string> found;
  for (const auto& [key, where] : keys) found.insert(key);
  EXPECT_EQ(found, (std::set<std::string>{"level", "win_title", "settings", "continue", "ad_waiting"}));
}

TEST(TranslationsContent, EveryColumnIsANamedLanguageAndTheRequiredOnesAreThere) {
  std::string text = ShippedTable();
  ASSERT_FALSE(text.empty()) << "assets/translations.txt is missing";
  // The header is split by hand, without the reader's own stripping, so a stray space or carriage
  // return in a cell fails the name check below.
  std::string header = text.substr(0, text.find('\n'));
  std::stringstream cells(header);
  std::string cell;
  std::getline(cells, cell, '\t');  // the label
  std::set<Language> columns;
  while (std::getline(cells, cell, '\t')) {
    Language language;
    EXPECT_TRUE(Kestrova::TryParseEnum(cell, language)) << "header cell '" << cell << "' is no language name";
    // Inserting into a set reports false for a language already there, which exposes a repeated
    // column.
    EXPECT_TRUE(columns.insert(language).second) << cell << " has two columns";
  }
  for (Language required :
       {Language::English, Language::Russian, Language::German, Language::French, Language::Spanish,
        Language::Portuguese, Language::Italian, Language::Turkish, Language::Polish, Language::Ukrainian})
    EXPECT_TRUE(columns.contains(required)) << Kestrova::LanguageName(required) << " has no column";
}

TEST(TranslationsContent, EveryRowHasATextInEveryColumnAndKeysAreUnique) {
  std::string text = ShippedTable();
  // Sanitizing changes only invalid bytes, so equal text means there were none.
  EXPECT_EQ(Kestrova::SanitizeUtf8(text), text) << "the table is not valid UTF-8";
  Kestrova::TranslationTable table = Kestrova::ParseTranslationTable(text);
  ASSERT_TRUE(table.languages.has_value());
  ASSERT_FALSE(table.rows.empty());
  std::set<std::string> keys;
  for (const Kestrova::Trans& row : table.rows) {
    EXPECT_TRUE(keys.insert(row.code).second) << "duplicate key " << row.code;
    // The reader strips each line, so an empty last cell vanishes and shows up here as a short
    // row; empty cells further left are caught by the loop below.
    EXPECT_EQ(row.val.size(), table.languages->size()) << "row " << row.code << " has the wrong number of cells";
    for (std::size_t i = 0; i < row.val.size(); ++i)
      EXPECT_FALSE(row.val[i].empty()) << row.code << " is empty in " << Kestrova::LanguageName((*table.languages)[i]);
  }
  // Data lines that the reader would skip are mistakes in the file.
  std::size_t dataLines = 0;
  // The count assumes that every line, the last included, ends in a line feed. With 50 rows and
  // the header there must be 51; a blank line or a missing final line feed breaks the match.
  for (char c : text) dataLines += c == '\n';
  EXPECT_EQ(table.rows.size() + 1, dataLines) << "a line of the table is not a row";
}

TEST(TranslationsContent, EveryKeyUsedInCodeOrContentIsInTheTable) {
  Kestrova::TranslationTable table = Kestrova::ParseTranslationTable(ShippedTable());
  std::set<std::string> keys;
  for (const Kestrova::Trans& row : table.rows) keys.insert(row.code);
  for (const auto& [key, where] : KeysUsedInSources())
    EXPECT_TRUE(keys.contains(key)) << "key \"" << key << "\" used in " << where
                                    << " is not in assets/translations.txt";
}

TEST(TranslationsContent, TheKeysDocumentedAreTheKeysInTheTable) {
  Kestrova::TranslationTable table = Kestrova::ParseTranslationTable(ShippedTable());
  std::set<std::string> inTable;
  for (const Kestrova::Trans& row : table.rows) inTable.insert(row.code);
  std::string doc = ReadFile(Testing::SourceDir() / "docs" / "localisation.md");
  // Matches a table line of the document whose first cell is a key in back quotes; headings and
  // separator lines do not fit.
  static const std::regex kRow(R"(\n\| `([^`]+)` \|)");
  std::set<std::string> documented;
  for (auto it = std::sregex_iterator(doc.begin(), doc.end(), kRow); it != std::sregex_iterator(); ++it)
    documented.insert((*it)[1].str());
  // Comparing whole sets catches both a key left out of the document and one that remains there
  // after leaving the table.
  EXPECT_EQ(documented, inTable) << "docs/localisation.md lists other keys than the table";
}

using ShippedTableTest = Testing::LocalisationTest;

TEST_F(ShippedTableTest, LoadsFromTheAssetsFolder) {
  // Points the asset loader at the real folder, so the lookups below go through file loading as
  // well as parsing, unlike the other tests here that parse the text directly.
  testWorld.world().Assets().SetRoot(Testing::SourceDir() / "assets");
  UseDeviceLocale("ru_RU.UTF-8");
  EXPECT_EQ(Kestrova::Localizator::Translate("level", Kestrova::CaseType::Capitalize), "Уровень");
  EXPECT_EQ(Kestrova::Localizator::Translate("level", Kestrova::CaseType::Capitalize, Language::Turkish), "Seviye");
  EXPECT_EQ(Kestrova::Localizator::Translate("language_name", Language::Ukrainian), "Українська");
}

}  // namespace
