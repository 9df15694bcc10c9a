#pragma once
// LangTextSize: the font size of its object's Text by language, set when it is created and again
// whenever the language changes (a longer translation may need a smaller size).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "game/localisation/Language.h"

namespace Game::Scripts::Tools {

struct LangTexSizeItem {
  Kestrova::Language Language = Kestrova::Language::English;
  int Size = 0;
};

class LangTextSize : public Engine::Component {
 public:
  int sizeDefault = 14;
  std::vector<LangTexSizeItem> sizes;  // searched in order

  // The size of the first item for the active language, else sizeDefault.
  int Size() const;
  void Refresh();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::UI::Text> text;
  Engine::ScopedSubscription<> languageListener;
};

}  // namespace Game::Scripts::Tools
