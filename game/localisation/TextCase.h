#pragma once
// Letter case by a language's own rules (Turkish dotted i, Cyrillic ё, German ß …).
#include <string>
#include <string_view>

#include "game/localisation/Language.h"

namespace Kestrova {

std::string ToUpperCase(std::string_view text, Language language);
std::string ToLowerCase(std::string_view text, Language language);

// The whole text lower-cased, then its first character upper-cased; a text of fewer than two
// characters (code points) is upper-cased whole.
std::string CapitalizeFirstLetter(std::string_view text, Language language);

std::string ApplyCase(std::string_view text, CaseType caseType, Language language);

}  // namespace Kestrova
