/*
 * Runs fixed texts and locales through this build's case mapping and decimal-mark lookup, and
 * compares the results with another build's. Answers are stored by position without their inputs,
 * so both builds need the same tables in the same order. The checker recomputes the answers
 * instead of holding expected ones, so an empty list of faults means that the two builds agree.
 */
#include "tests/web/backends/TextAnswers.h"

#include "engine/device/Culture.h"
#include "engine/text/CaseMapping.h"

namespace Testing::TextAnswers {

namespace {

using nlohmann::json;

struct CaseInput {
  const char* text;
  const char* locale;
};

// The languages whose rules differ from the neutral ones, and a few that do not.
const CaseInput kCases[] = {
    {"istanbul IŞIK", "tr"}, {"straße", "de"},       {"ΟΔΟΣ οδός", "el"}, {"Ёлка їжак", "ru"}, {"Ёлка їжак", "uk"},
    {"ŁÓDŹ nível", "pl"},    {"école", "fr"},        {"ﬁx ǆ", ""},        {"istanbul", ""},    {"Mow the lawn", "en"},
    {"草を刈る", "ja"},      {"lithuanian i̇̀", "lt"}, {"Iİıi", "az"},
};

// Locales whose decimal mark the data of every current browser and ICU agree on.
const char* const kLocales[] = {"de_DE", "en_US", "fr_FR", "ru_RU", "ja_JP", "pt_BR", "C", ""};

}  // namespace

json WriteAll() {
  json cases = json::array();
  // Each case becomes the pair [upper, lower], so one comparison in Faults covers both directions.
  for (const CaseInput& c : kCases)
    cases.push_back({Engine::Text::ToUpper(c.text, c.locale), Engine::Text::ToLower(c.text, c.locale)});
  json marks = json::array();
  for (const char* locale : kLocales) marks.push_back(Engine::Culture::DecimalSeparatorOf(locale));
  return {{"cases", cases}, {"decimalMarks", marks}};
}

std::vector<std::string> Faults(const json& written) {
  std::vector<std::string> faults;
  json mine = WriteAll();
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    // A missing key or a list shorter than the table throws here; BackEndAnswers::Faults turns
    // that into a single fault.
    json theirs = written.at("cases").at(i);
    if (theirs != mine["cases"][i])
      faults.push_back(std::string("case of \"") + kCases[i].text + "\" in \"" + kCases[i].locale +
                       "\": " + theirs.dump() + " here " + mine["cases"][i].dump());
  }
  for (std::size_t i = 0; i < std::size(kLocales); ++i) {
    json theirs = written.at("decimalMarks").at(i);
    if (theirs != mine["decimalMarks"][i])
      faults.push_back(std::string("decimal mark of \"") + kLocales[i] + "\": " + theirs.dump() + " here " +
                       mine["decimalMarks"][i].dump());
  }
  return faults;
}

}  // namespace Testing::TextAnswers
