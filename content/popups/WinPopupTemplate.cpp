/*
 * Builds the win popup as a tree of objects and hands back its root. The root carries the
 * behaviour, while the shade and the window hang under it and the window holds what the player
 * reads and presses. Texts are created empty and get their words through a LocalizeText key.
 * Control leaves the tree at one point: a click on the button calls PressYes on the popup
 * component.
 */
#include "content/popups/WinPopupTemplate.h"

#include "content/popups/LawnPicture.h"
#include "content/popups/RoundedPanel.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/ui/FocusNavigator.h"
#include "game/extras/hooks/PopupSounds.h"
#include "game/foundation/tools/animations/PulseAnimation.h"
#include "game/gameplay/WinPopup.h"
#include "game/localisation/LocalizeText.h"
#include "game/popups/Animation/ScalingAnimationBehaviourPopup.h"

namespace Content::Popups {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Kestrova::CaseType;
using Kestrova::LocalizeText;
namespace Palette = Content::Palette;

GameObject* BuildWinPopup(GameObject* parent) {
  GameObject* root = &Ui::MakeRect(parent, "WinPopup", Ui::Fill(0))->gameObject();
  auto* popup = root->AddComponent<WinPopup>();
  auto* pop = root->AddComponent<PopupSystemAsset::Core::Scripts::Animation::ScalingAnimationBehaviourPopup>();
  pop->startScale = 0.6f;
  // OutBack runs a little past full size before it settles; InBack starts with a small move the
  // opposite way.
  pop->EasyShow = Engine::Ease::OutBack;
  pop->EasyClose = Engine::Ease::InBack;
  root->AddComponent<SoundAndMusicTools::Hooks::PopupSounds>()->openSound = "win";  // the fanfare opens it

  Ui::MakeImage(root, "Shade", Ui::Fill(0), Palette::Shade);  // takes every pointer off the field
  Engine::UI::RectTransform* window =
      MakeRoundedPanel(root, "Window", Ui::Centered({0, 40}, {880, 860}), Palette::Panel, Palette::PanelEdge, 44, 10);
  popup->windowRectTransform = window;
  GameObject* w = &window->gameObject();

  // Positions count from the window's centre, 430 units from its top and bottom edges. The button
  // at -290 is 150 tall, so it ends at -365 and leaves 65 units below it.
  Engine::UI::Text* title = Ui::MakeText(w, "Title", Ui::Centered({0, 320}, {800, 130}), "", 92, Palette::TextDark,
                                         Engine::TextAlign::MiddleCenter, true);
  title->gameObject().AddComponent<LocalizeText>()->Id = "win_title";
  MakeLawnPicture(w, Ui::Centered({0, 70}, {688, 206}));
  Engine::UI::Text* body = Ui::MakeText(w, "Text", Ui::Centered({0, -110}, {800, 120}), "", 52, Palette::TextDark);
  body->gameObject().AddComponent<LocalizeText>()->Id = "win_text";

  Engine::UI::Text* label = nullptr;
  Engine::UI::Button* next = Ui::MakeButton(w, "Continue", Ui::Centered({0, -290}, {560, 150}), "", Palette::Accent,
                                            Palette::AccentDark, &label, 60);
  auto* labelText = label->gameObject().AddComponent<LocalizeText>();
  labelText->Id = "continue";
  labelText->letters = CaseType::Uppercase;
  auto* pulse = next->gameObject().AddComponent<Game::Scripts::Tools::Animations::PulseAnimation>();
  pulse->koefEndScale = 1.06f;  // a gentle breath that draws the eye to the way on
  pulse->koefSpeed = 0.7f;
  // Enter, Space or a pad's A goes on to the next level as soon as the popup is up.
  root->AddComponent<Engine::UI::FocusScope>()->firstSelected = next;
  // The listener holds a Ref, not the raw pointer, so a click after the popup component is gone
  // does nothing.
  Engine::Ref<WinPopup> self(popup);
  next->onClick.Add([self] {
    if (self) self->PressYes();
  });
  return root;
}

}  // namespace Content::Popups
