#pragma once
// Localizator: translation keys to display texts in the active language.
//
// The table (text asset "translations") is read on first use, once per world. The active
// language is, in order: a language forced for this run (--lang), the language the player forced
// (kept in the plain preferences under FORCE_LANG_KEY), the device's system language. It is read
// afresh at every lookup, so a change takes effect at the next lookup even without listeners.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/localisation/Language.h"
#include "game/localisation/TranslationTable.h"

namespace Kestrova {

class Localizator {
 public:
  using Trans = Kestrova::Trans;
  using OnLanguageChangedDelegate = std::function<void()>;

  static constexpr std::string_view TRANSLATIONS_PATH = "translations.txt";
  static constexpr std::string_view FORCE_LANG_KEY = "localizatorForceLanguage";
  // Editor commands; nothing at run time.
  static constexpr std::string_view MENU_DEFAULT_LANG = "Kestrova/Localizator/Use Default Language";
  static constexpr std::string_view MENU_ENG_LANG = "Kestrova/Localizator/Force English";
  static constexpr std::string_view MENU_RUS_LANG = "Kestrova/Localizator/Force Russian";
  static constexpr std::string_view MENU_UKR_LANG = "Kestrova/Localizator/Force Unkraine";
  static constexpr std::string_view MENU_GER_LANG = "Kestrova/Localizator/Force German";
  static constexpr std::string_view MENU_TURK_LANG = "Kestrova/Localizator/Force Turkish";
  static constexpr std::string_view MENU_SPAN_LANG = "Kestrova/Localizator/Force Spanish";
  static constexpr std::string_view MENU_PORT_LANG = "Kestrova/Localizator/Force Portuguese";
  static constexpr std::string_view MENU_JAP_LANG = "Kestrova/Localizator/Force Japanese";
  static constexpr std::string_view MENU_FRA_LANG = "Kestrova/Localizator/Force French";
  static constexpr std::string_view MENU_ITAL_LANG = "Kestrova/Localizator/Force Italian";
  static constexpr std::string_view LOCALIZE_WINDOW = "Kestrova/Localizator/Editor";

  static Language GetLanguage();
  // First position of language among the table's columns, or -1.
  static int GetLangIndex(Language language);

  // The first row with key s: its text for the language's column, or its first text when the
  // language has no column or the row is short. A missing key comes back as s.
  static std::string Translate(std::string_view s, Language language = Language::Unknown);
  // As above with the case treatment applied (to s itself when the key is missing). Case follows
  // the rules of the language the text is written in.
  static std::string Translate(std::string_view s, CaseType caseType, Language language = Language::Unknown);
  // Lower-cases the whole text, then upper-cases its first letter, by the active language's rules.
  static std::string FirstLetterToUpper(std::string_view str);

  // The texts of the first row with key s (the stored array itself), or an empty array.
  static const std::vector<std::string>& GetValuesForKey(std::string_view s);
  static const std::vector<Trans>& GetTranslations();
  static const std::optional<std::vector<Language>>& Languages();
  // All 43 enum names in code order, "Afrikaans" … "Unknown".
  static std::vector<std::string> GetAllLanguagesNames();

  // Forces lang (stored in the preferences) and raises OnLanguageChanged.
  static void ChangeLanguage(Language lang);
  // Forces the next language column, wrapping after the last; a language without a column moves
  // to the second column. Does nothing when the table has no language column.
  static void ChangeLanguage();

  template <class TEnum>
  static bool TryParse(std::string_view strEnumValue, TEnum& result) {
    return TryParseEnum(strEnumValue, result);
  }

  // Reads the table afresh: empty when the asset does not exist.
  static void ParseTranslations();
  static void ClearMenuChecks() {}

  // Raised after the language was changed; listeners re-read their texts.
  static Engine::Event<>& OnLanguageChanged();

  // A language for this run only (the game's --lang), above the player's forced language and
  // never stored; ChangeLanguage ends it, so the player's choice in the game still takes effect.
  static void ForceLanguageForRun(std::optional<Language> language);
};

}  // namespace Kestrova
