/*
 * Keeps a label's text in step with its Id and the active language: enabling, a new Id and the
 * language event all end in UpdateText. On templates these methods do nothing.
 */
#include "game/localisation/LocalizeText.h"

#include "engine/core/GameObject.h"
#include "game/foundation/extensions/Extentions.h"
#include "game/localisation/Localizator.h"

namespace Kestrova {

bool LocalizeText::IsTemplate() const { return CoreScripts::BaseScripts::Extentions::IsItAPrefab(&gameObject()); }

void LocalizeText::OnCreate() {
  if (IsTemplate()) return;
  languageListener = Engine::ScopedSubscription<>(Localizator::OnLanguageChanged(), [this] { UpdateText(); });
}

void LocalizeText::OnEnable() {
  if (IsTemplate()) return;
  UpdateText();
}

// The listener captures this, so it must not outlive the component.
void LocalizeText::OnDestroy() { languageListener.Reset(); }

void LocalizeText::SetId(std::string id) {
  if (IsTemplate()) return;
  Id = std::move(id);
  UpdateText();
}

void LocalizeText::Init() {
  if (IsTemplate()) return;
  mText = GetComponent<Engine::UI::Text>();
}

void LocalizeText::SetColor(Engine::Color color) {
  if (IsTemplate()) return;
  if (!mText) Init();
  if (mText) mText->color = color;
}

void LocalizeText::UpdateText() {
  if (IsTemplate()) return;
  if (!mText) Init();
  if (!mText) return;
  std::string translated = Localizator::Translate(Id, letters, Language::Unknown);
  // A missing key comes back as Id itself, so the placeholder appears only for an empty
  // translation or an empty Id without a row.
  if (translated.empty()) translated = kUndefined;
  mText->text = addingTextBefore + translated + addingTextAfter;
}

}  // namespace Kestrova
