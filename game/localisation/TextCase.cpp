/*
 * Changes letter case by passing the text and the language's locale id to the engine's case
 * mapping, with ApplyCase choosing the function from a CaseType. Each function returns a new
 * string and leaves its input alone.
 */
#include "game/localisation/TextCase.h"

#include "engine/text/CaseMapping.h"
#include "engine/text/Utf8.h"

namespace Kestrova {

std::string ToUpperCase(std::string_view text, Language language) {
  return Engine::Text::ToUpper(text, LanguageLocaleId(language));
}

std::string ToLowerCase(std::string_view text, Language language) {
  return Engine::Text::ToLower(text, LanguageLocaleId(language));
}

std::string CapitalizeFirstLetter(std::string_view text, Language language) {
  std::string lower = ToLowerCase(text, language);
  if (lower.empty()) return lower;
  // This is a length in bytes, as a first letter may take several: "éCOLE" is lowered to "école",
  // firstEnd is 2, and the result is "École".
  std::size_t firstEnd = Engine::Text::DecodeUtf8(lower, 0).length;
  if (firstEnd == lower.size()) return ToUpperCase(lower, language);
  return ToUpperCase(std::string_view(lower).substr(0, firstEnd), language) + lower.substr(firstEnd);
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
      // Leaves the switch for the unchanged copy below.
      break;
  }
  return std::string(text);
}

}  // namespace Kestrova
