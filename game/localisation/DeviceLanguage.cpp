/*
 * Turns a locale string into a Language in two steps: the string is split into a language and a
 * region or script, then the language is looked up in a code table, with Chinese decided by the
 * region instead. The device lookup runs the engine's locale through this and remembers the last
 * result per thread. The option lookup tries the enum names first and falls back to the same
 * locale mapping, turning an unlisted language into no value.
 */
#include "game/localisation/DeviceLanguage.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/device/SystemInfo.h"

namespace Kestrova {

namespace {

struct LocaleParts {
  std::string language;  // lower case
  std::string region;    // upper case: "BR", or a script such as "HANT"
};

std::string Lower(std::string_view text) {
  std::string out(text);
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char can hold for non-ASCII bytes.
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

// language[_REGION][.codeset][@modifier]; '-' separates as in language tags. Only the first
// subtag after the language is kept, except that a script ("Hans", "Hant") wins over a region.
LocaleParts SplitLocale(std::string_view locale) {
  LocaleParts parts;
  if (auto at = locale.find('@'); at != std::string_view::npos) locale = locale.substr(0, at);
  if (auto dot = locale.find('.'); dot != std::string_view::npos) locale = locale.substr(0, dot);
  auto separator = locale.find_first_of("_-");
  // Without a separator the position is npos, and substr then takes the whole string as the
  // language.
  parts.language = Lower(locale.substr(0, separator));
  while (separator != std::string_view::npos) {
    locale = locale.substr(separator + 1);
    separator = locale.find_first_of("_-");
    std::string subtag = Upper(locale.substr(0, separator));
    // The first subtag fills the empty region and later ones are ignored unless they are a script:
    // "zh-Hant-TW" keeps HANT, and "zh-TW-Hant" replaces TW with HANT.
    if (parts.region.empty() || subtag == "HANS" || subtag == "HANT") parts.region = subtag;
  }
  return parts;
}

// Expects the region in upper case, as SplitLocale leaves it. A bare "zh" or an unlisted region
// gives the plain Chinese value.
Language ChineseVariant(const std::string& region) {
  if (region == "CN" || region == "SG" || region == "HANS") return Language::ChineseSimplified;
  if (region == "TW" || region == "HK" || region == "MO" || region == "HANT") return Language::ChineseTraditional;
  return Language::Chinese;
}

// Keys are lower case to match SplitLocale's output. Several codes may share a language, such as
// "he" and "iw". "zh" has no entry because it is handled before the table is searched.
constexpr std::pair<std::string_view, Language> kLanguageCodes[] = {
    {"af", Language::Afrikaans},     {"ar", Language::Arabic},        {"eu", Language::Basque},
    {"be", Language::Belarusian},    {"bg", Language::Bulgarian},     {"ca", Language::Catalan},
    {"cs", Language::Czech},         {"da", Language::Danish},        {"nl", Language::Dutch},
    {"en", Language::English},       {"et", Language::Estonian},      {"fo", Language::Faroese},
    {"fi", Language::Finnish},       {"fr", Language::French},        {"de", Language::German},
    {"el", Language::Greek},         {"he", Language::Hebrew},        {"iw", Language::Hebrew},
    {"hu", Language::Hungarian},     {"is", Language::Icelandic},     {"id", Language::Indonesian},
    {"in", Language::Indonesian},    {"it", Language::Italian},       {"ja", Language::Japanese},
    {"ko", Language::Korean},        {"lv", Language::Latvian},       {"lt", Language::Lithuanian},
    {"nb", Language::Norwegian},     {"nn", Language::Norwegian},     {"no", Language::Norwegian},
    {"pl", Language::Polish},        {"pt", Language::Portuguese},    {"ro", Language::Romanian},
    {"mo", Language::Romanian},      {"ru", Language::Russian},       {"sh", Language::SerboCroatian},
    {"sr", Language::SerboCroatian}, {"hr", Language::SerboCroatian}, {"bs", Language::SerboCroatian},
    {"sk", Language::Slovak},        {"sl", Language::Slovenian},     {"es", Language::Spanish},
    {"sv", Language::Swedish},       {"th", Language::Thai},          {"tr", Language::Turkish},
    {"uk", Language::Ukrainian},     {"vi", Language::Vietnamese},
};

}  // namespace

Language LanguageFromLocale(std::string_view locale) {
  // Tested on the raw string, before splitting: "C.UTF-8" would otherwise be cut to the language
  // "c", which the table does not list.
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return Language::English;
  LocaleParts parts = SplitLocale(locale);
  if (parts.language == "zh") return ChineseVariant(parts.region);
  // The region plays no part here, so "pt_BR" and "pt_PT" both give Portuguese.
  for (const auto& [code, language] : kLanguageCodes)
    if (code == parts.language) return language;
  return Language::Unknown;
}

Language DeviceLanguage() {
  // Asked at every lookup: map a locale only when it differs from the last one.
  thread_local std::string lastLocale = "\x01";
  thread_local Language lastLanguage = Language::Unknown;
  std::string locale = Engine::SystemInfo::systemLanguage();
  // The start value of lastLocale is not empty, so even an empty locale is mapped on the first
  // call rather than answered with Unknown.
  if (locale != lastLocale) {
    lastLanguage = LanguageFromLocale(locale);
    // The move comes last because the mapping above still reads locale.
    lastLocale = std::move(locale);
  }
  return lastLanguage;
}

std::optional<Language> LanguageFromOption(std::string_view name) {
  std::string wanted = Lower(name);
  auto names = EnumNames<Language>::Names();
  // An index into the names is the enum value itself, which the cast relies on.
  for (std::size_t code = 0; code + 1 < names.size(); ++code)  // "Unknown" is no language
    if (Lower(names[code]) == wanted) return static_cast<Language>(code);
  // LanguageFromLocale would answer English for these, but as an option they express no choice.
  if (name.empty() || name == "C" || name == "POSIX") return std::nullopt;
  Language fromLocale = LanguageFromLocale(name);
  if (fromLocale == Language::Unknown) return std::nullopt;
  return fromLocale;
}

}  // namespace Kestrova
