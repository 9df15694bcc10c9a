#include "game/extras/SettingsPopup.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "game/extras/GameSoundSwitches.h"
#include "game/extras/VolumeControls.h"
#include "game/foundation/utilities/ToggleObjectActivity.h"
#include "game/localisation/Localizator.h"
#include "game/publisher/IKestrova.h"
#include "game/sdk/privacy/KestrovaLocator.h"

namespace MainScripts {
using Kestrova::Localizator;
using SoundAndMusicTools::VolumeControls;

namespace {
// Without notifying (that would store the volume again), so the on/off images are told here: they
// only follow the toggle's change event.
void ShowSwitch(Engine::UI::Toggle* toggle, Kestrova::LocalizeText* state, bool on) {
  if (toggle) {
    toggle->SetIsOnWithoutNotify(on);
    if (auto* images = toggle->GetComponent<Utilities::ToggleObjectActivity>()) images->OnValueChangedEventHandler();
  }
  if (state) state->SetId(on ? "on" : "off");
}
}  // namespace

void SettingsPopup::Initializing() {
  RefreshSwitches();
  RefreshVersion();
  if (privacyButton) {
    Kestrova::IKestrova* sdk = Kestrova::KestrovaLocator::livePlugin();
    privacyButton->interactable = sdk && sdk->CanShowPrivacyChoices();
  }
  Wire();
}

void SettingsPopup::Wire() {
  if (wired) return;
  wired = true;
  Engine::Ref<SettingsPopup> self(this);
  if (soundToggle)
    soundToggle->onValueChanged.Add([self](bool on) {
      if (!self) return;
      GameSoundSwitches::SetSoundOn(on);
      self->RefreshSwitches();
    });
  if (musicToggle)
    musicToggle->onValueChanged.Add([self](bool on) {
      if (!self) return;
      GameSoundSwitches::SetMusicOn(on);
      self->RefreshSwitches();
    });
  if (languageButton) languageButton->onClick.Add([] { Localizator::ChangeLanguage(); });
  if (privacyButton)
    privacyButton->onClick.Add([] {
      if (Kestrova::IKestrova* sdk = Kestrova::KestrovaLocator::livePlugin()) sdk->ShowPrivacyChoices();
    });
  if (quitButton) quitButton->onClick.Add([] { Engine::Application::Quit(); });
  if (closeButton)
    closeButton->onClick.Add([self] {
      if (self) self->PressNo();
    });
  // The M key may change the switches while the popup is open.
  volumesListener = Engine::ScopedSubscription<>(VolumeControls::VolumesChangedEvent(), [self] {
    if (self) self->RefreshSwitches();
  });
  languageListener = Engine::ScopedSubscription<>(Localizator::OnLanguageChanged(), [self] {
    if (self) self->RefreshVersion();
  });
}

void SettingsPopup::RefreshSwitches() {
  ShowSwitch(soundToggle.Get(), soundState.Get(), VolumeControls::SoundOn());
  ShowSwitch(musicToggle.Get(), musicState.Get(), VolumeControls::MusicOn());
}

void SettingsPopup::RefreshVersion() {
  if (versionText) versionText->text = Localizator::Translate("version") + " " + Engine::Application::version();
}

void SettingsPopup::Disposing() {
  volumesListener.Reset();
  languageListener.Reset();
}

}  // namespace MainScripts
