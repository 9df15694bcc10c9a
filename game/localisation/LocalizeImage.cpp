/*
 * Chooses an Image's sprite by the active language from two parallel arrays, one of languages and
 * one of sprites. Enabling the component and each language change lead to the same update, which
 * looks up the language's position and uses it as the sprite index. The editing methods keep the
 * arrays the same length.
 */
#include "game/localisation/LocalizeImage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/localisation/Localizator.h"

namespace Kestrova {

void LocalizeImage::OnCreate() {
  // Only subscribes; the first picture is set by OnEnable.
  languageListener = Engine::ScopedSubscription<>(Localizator::OnLanguageChanged(), [this] { UpdateImage(); });
}

void LocalizeImage::OnEnable() { UpdateImage(); }

// A destroyed component must not stay among the listeners: it would be called after it is gone.
void LocalizeImage::OnDestroy() { languageListener.Reset(); }

void LocalizeImage::UpdateImage() {
  if (!IsAlive()) return;
  // The Image is looked up on first need and kept, and an object without one is skipped.
  if (!mImage) mImage = GetComponent<Engine::UI::Image>();
  if (!mImage) return;
  Language lang = Localizator::GetLanguage();
  // Narrowed before the search, so an entry for another language, such as German, is not shown.
  if (lang != Language::English && lang != Language::Russian) lang = Language::English;
  int i = HasTranslations(lang);
  // Arrays of unequal length are a content mistake: fall back instead of reading past the end.
  bool hasPicture = i >= 0 && static_cast<std::size_t>(i) < mSpritesInternal.size();
  mImage->sprite = hasPicture ? mSpritesInternal[i] : mDefaultSprite;
}

int LocalizeImage::HasTranslations(Language item) const {
  auto it = std::ranges::find(mLanguagesInternal, item);
  return it == mLanguagesInternal.end() ? -1 : static_cast<int>(it - mLanguagesInternal.begin());
}

std::vector<Language> LocalizeImage::GetNotLocalizedLanguages() const {
  std::vector<Language> missing;
  for (int code = 0; code <= static_cast<int>(Language::Unknown); ++code)
    if (HasTranslations(static_cast<Language>(code)) < 0) missing.push_back(static_cast<Language>(code));
  return missing;
}

void LocalizeImage::AddLanguage() {
  if (HasTranslations(Language::Russian) < 0) {
    AddLanguage(Language::Russian, nullptr);
    return;
  }
  // Russian has an entry by now, so the lowest missing code is next, for example Afrikaans (0)
  // when only Russian is present.
  std::vector<Language> missing = GetNotLocalizedLanguages();
  if (!missing.empty()) AddLanguage(missing.front(), nullptr);
}

void LocalizeImage::AddLanguage(Language lang, Engine::Ref<Engine::Sprite> sprite) {
  // With three languages and one sprite, this pads to three, so that both new entries land at
  // index 3. Surplus sprites are dropped.
  mSpritesInternal.resize(mLanguagesInternal.size());  // keep the pairs parallel
  mLanguagesInternal.push_back(lang);
  mSpritesInternal.push_back(std::move(sprite));
}

// Rebuilds both arrays without lang, which removes duplicate entries too. A kept language that had
// no sprite gets a null one, so the lengths match afterwards.
void LocalizeImage::RemoveLanguage(Language lang) {
  std::vector<Language> languages;
  std::vector<Engine::Ref<Engine::Sprite>> sprites;
  for (std::size_t i = 0; i < mLanguagesInternal.size(); ++i) {
    if (mLanguagesInternal[i] == lang) continue;
    languages.push_back(mLanguagesInternal[i]);
    sprites.push_back(i < mSpritesInternal.size() ? mSpritesInternal[i] : nullptr);
  }
  mLanguagesInternal = std::move(languages);
  mSpritesInternal = std::move(sprites);
}

}  // namespace Kestrova
