/*
 * The popup shows state that is kept elsewhere: volumes in VolumeControls, the language in
 * Localizator, privacy choices in the SDK facade. A control's handler changes that state, and the
 * refresh methods then read it back, so changes made outside the popup are drawn the same way.
 * Initializing fills in the window and wires the handlers once. The language list is an overlay
 * inside the popup with its own open and close calls, and its buttons match the languages by
 * index.
 */
#include "game/extras/SettingsPopup.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/ModalOverlay.h"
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
  // Asked only here, so the button keeps this state until Initializing runs again.
  if (privacyButton) {
    Kestrova::IKestrova* sdk = Kestrova::KestrovaLocator::livePlugin();
    privacyButton->interactable = sdk && sdk->CanShowPrivacyChoices();
  }
  Wire();
}

void SettingsPopup::Wire() {
  // The button and toggle handlers are never removed, so a second pass would make each click act
  // twice; without a language list, for instance, one press would step two languages on.
  if (wired) return;
  wired = true;
  Engine::Ref<SettingsPopup> self(this);
  if (soundToggle)
    soundToggle->onValueChanged.Add([self](bool on) {
      if (!self) return;
      GameSoundSwitches::SetSoundOn(on);
      // Drawn from the stored volumes rather than from `on`, so the toggle, its images and its
      // label agree with what was really set. The silent update in ShowSwitch keeps this from
      // calling the handler again.
      self->RefreshSwitches();
    });
  if (musicToggle)
    musicToggle->onValueChanged.Add([self](bool on) {
      if (!self) return;
      GameSoundSwitches::SetMusicOn(on);
      self->RefreshSwitches();
    });
  if (languageButton)
    languageButton->onClick.Add([self] {
      if (self) self->OpenLanguageList();
    });
  WireLanguageList();
  if (privacyButton)
    privacyButton->onClick.Add([] {
      // The facade is looked up again at the click, as the one seen in Initializing may be gone by
      // then.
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

void SettingsPopup::WireLanguageList() {
  Engine::GameObject* list = languageList.Get();
  if (!list) return;
  Engine::Ref<SettingsPopup> self(this);
  // The back key closes the list, not the popup under it.
  list->AddComponent<Engine::UI::ModalOverlay>()->onBack = [self] {
    if (self) self->CloseLanguageList();
  };
  if (languageBack)
    languageBack->onClick.Add([self] {
      if (self) self->CloseLanguageList();
    });
  const auto& languages = Localizator::Languages();
  for (std::size_t i = 0; i < languageChoices.size(); ++i) {
    Engine::UI::Button* choice = languageChoices[i].Get();
    if (!choice) continue;
    // Button i stands for language i. With 12 buttons and 9 languages, buttons 0 to 8 are labelled
    // and wired while 9 to 11 are hidden; with no language table all are hidden. A language beyond
    // the last button cannot be chosen from the list.
    bool used = languages && i < languages->size();
    choice->gameObject().SetActive(used);
    if (!used) continue;
    Kestrova::Language language = (*languages)[i];
    if (auto* label = choice->gameObject().GetComponentInChildren<Engine::UI::Text>(true))
      label->text = Localizator::Translate("language_name", language);
    // The language is captured by value, so the handler does not depend on the table or the loop
    // index later.
    choice->onClick.Add([self, language] {
      if (!self) return;
      Localizator::ChangeLanguage(language);
      self->CloseLanguageList();
    });
  }
}

// Sets every button's mark on or off, so the mark of an earlier choice is cleared too. It runs at
// each opening, which is why choosing a language need not move the mark.
void SettingsPopup::MarkCurrentLanguage() {
  const auto& languages = Localizator::Languages();
  int current = Localizator::GetLangIndex(Localizator::GetLanguage());
  for (std::size_t i = 0; i < languageChoices.size(); ++i) {
    Engine::UI::Button* choice = languageChoices[i].Get();
    if (!choice) continue;
    bool marked = languages && static_cast<int>(i) == current;
    for (auto* part : choice->gameObject().GetComponentsInChildren<Engine::Transform>(true))
      if (part->gameObject().GetName() == "Mark") part->gameObject().SetActive(marked);
  }
}

void SettingsPopup::OpenLanguageList() {
  Engine::GameObject* list = languageList.Get();
  if (!list) return Localizator::ChangeLanguage();  // a template without the list: step through
  MarkCurrentLanguage();
  // Keys and pads start on the current language.
  int current = Localizator::GetLangIndex(Localizator::GetLanguage());
  // The focus target is set before the list is activated, so it is already in place when the list
  // appears. The range check covers a current language that has no button, and the scope then
  // keeps its earlier target.
  if (auto* scope = list->GetComponent<Engine::UI::FocusScope>();
      scope && current >= 0 && static_cast<std::size_t>(current) < languageChoices.size())
    scope->firstSelected = Engine::Ref<Engine::UI::Selectable>(languageChoices[current].Get());
  list->SetActive(true);
}

void SettingsPopup::CloseLanguageList() {
  if (Engine::GameObject* list = languageList.Get()) list->SetActive(false);
}

bool SettingsPopup::LanguageListOpen() const {
  const Engine::GameObject* list = languageList.Get();
  // Tests the whole hierarchy, so a list left active under a hidden popup does not count as open.
  return list && list->activeInHierarchy();
}

void SettingsPopup::RefreshSwitches() {
  ShowSwitch(soundToggle.Get(), soundState.Get(), VolumeControls::SoundOn());
  ShowSwitch(musicToggle.Get(), musicState.Get(), VolumeControls::MusicOn());
}

void SettingsPopup::RefreshVersion() {
  // The word is translated but the number is not, so the whole line is built again on a change of
  // language.
  if (versionText) versionText->text = Localizator::Translate("version") + " " + Engine::Application::version();
}

void SettingsPopup::Disposing() {
  volumesListener.Reset();
  languageListener.Reset();
}

}  // namespace MainScripts
