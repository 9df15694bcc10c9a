/*
 * Builds a full-screen advert page and returns its canvas object. A backdrop lies under
 * everything, a card holds the texts and the picture, and the close button sits on the canvas
 * itself. The builder only creates and labels objects; it attaches no reaction to input.
 */
#include "content/sdk/InterstitialTemplate.h"

#include "content/popups/LawnPicture.h"
#include "content/popups/RoundedPanel.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "game/localisation/LocalizeText.h"
#include "game/sdk/native/NativeContract.h"

namespace Content::Sdk {

using Engine::GameObject;
using Engine::Vector2;
namespace Palette = Content::Palette;

GameObject* BuildInterstitial(GameObject* parent) {
  Engine::UI::Canvas* canvas = Ui::MakeCanvas("KestrovaInterstitial", kInterstitialSortingOrder, parent);
  GameObject* root = &canvas->gameObject();
  // Opaque: an interstitial covers the game and takes every pointer.
  Ui::MakeImage(root, "Backdrop", Ui::Fill(0), Palette::Hedge);
  GameObject* card = &Popups::MakeRoundedPanel(root, "Card", Ui::Centered({0, 60}, {920, 1300}), Palette::Panel,
                                               Palette::PanelEdge, 44, 10)
                          ->gameObject();
  // Written out instead of taken from a text key, so the name reads the same in every language.
  Ui::MakeText(card, "Publisher", Ui::Centered({0, 520}, {840, 90}), "Kestrova Games", 56, Palette::TextMuted,
               Engine::TextAlign::MiddleCenter, true);
  Ui::MakeText(card, "Title", Ui::Centered({0, 390}, {840, 150}), "", 96, Palette::TextDark,
               Engine::TextAlign::MiddleCenter, true)
      ->gameObject()
      .AddComponent<Kestrova::LocalizeText>()
      ->Id = "ad_mow_more";
  Popups::MakeLawnPicture(card, Ui::Centered({0, 80}, {760, 228}));
  Ui::MakeText(card, "Text", Ui::Centered({0, -200}, {820, 200}), "", 54, Palette::TextDark)
      ->gameObject()
      .AddComponent<Kestrova::LocalizeText>()
      ->Id = "ad_new_gardens";
  // A child of the root, not of the card, so it keeps to the screen's corner wherever the card is.
  // The name from NativeContract is what other code can find it by.
  Ui::MakeButton(root, Kestrova::NativeContract::DesktopContent::InterstitialCloseButton,
                 Ui::TopRight({-40, -40}, {150, 150}), "X", Palette::Secondary, Palette::SecondaryDark, nullptr, 72);
  return root;
}

}  // namespace Content::Sdk
