/*
 * Keeps a Text's font size in step with the active language: creation looks up the Text, sizes it
 * and subscribes to language changes.
 */
#include "game/localisation/LangTextSize.h"

#include "engine/core/GameObject.h"
#include "game/localisation/Localizator.h"

namespace Game::Scripts::Tools {

void LangTextSize::OnCreate() {
  text = GetComponent<Engine::UI::Text>();
  Refresh();
  languageListener = Engine::ScopedSubscription<>(Kestrova::Localizator::OnLanguageChanged(), [this] { Refresh(); });
}

// The listener captures this, so it must not outlive the component.
void LangTextSize::OnDestroy() { languageListener.Reset(); }

int LangTextSize::Size() const {
  Kestrova::Language active = Kestrova::Localizator::GetLanguage();
  for (const LangTexSizeItem& item : sizes)
    if (item.Language == active) return item.Size;
  return sizeDefault;
}

void LangTextSize::Refresh() {
  // An object without a Text is left alone.
  if (text) text->fontSize = Size();
}

}  // namespace Game::Scripts::Tools
