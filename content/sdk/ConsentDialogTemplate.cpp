#include "content/sdk/ConsentDialogTemplate.h"

#include <tuple>

#include "content/popups/RoundedPanel.h"
#include "content/ui/ButtonLook.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/ui/FocusNavigator.h"
#include "game/localisation/LocalizeText.h"
#include "game/sdk/native/NativeContract.h"

namespace Content::Sdk {

using Engine::GameObject;
using Engine::Vector2;
namespace Palette = Content::Palette;
namespace Desktop = Kestrova::NativeContract::DesktopContent;

namespace {

// Attaches the translation key to a text that was created empty. The component is not returned, as
// no wording here is changed later in the build.
void Localize(Engine::UI::Text* text, const char* key) {
  text->gameObject().AddComponent<Kestrova::LocalizeText>()->Id = key;
}

// An age group's button, with the mark the dialog shows on the picked group: a badge on its corner,
// clear of the label in every language. 132 units tall, like the policy link: at least 44 CSS px
// to a finger on a phone 360 px wide.
void AgeButton(GameObject* card, const char* name, float x, const char* key) {
  Engine::UI::Text* label = nullptr;
  Engine::UI::Button* button = Ui::MakeButton(card, name, Ui::Centered({x, -185}, {410, 132}), "", Palette::Secondary,
                                              Palette::SecondaryDark, &label, 48);
  Localize(label, key);
  Engine::UI::Image* badge = Ui::MakeImage(&button->gameObject(), Desktop::ConsentAgeMark,
                                           Ui::TopRight({16, 24}, {64, 64}), Palette::TextDark);
  badge->raycastTarget = false;
  Ui::MakeText(&badge->gameObject(), "Check", Ui::Fill(0), "\u2713", 48, Palette::TextLight,
               Engine::TextAlign::MiddleCenter, true);
  badge->gameObject().SetActive(false);
}

}  // namespace

GameObject* BuildConsentDialog(GameObject* parent) {
  Engine::UI::Canvas* canvas = Ui::MakeCanvas("ConsentDialog", kConsentSortingOrder, parent);
  GameObject* root = &canvas->gameObject();
  Ui::MakeImage(root, "Shade", Ui::Fill(0), Palette::Shade);  // modal: takes every pointer
  // Keys and pads can answer it too. The focus starts on the first row (the policy link), not on
  // Accept: Enter alone should not give consent.
  root->AddComponent<Engine::UI::FocusScope>();
  GameObject* card = &Popups::MakeRoundedPanel(root, "Card", Ui::Centered({0, 0}, {960, 1340}), Palette::Panel,
                                               Palette::PanelEdge, 44, 10)
                          ->gameObject();
  Localize(Ui::MakeText(card, "Title", Ui::Centered({0, 540}, {880, 120}), "", 84, Palette::TextDark,
                        Engine::TextAlign::MiddleCenter, true),
           "consent_title");
  Localize(Ui::MakeText(card, "Text", Ui::Centered({0, 300}, {860, 360}), "", 44, Palette::TextDark), "consent_text");
  Engine::UI::Text* link = nullptr;
  Ui::MakeButton(card, Desktop::ConsentPolicyButton, Ui::Centered({0, 60}, {640, 132}), "", Palette::Panel,
                 Palette::AccentDark, &link, 50);
  link->color = Palette::AccentDark;
  link->gameObject().GetComponentInParent<Ui::ButtonLook>()->ink = Palette::AccentDark;
  Localize(link, "privacy_policy");
  Localize(Ui::MakeText(card, "AgeLabel", Ui::Centered({0, -60}, {880, 90}), "", 52, Palette::TextDark), "consent_age");
  AgeButton(card, Desktop::ConsentUnder16Button, -215, "age_under_16");
  AgeButton(card, Desktop::Consent16OrOverButton, 215, "age_16_or_over");
  // Filled in by the dialog: why Accept waits, or why the age buttons are locked.
  Engine::UI::Text* note = Ui::MakeText(card, Desktop::ConsentAgeNote, Ui::Centered({0, -300}, {880, 80}), "", 42,
                                        Palette::AccentDark, Engine::TextAlign::MiddleCenter, true);
  note->gameObject().AddComponent<Kestrova::LocalizeText>();
  note->gameObject().SetActive(false);
  // Accept and Decline side by side, alike in size and look: neither answer is pushed.
  for (auto [name, x, key] : {std::tuple{Desktop::ConsentAcceptButton, -215.0f, "consent_accept"},
                              std::tuple{Desktop::ConsentDeclineButton, 215.0f, "consent_decline"}}) {
    Engine::UI::Text* label = nullptr;
    Ui::MakeButton(card, name, Ui::Centered({x, -470}, {410, 150}), "", Palette::Accent, Palette::AccentDark, &label,
                   56);
    Localize(label, key);
  }
  return root;
}

}  // namespace Content::Sdk
