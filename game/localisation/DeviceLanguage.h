#pragma once
// The device's system language: the engine's raw system locale mapped to a Language.
#include <optional>
#include <string>
#include <string_view>

#include "game/localisation/Language.h"

namespace Kestrova {

// A POSIX locale name ("ru_RU.UTF-8", "pt_BR", "zh_CN", "sr_RS@latin") or a language tag
// ("zh-Hant") to its language. "C", "POSIX" and "" are English; an unlisted language is Unknown.
Language LanguageFromLocale(std::string_view locale);

// The current world's system locale (LC_ALL, LC_MESSAGES, LANG or the engine's override) mapped.
Language DeviceLanguage();

// What a player may pass to --lang: a language name in any letter case ("russian",
// "ChineseSimplified") or a locale ("ru", "pt_BR"). Nothing for a name that means no language.
std::optional<Language> LanguageFromOption(std::string_view name);

}  // namespace Kestrova
