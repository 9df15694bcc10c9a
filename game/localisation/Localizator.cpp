/*
 * Turns translation keys into texts through a table kept in per-world state and loaded on first
 * use. A lookup resolves the language, finds the row, picks the column's text and applies letter
 * case last. Changing the language stores the choice before raising the event, so listeners that
 * translate again already get the new language.
 */
#include "game/localisation/Localizator.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefsStore.h"
#include "game/localisation/DeviceLanguage.h"
#include "game/localisation/TextCase.h"

namespace Kestrova {

namespace {

// Localizator's static state, one per world so every world (and test) starts fresh.
struct LocalizatorState {
  bool parsed = false;
  std::vector<Trans> translations;
  std::optional<std::vector<Language>> mLanguages;
  Engine::Event<> onLanguageChanged;
  std::optional<Language> runLanguage;
};

LocalizatorState& RawState() { return Engine::World::Current().Service<LocalizatorState>(); }

LocalizatorState& CurrentLocalizatorState() {
  LocalizatorState& state = RawState();
  if (!state.parsed) Localizator::ParseTranslations();
  return state;
}

const std::string kForceLangKey(Localizator::FORCE_LANG_KEY);

const Trans* FindRow(const LocalizatorState& state, std::string_view key) {
  for (const Trans& row : state.translations)
    if (row.code == key) return &row;
  return nullptr;
}

// Unknown stands for the active language. That can itself be Unknown on a device with an unlisted
// locale; without a column for it, PickText falls back to the first text.
Language ResolveLanguage(Language language) {
  return language == Language::Unknown ? Localizator::GetLanguage() : language;
}

// The text of row for language, and the language it is written in.
std::pair<const std::string*, Language> PickText(const LocalizatorState& state, const Trans& row, Language language) {
  // With columns English, Russian, German and a row of two texts, German has index 2, past the
  // row's end, so the first text is returned together with English. Case rules then match the text
  // shown.
  int i = Localizator::GetLangIndex(language);
  if (i >= 0 && static_cast<std::size_t>(i) < row.val.size()) return {&row.val[i], language};
  Language first = state.mLanguages && !state.mLanguages->empty() ? state.mLanguages->front() : language;
  return {&row.val.front(), first};
}

}  // namespace

void Localizator::ParseTranslations() {
  LocalizatorState& state = RawState();
  // Set before loading, so a missing asset is not looked for again at every lookup. The state
  // comes from RawState because CurrentLocalizatorState would call back into this function while
  // parsed is false.
  state.parsed = true;
  state.translations.clear();
  state.mLanguages.reset();
  std::string_view path = TRANSLATIONS_PATH;
  std::string asset(path.substr(0, path.rfind('.')));
  auto* text = Engine::Resources::Load<Engine::TextAsset>(asset);
  if (!text) return;
  TranslationTable table = ParseTranslationTable(text->Text());
  state.translations = std::move(table.rows);
  state.mLanguages = std::move(table.languages);
}

Language Localizator::GetLanguage() {
  LocalizatorState& state = CurrentLocalizatorState();
  if (state.runLanguage) return *state.runLanguage;
  if (!Engine::PlayerPrefs::HasKey(kForceLangKey)) return DeviceLanguage();
  // A value stored under another type is no forced language.
  return static_cast<Language>(Engine::PlayerPrefs::GetInt(kForceLangKey, static_cast<int>(DeviceLanguage())));
}

int Localizator::GetLangIndex(Language language) {
  const LocalizatorState& state = CurrentLocalizatorState();
  if (!state.mLanguages) return -1;
  for (std::size_t i = 0; i < state.mLanguages->size(); ++i)
    if ((*state.mLanguages)[i] == language) return static_cast<int>(i);
  return -1;
}

std::string Localizator::Translate(std::string_view s, Language language) {
  language = ResolveLanguage(language);
  const LocalizatorState& state = CurrentLocalizatorState();
  const Trans* row = FindRow(state, s);
  if (!row) return std::string(s);
  return *PickText(state, *row, language).first;
}

std::string Localizator::Translate(std::string_view s, CaseType caseType, Language language) {
  language = ResolveLanguage(language);
  const LocalizatorState& state = CurrentLocalizatorState();
  const Trans* row = FindRow(state, s);
  if (!row) return ApplyCase(s, caseType, language);
  auto [text, writtenIn] = PickText(state, *row, language);
  return ApplyCase(*text, caseType, writtenIn);
}

std::string Localizator::FirstLetterToUpper(std::string_view str) { return CapitalizeFirstLetter(str, GetLanguage()); }

// The reference points into the table's rows, so it must not be kept across ParseTranslations,
// which clears them.
const std::vector<std::string>& Localizator::GetValuesForKey(std::string_view s) {
  static const std::vector<std::string> kNone;
  const Trans* row = FindRow(CurrentLocalizatorState(), s);
  return row ? row->val : kNone;
}

const std::vector<Trans>& Localizator::GetTranslations() { return CurrentLocalizatorState().translations; }

const std::optional<std::vector<Language>>& Localizator::Languages() { return CurrentLocalizatorState().mLanguages; }

std::vector<std::string> Localizator::GetAllLanguagesNames() {
  auto names = EnumNames<Language>::Names();
  return {names.begin(), names.end()};
}

void Localizator::ChangeLanguage(Language lang) {
  LocalizatorState& state = CurrentLocalizatorState();
  // The run language outranks the stored one in GetLanguage, so leaving it set would hide the new
  // choice.
  state.runLanguage.reset();
  Engine::PlayerPrefs::SetInt(kForceLangKey, static_cast<int>(lang));
  try {
    Engine::PlayerPrefs::Save();  // a crash must not lose the player's choice
  } catch (const std::exception& e) {
    // A failed save is only logged; the event below is still raised.
    Engine::Log::Warning("The chosen language was not saved: {}", e.what());
  }
  state.onLanguageChanged.Raise();
}

void Localizator::ChangeLanguage() {
  const LocalizatorState& state = CurrentLocalizatorState();
  if (!state.mLanguages || state.mLanguages->empty()) return;
  const std::vector<Language>& columns = *state.mLanguages;
  int k = GetLangIndex(GetLanguage());
  // With 3 columns, index 2 wraps to (2 + 1) % 3 = 0. No column gives from = 3 and (3 + 1) % 3 =
  // 1, since the first column's texts were already the fallback.
  std::size_t from = k < 0 ? columns.size() : static_cast<std::size_t>(k);
  ChangeLanguage(columns[(from + 1) % columns.size()]);
}

Engine::Event<>& Localizator::OnLanguageChanged() { return CurrentLocalizatorState().onLanguageChanged; }

// Uses the raw state, so the table is not loaded here, and raises no event: texts already shown
// stay until refreshed. An empty value lifts the override.
void Localizator::ForceLanguageForRun(std::optional<Language> language) { RawState().runLanguage = language; }

}  // namespace Kestrova
