#pragma once
// LocalizeImage: shows on the Image of its object the picture of the active language — English or
// Russian, every other language counting as English — or a default picture, on every enable and
// whenever the language changes. The two arrays stay parallel: entry i of one belongs to entry i
// of the other.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/localisation/Language.h"

namespace Kestrova {

class LocalizeImage : public Engine::Component {
 public:
  void UpdateImage();
  // First position of item among the languages with a picture, or -1.
  int HasTranslations(Language item) const;
  // Every language code, Afrikaans to Unknown, without a picture of its own.
  std::vector<Language> GetNotLocalizedLanguages() const;
  // Adds Russian if it has no entry, else the first language without one; with no picture.
  void AddLanguage();
  void AddLanguage(Language lang, Engine::Ref<Engine::Sprite> sprite);
  void RemoveLanguage(Language lang);

  const std::vector<Language>& Languages() const { return mLanguagesInternal; }
  const std::vector<Engine::Ref<Engine::Sprite>>& Sprites() const { return mSpritesInternal; }
  Engine::Ref<Engine::Sprite> DefaultSprite() const { return mDefaultSprite; }
  void SetDefaultSprite(Engine::Ref<Engine::Sprite> sprite) { mDefaultSprite = std::move(sprite); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  std::vector<Language> mLanguagesInternal;
  std::vector<Engine::Ref<Engine::Sprite>> mSpritesInternal;
  Engine::Ref<Engine::Sprite> mDefaultSprite;
  Engine::Ref<Engine::UI::Image> mImage;
  Engine::ScopedSubscription<> languageListener;
};

}  // namespace Kestrova
