/*
 * Builds the settings popup: a shade, a window of rows with switches and buttons, and a language
 * list that lies hidden over the window. The popup component is created first, and the controls it
 * works with are stored in its fields as they are made. Captions start out empty and get a
 * LocalizeText with a key, so no wording in a particular language is fixed here. The language list
 * is built last because it has to cover the rows.
 */
#include "content/popups/SettingsPopupTemplate.h"

#include <string>

#include "content/popups/RoundedPanel.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/ui/FocusNavigator.h"
#include "game/extras/SettingsPopup.h"
#include "game/extras/hooks/PopupSounds.h"
#include "game/foundation/utilities/ToggleObjectActivity.h"
#include "game/localisation/LocalizeText.h"
#include "game/popups/Animation/ScalingAnimationBehaviourPopup.h"

namespace Content::Popups {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Kestrova::CaseType;
using Kestrova::LocalizeText;
namespace Palette = Content::Palette;

namespace {

constexpr float kRowWidth = 760;
constexpr float kSwitchWidth = 380;  // room for the longest state, "DESACTIVADO"

// Gives a text its words by key. The component is returned so that a caller can keep it, as
// MakeSwitch does for the state caption; elsewhere the result is dropped.
LocalizeText* Localize(Engine::UI::Text* text, const char* key, CaseType letters = CaseType::Normal) {
  auto* localized = text->gameObject().AddComponent<LocalizeText>();
  localized->Id = key;
  localized->letters = letters;
  return localized;
}

// The name of a row, on its left.
void RowLabel(GameObject* window, float y, const char* key) {
  // Label and switch split the row with a gap of 20: the label is 760 - 380 - 20 = 360 wide and
  // centred on -200, so it spans -380 to -20, while the switch spans 0 to 380.
  float width = kRowWidth - kSwitchWidth - 20;
  Engine::UI::Text* label = Ui::MakeText(window, "Label", Ui::Centered({(width - kRowWidth) / 2, y}, {width, 110}), "",
                                         58, Palette::TextDark, Engine::TextAlign::MiddleLeft, true);
  Localize(label, key);
}

// The two parts of a switch that the popup keeps. The caption is held as its LocalizeText, so it
// can be given another key instead of literal words.
struct Switch {
  Engine::UI::Toggle* toggle;
  LocalizeText* state;
};

// A pill on the right of its row, outlined like the buttons: pale reading OFF, green reading ON.
Switch MakeSwitch(GameObject* window, const char* name, float y) {
  Engine::UI::Image* root = Ui::MakeImage(
      window, name, Ui::Centered({(kRowWidth - kSwitchWidth) / 2, y}, {kSwitchWidth, 110}), Palette::SwitchOffDark);
  GameObject* go = &root->gameObject();
  auto* toggle = go->AddComponent<Engine::UI::Toggle>();
  // The toggle does no tinting of its own; the look of each state comes from the two fills below.
  toggle->transition = Engine::UI::Transition::None;
  // Inset by the outline width, so the darker root image shows around it as a rim. The fills and
  // the caption take no raycasts, which leaves the pointer to the root image that carries the
  // toggle.
  Engine::UI::Image* off = Ui::MakeImage(go, "Background", Ui::Fill(Ui::kOutline), Palette::SwitchOff);
  off->raycastTarget = false;
  Engine::UI::Image* on = Ui::MakeImage(&off->gameObject(), "Checkmark", Ui::Fill(0), Palette::SwitchOn);
  on->raycastTarget = false;
  auto* swap = go->AddComponent<Utilities::ToggleObjectActivity>();
  // Called after both fills have been added, since a search made earlier would find no children.
  swap->FindImages();
  Engine::UI::Text* label =
      Ui::MakeText(go, "State", Ui::Fill(6), "", 44, Palette::TextDark, Engine::TextAlign::MiddleCenter, true);
  label->raycastTarget = false;
  // The caption starts with the key for ON; the popup gets the component to keep it in step with
  // the toggle.
  return {toggle, Localize(label, "on", CaseType::Uppercase)};
}

// MakeButton hands the caption's text back through the pointer, and Localize uses it at once, so
// it must have been set by then.
Engine::UI::Button* RowButton(GameObject* window, const char* name, Ui::RectDef rect, const char* key, Color face,
                              Color lip, int fontSize = 54) {
  Engine::UI::Text* label = nullptr;
  Engine::UI::Button* button = Ui::MakeButton(window, name, rect, "", face, lip, &label, fontSize);
  Localize(label, key);
  return button;
}

// The list the Language button opens, over the whole window: every language in its own name, two
// columns of buttons (the popup fills in the names and marks the current one), and Back.
void BuildLanguageList(GameObject* window, MainScripts::SettingsPopup* popup) {
  // The panel fills the window and brings its own click catcher, so the rows underneath get no
  // clicks while the list is open.
  Engine::UI::RectTransform* list =
      MakeRoundedPanel(window, "LanguageList", Ui::Fill(0), Palette::Panel, Palette::PanelEdge, 44, 10);
  GameObject* l = &list->gameObject();
  // A scope of its own lets keys and pads start on a language, apart from the popup's scope, which
  // starts on the sound switch.
  auto* focus = l->AddComponent<Engine::UI::FocusScope>();
  Localize(Ui::MakeText(l, "Title", Ui::Centered({0, 480}, {820, 110}), "", 80, Palette::TextDark,
                        Engine::TextAlign::MiddleCenter, true),
           "language");
  for (int i = 0; i < MainScripts::SettingsPopup::kLanguageSlots; ++i) {
    // The integer division gives two slots the same row: slots 0 and 1 sit at y = 350, slots 2 and
    // 3 at 215. Six rows fit, as the sixth is centred on -325 and ends at -382.5, above the top of
    // Back at -425; a seventh would run into it.
    float x = i % 2 == 0 ? -195.0f : 195.0f, y = 350.0f - static_cast<float>(i / 2) * 135.0f;
    // No label is asked for and no key attached, because a language's own name is not translated.
    Engine::UI::Button* choice = Ui::MakeButton(l, "Language" + std::to_string(i), Ui::Centered({x, y}, {370, 115}), "",
                                                Palette::Secondary, Palette::SecondaryDark, nullptr, 46);
    Engine::UI::Image* badge =
        Ui::MakeImage(&choice->gameObject(), "Mark", Ui::TopRight({14, 20}, {56, 56}), Palette::TextDark);
    badge->raycastTarget = false;
    Ui::MakeText(&badge->gameObject(), "Check", Ui::Fill(0), "\u2713", 42, Palette::TextLight,
                 Engine::TextAlign::MiddleCenter, true);
    badge->gameObject().SetActive(false);
    // Slots are added in order, so the index in languageChoices matches the button's number and
    // its place in the grid.
    popup->languageChoices.emplace_back(choice);
  }
  Engine::UI::Text* back = nullptr;
  popup->languageBack = Ui::MakeButton(l, "Back", Ui::Centered({0, -490}, {520, 130}), "", Palette::Accent,
                                       Palette::AccentDark, &back, 56);
  Localize(back, "back");
  // Relies on at least one slot, since front() on an empty vector is undefined.
  focus->firstSelected = Engine::Ref<Engine::UI::Selectable>(popup->languageChoices.front().Get());
  popup->languageList = l;
  // Switched off once it is complete, so the popup opens on its rows and shows the list on
  // request.
  l->SetActive(false);
}

}  // namespace

GameObject* BuildSettingsPopup(GameObject* parent) {
  GameObject* root = &Ui::MakeRect(parent, "SettingsPopup", Ui::Fill(0))->gameObject();
  auto* popup = root->AddComponent<MainScripts::SettingsPopup>();
  auto* pop = root->AddComponent<PopupSystemAsset::Core::Scripts::Animation::ScalingAnimationBehaviourPopup>();
  pop->startScale = 0.7f;
  // OutBack runs slightly past full size before settling, and InBack swells a little before
  // shrinking.
  pop->EasyShow = Engine::Ease::OutBack;
  pop->EasyClose = Engine::Ease::InBack;
  root->AddComponent<SoundAndMusicTools::Hooks::PopupSounds>();
  auto* focus = root->AddComponent<Engine::UI::FocusScope>();  // keys and pads start on the first switch

  Ui::MakeImage(root, "Shade", Ui::Fill(0), Palette::Shade);  // takes every pointer off the field
  // Made after the shade so that it draws on top of it, and as its sibling, so the window can be
  // scaled while the shade still fills the screen.
  Engine::UI::RectTransform* window =
      MakeRoundedPanel(root, "Window", Ui::Centered({0, 20}, {900, 1180}), Palette::Panel, Palette::PanelEdge, 44, 10);
  popup->windowRectTransform = window;
  GameObject* w = &window->gameObject();

  Localize(Ui::MakeText(w, "Title", Ui::Centered({0, 470}, {820, 130}), "", 92, Palette::TextDark,
                        Engine::TextAlign::MiddleCenter, true),
           "settings");
  RowLabel(w, 300, "sound");
  Switch sound = MakeSwitch(w, "SoundSwitch", 300);
  RowLabel(w, 160, "music");
  Switch music = MakeSwitch(w, "MusicSwitch", 160);
  RowLabel(w, 20, "language");
  popup->languageButton =
      RowButton(w, "Language", Ui::Centered({(kRowWidth - kSwitchWidth) / 2, 20}, {kSwitchWidth, 120}), "language_name",
                Palette::Secondary, Palette::SecondaryDark, 48);
  // Privacy has a row of its own (its name is long in several languages); Quit, the way out in
  // fullscreen where the window has no close box, shares the last row with Close.
  float half = (kRowWidth - 20) / 2;
  popup->privacyButton = RowButton(w, "Privacy", Ui::Centered({0, -150}, {kRowWidth, 130}), "privacy",
                                   Palette::Secondary, Palette::SecondaryDark, 48);
  // Each half is (760 - 20) / 2 = 370 wide and centred 195 from the middle, so Quit spans 10 to
  // 380 and Close -380 to -10, in line with the rows above.
  popup->quitButton = RowButton(w, "Quit", Ui::Centered({(half + 20) / 2, -340}, {half, 150}), "quit", Palette::Danger,
                                Palette::DangerDark, 52);
  Engine::UI::Text* closeLabel = nullptr;
  popup->closeButton = Ui::MakeButton(w, "Close", Ui::Centered({-(half + 20) / 2, -340}, {half, 150}), "",
                                      Palette::Accent, Palette::AccentDark, &closeLabel, 60);
  Localize(closeLabel, "close", CaseType::Uppercase);
  popup->versionText = Ui::MakeText(w, "Version", Ui::Centered({0, -500}, {820, 70}), "", 40, Palette::TextMuted);
  focus->firstSelected = sound.toggle;
  popup->soundToggle = sound.toggle;
  popup->soundState = sound.state;
  popup->musicToggle = music.toggle;
  popup->musicState = music.state;
  // Must stay the last child added to the window: anything added later would draw over the open
  // list.
  BuildLanguageList(w, popup);
  return root;
}

}  // namespace Content::Popups
