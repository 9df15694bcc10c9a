#pragma once
// LocalizeText: fills the Text of its object with the translation of Id (with a text before and
// after it and a letter-case treatment), on every enable and whenever the language changes —
// also while disabled, so a hidden label is right the moment it shows.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "game/localisation/Language.h"

namespace Kestrova {

class LocalizeText : public Engine::Component {
 public:
  static constexpr const char* kUndefined = "Undefined!";

  std::string Id;
  std::string addingTextBefore;
  std::string addingTextAfter;
  CaseType letters = CaseType::Normal;

  void SetId(std::string id);
  void Init();
  void SetColor(Engine::Color color);
  void UpdateText();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool IsTemplate() const;
  Engine::Ref<Engine::UI::Text> mText;
  Engine::ScopedSubscription<> languageListener;
};

}  // namespace Kestrova
