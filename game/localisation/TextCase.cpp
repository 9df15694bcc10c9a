#include "game/localisation/TextCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <array>
#include <cstdint>
#include <memory>

namespace Kestrova {

namespace {

// Building an icu::Locale parses its id; keep one per language.
const icu::Locale& CaseLocale(Language language) {
  static const auto locales = [] {
    std::array<std::unique_ptr<icu::Locale>, 43> all;
    for (int code = 0; code < static_cast<int>(all.size()); ++code)
      all[code] = std::make_unique<icu::Locale>(LanguageLocaleId(static_cast<Language>(code)));
    return all;
  }();
  static const icu::Locale root = icu::Locale::getRoot();
  return IsDefinedLanguage(language) ? *locales[static_cast<int>(language)] : root;
}

icu::UnicodeString FromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace

std::string ToUpperCase(std::string_view text, Language language) {
  icu::UnicodeString unicode = FromUtf8(text);
  return ToUtf8(unicode.toUpper(CaseLocale(language)));
}

std::string ToLowerCase(std::string_view text, Language language) {
  icu::UnicodeString unicode = FromUtf8(text);
  return ToUtf8(unicode.toLower(CaseLocale(language)));
}

std::string CapitalizeFirstLetter(std::string_view text, Language language) {
  const icu::Locale& locale = CaseLocale(language);
  icu::UnicodeString lower = FromUtf8(text);
  lower.toLower(locale);
  if (lower.countChar32() < 2) return ToUtf8(lower.toUpper(locale));
  std::int32_t firstEnd = lower.moveIndex32(0, 1);
  icu::UnicodeString first(lower, 0, firstEnd);
  first.toUpper(locale);
  return ToUtf8(first.append(lower, firstEnd, lower.length() - firstEnd));
}

std::string ApplyCase(std::string_view text, CaseType caseType, Language language) {
  switch (caseType) {
    case CaseType::Uppercase:
      return ToUpperCase(text, language);
    case CaseType::Capitalize:
      return CapitalizeFirstLetter(text, language);
    case CaseType::Lowercase:
      return ToLowerCase(text, language);
    case CaseType::Normal:
      break;
  }
  return std::string(text);
}

}  // namespace Kestrova
