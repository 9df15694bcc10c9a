#pragma once
// SettingsPopup: the player's settings — sound and music switches, the language (a list of every
// language in its own name, chosen by pointer, keys or pad; Back or the back key closes it),
// privacy choices and the game's version. Opened from the game screen's
// gear button or the back key; closed by its Close button or the back key.
//
// Privacy choices live with the consent dialog, which belongs to the publisher's SDK layer: the
// Privacy button asks the SDK facade (IKestrova::ShowPrivacyChoices). Without a facade, or before
// its start-up is over, the button cannot be pressed.
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/localisation/LocalizeText.h"
#include "game/popups/BasePopup.h"

namespace MainScripts {

class SettingsPopup final : public PopupSystemAsset::Core::Scripts::BasePopup {
 public:
  // Set by the template.
  Engine::Ref<Engine::UI::Toggle> soundToggle;
  Engine::Ref<Engine::UI::Toggle> musicToggle;
  Engine::Ref<Kestrova::LocalizeText> soundState;  // "on" / "off"
  Engine::Ref<Kestrova::LocalizeText> musicState;
  Engine::Ref<Engine::UI::Button> languageButton;
  Engine::Ref<Engine::UI::Button> privacyButton;
  Engine::Ref<Engine::UI::Button> closeButton;
  Engine::Ref<Engine::UI::Button> quitButton;  // quits the game (saving first), also in fullscreen
  Engine::Ref<Engine::UI::Text> versionText;
  // The language list over the window: a button per language (each labelled with the language's
  // own name, the current one marked by its child "Mark"), and Back.
  static constexpr int kLanguageSlots = 12;
  Engine::Ref<Engine::GameObject> languageList;
  std::vector<Engine::Ref<Engine::UI::Button>> languageChoices;
  Engine::Ref<Engine::UI::Button> languageBack;

  void OpenLanguageList();
  void CloseLanguageList();
  bool LanguageListOpen() const;

  // The switches as the sound settings now stand.
  void RefreshSwitches();
  void RefreshVersion();

 protected:
  void Initializing() override;
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override;

 private:
  void Wire();
  void WireLanguageList();
  void MarkCurrentLanguage();
  Engine::ScopedSubscription<> volumesListener;
  Engine::ScopedSubscription<> languageListener;
  bool wired = false;
};

}  // namespace MainScripts
