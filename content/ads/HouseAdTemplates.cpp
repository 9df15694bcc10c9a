/*
 * Builds the two full-screen house ads as plain object trees and returns their roots. Both
 * builders take the same path: MakeAdScreen lays down canvas, backdrop and mark, MakeCard adds the
 * panel that parents the content, and the close button goes on the root last. Nothing here counts
 * down or reacts to a click. The parts to be driven from outside are named by contract constants,
 * so they must keep those names.
 */
#include "content/ads/HouseAdTemplates.h"

#include "content/popups/LawnPicture.h"
#include "content/popups/RoundedPanel.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "game/ads/mediation/HouseAdsContract.h"
#include "game/localisation/LocalizeText.h"
#include "game/publisher/HouseAdTexts.h"

namespace Content::Ads {

using Engine::GameObject;
using Engine::Vector2;
namespace Palette = Content::Palette;
namespace Contract = Kestrova::HouseAds;

namespace {

// The texts passed in start out empty, and the key set here decides their words. Returning the
// same text lets the call wrap a MakeText.
Engine::UI::Text* Localize(Engine::UI::Text* text, const char* key) {
  text->gameObject().AddComponent<Kestrova::LocalizeText>()->Id = key;
  return text;
}

// The canvas with an opaque backdrop (an ad covers the game and takes every pointer) and the
// small "Ad" mark every advertisement carries.
GameObject* MakeAdScreen(GameObject* parent, const char* name, Engine::Color backdrop) {
  Engine::UI::Canvas* canvas = Ui::MakeCanvas(name, Contract::SortingOrder, parent);
  GameObject* root = &canvas->gameObject();
  Ui::MakeImage(root, "Backdrop", Ui::Fill(0), backdrop);
  GameObject* mark = &Ui::MakeImage(root, "AdMark", Ui::TopLeft({40, -40}, {240, 64}), Palette::Flower)->gameObject();
  Localize(Ui::MakeText(mark, "Label", Ui::Fill(6), "", 40, Palette::TextDark, Engine::TextAlign::MiddleCenter, true),
           "ad_mark");
  return root;
}

// Callers parent their content to the returned card, so the positions they give are measured from
// the card's centre, not the screen's.
GameObject* MakeCard(GameObject* root, Vector2 size) {
  return &Popups::MakeRoundedPanel(root, "Card", Ui::Centered({0, 40}, size), Palette::Sand, Palette::SandEdge, 44, 10)
              ->gameObject();
}

// No click handler is attached here: the button is reached through its contract name.
void MakeCloseButton(GameObject* root) {
  Ui::MakeButton(root, Contract::CloseButton, Ui::TopRight({-40, -40}, {150, 150}), "X", Palette::Secondary,
                 Palette::SecondaryDark, nullptr, 72);
}

}  // namespace

GameObject* BuildHouseInterstitial(GameObject* parent) {
  GameObject* root = MakeAdScreen(parent, "HouseInterstitial", Palette::Sky);
  GameObject* card = MakeCard(root, {920, 1280});
  // The title is a literal, not a key, so it reads the same in every language. It spans 395 to 545
  // above the centre of a card that reaches 640.
  Ui::MakeText(card, "Title", Ui::Centered({0, 470}, {840, 150}), "Lawnslide", 110, Palette::Hedge,
               Engine::TextAlign::MiddleCenter, true);
  Localize(Ui::MakeText(card, "Tagline", Ui::Centered({0, 340}, {840, 90}), "", 58, Palette::TextDark), "ad_tagline");
  Popups::MakeLawnPicture(card, Ui::Centered({0, 60}, {760, 300}));
  Localize(Ui::MakeText(card, "Text", Ui::Centered({0, -250}, {820, 200}), "", 54, Palette::TextDark), "ad_text");
  // Drawn like a button, but only a picture: the game it advertises is already running.
  GameObject* play =
      &Ui::MakePanel(card, "PlayNow", Ui::Centered({0, -480}, {520, 150}), Palette::Accent, Palette::AccentDark)
           ->gameObject();
  Localize(Ui::MakeText(play, "Label", Ui::Fill(8), "", 60, Palette::TextDark, Engine::TextAlign::MiddleCenter, true),
           "ad_play_now");
  MakeCloseButton(root);
  return root;
}

GameObject* BuildHouseRewarded(GameObject* parent) {
  GameObject* root = MakeAdScreen(parent, "HouseRewarded", Palette::Hedge);
  GameObject* card = MakeCard(root, {920, 1100});
  Localize(Ui::MakeText(card, "Title", Ui::Centered({0, 400}, {840, 130}), "", 84, Palette::Hedge,
                        Engine::TextAlign::MiddleCenter, true),
           "ad_fresh_lawns");
  Popups::MakeLawnPicture(card, Ui::Centered({0, 110}, {760, 300}));
  // Starts with the text for 5 seconds left, made by the contract's own function so that its
  // wording has one source.
  Ui::MakeText(card, Contract::CountdownText, Ui::Centered({0, -150}, {820, 100}),
               Kestrova::HouseAds::RewardCountdownText(5), 64, Palette::TextDark, Engine::TextAlign::MiddleCenter,
               true);
  GameObject* track =
      &Ui::MakePanel(card, "ProgressTrack", Ui::Centered({0, -300}, {760, 64}), Palette::Panel, Palette::SandEdge, 6)
           ->gameObject();
  // The margin of 8 leaves a bar of 744x48 inside the 760x64 track. The Filled type makes
  // fillAmount decide how much is drawn, and 0 starts it empty.
  Engine::UI::Image* bar = Ui::MakeImage(track, Contract::ProgressBar, Ui::Fill(8), Palette::GrassUncut);
  bar->type = Engine::UI::ImageType::Filled;
  bar->fillAmount = 0;
  Localize(Ui::MakeText(card, "Hint", Ui::Centered({0, -420}, {820, 80}), "", 42, Palette::TextMuted),
           "ad_close_early");
  MakeCloseButton(root);
  return root;
}

}  // namespace Content::Ads
