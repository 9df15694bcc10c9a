#include "content/sdk/ConsentDialogTemplate.h"

#include "content/popups/RoundedPanel.h"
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

void Localize(Engine::UI::Text* text, const char* key) {
  text->gameObject().AddComponent<Kestrova::LocalizeText>()->Id = key;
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
  Ui::MakeButton(card, Desktop::ConsentPolicyButton, Ui::Centered({0, 70}, {640, 110}), "", Palette::Panel,
                 Palette::PanelEdge, &link, 50);
  link->color = Palette::AccentDark;
  Localize(link, "privacy_policy");
  Localize(Ui::MakeText(card, "AgeLabel", Ui::Centered({0, -60}, {880, 90}), "", 52, Palette::TextDark), "consent_age");
  Engine::UI::Text* under = nullptr;
  Ui::MakeButton(card, Desktop::ConsentUnder16Button, Ui::Centered({-215, -185}, {410, 120}), "", Palette::Secondary,
                 Palette::TextDark, &under, 48);
  Localize(under, "age_under_16");
  Engine::UI::Text* over = nullptr;
  Ui::MakeButton(card, Desktop::Consent16OrOverButton, Ui::Centered({215, -185}, {410, 120}), "", Palette::Secondary,
                 Palette::TextDark, &over, 48);
  Localize(over, "age_16_or_over");
  Engine::UI::Text* accept = nullptr;
  Ui::MakeButton(card, Desktop::ConsentAcceptButton, Ui::Centered({0, -380}, {760, 150}), "", Palette::Accent,
                 Palette::AccentDark, &accept, 60);
  Localize(accept, "consent_accept");
  Engine::UI::Text* decline = nullptr;
  Ui::MakeButton(card, Desktop::ConsentDeclineButton, Ui::Centered({0, -555}, {760, 130}), "", Palette::Secondary,
                 Palette::TextDark, &decline, 50);
  Localize(decline, "consent_decline");
  return root;
}

}  // namespace Content::Sdk
