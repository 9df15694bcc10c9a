/*
 * Holds the name and locale id tables that are indexed directly by the numeric value of Language,
 * and the bounds check that guards them. Name parsing elsewhere relies on the same positions.
 */
#include "game/localisation/Language.h"

namespace Kestrova {

namespace {

// A name's position is its code: "English" stands at index 10, as in the enum. A new language
// needs the same position in the enum and in both arrays; an array given too few entries still
// compiles and leaves empty ones at the end.
constexpr std::array<std::string_view, 43> kLanguageNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",
};

// Same order as kLanguageNames. Serbo-Croatian texts are written in Latin letters.
constexpr std::array<const char*, 43> kLocaleIds = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en",      "et",      "fo", "fi", "fr",
    "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt",      "nb",      "pl", "pt", "ro",
    "ru", "hr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh_Hans", "zh_Hant", "",
};

constexpr std::array<std::string_view, 4> kCaseTypeNames = {"Normal", "Uppercase", "Capitalize", "Lowercase"};

}  // namespace

std::span<const std::string_view> EnumNames<Language>::Names() { return kLanguageNames; }
std::span<const std::string_view> EnumNames<CaseType>::Names() { return kCaseTypeNames; }

bool IsDefinedLanguage(Language language) {
  int code = static_cast<int>(language);
  // A Language can be cast from any int, such as a stored preference. 42 (Unknown) passes, while
  // -1 and 43 fail.
  return code >= 0 && code < static_cast<int>(kLanguageNames.size());
}

std::string_view LanguageName(Language language) {
  return IsDefinedLanguage(language) ? kLanguageNames[static_cast<int>(language)] : std::string_view{};
}

const char* LanguageLocaleId(Language language) {
  return IsDefinedLanguage(language) ? kLocaleIds[static_cast<int>(language)] : "";
}

}  // namespace Kestrova
