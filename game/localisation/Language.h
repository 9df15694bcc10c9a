#pragma once
// The device-language codes (stored by value, named in the translation table's header) and the
// letter-case treatments of a translated text.
#include <array>
#include <span>
#include <string_view>

namespace Kestrova {

enum class Language : int {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

enum class CaseType : int { Normal = 0, Uppercase = 1, Capitalize = 2, Lowercase = 3 };

// Names of an enum whose values run 0, 1, 2 … in declaration order.
template <class TEnum>
struct EnumNames;

template <>
struct EnumNames<Language> {
  static std::span<const std::string_view> Names();
};

template <>
struct EnumNames<CaseType> {
  static std::span<const std::string_view> Names();
};

// Sets result to the zero value, then to the value named exactly (case-sensitive) by text.
template <class TEnum>
bool TryParseEnum(std::string_view text, TEnum& result) {
  result = TEnum{};
  auto names = EnumNames<TEnum>::Names();
  for (std::size_t code = 0; code < names.size(); ++code) {
    if (names[code] != text) continue;
    result = static_cast<TEnum>(code);
    return true;
  }
  return false;
}

// The enum name of a defined code; "" for a code outside the enumeration.
std::string_view LanguageName(Language language);

bool IsDefinedLanguage(Language language);

// The ICU locale id whose case rules the language's texts follow ("" = root rules).
const char* LanguageLocaleId(Language language);

}  // namespace Kestrova
