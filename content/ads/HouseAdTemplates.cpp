#include "content/ads/HouseAdTemplates.h"

#include "content/popups/LawnPicture.h"
#include "content/popups/RoundedPanel.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "game/ads/mediation/HouseAdsContract.h"

namespace Content::Ads {

using Engine::GameObject;
using Engine::Vector2;
namespace Palette = Content::Palette;
namespace Contract = Kestrova::HouseAds;

namespace {

// The canvas with an opaque backdrop (an ad covers the game and takes every pointer) and the
// small "Ad" mark every advertisement carries.
GameObject* MakeAdScreen(GameObject* parent, const char* name, Engine::Color backdrop) {
  Engine::UI::Canvas* canvas = Ui::MakeCanvas(name, Contract::SortingOrder, parent);
  GameObject* root = &canvas->gameObject();
  Ui::MakeImage(root, "Backdrop", Ui::Fill(0), backdrop);
  GameObject* mark = &Ui::MakeImage(root, "AdMark", Ui::TopLeft({40, -40}, {110, 64}), Palette::Flower)->gameObject();
  Ui::MakeText(mark, "Label", Ui::Fill(0), "Ad", 40, Palette::TextDark, Engine::TextAlign::MiddleCenter, true);
  return root;
}

GameObject* MakeCard(GameObject* root, Vector2 size) {
  return &Popups::MakeRoundedPanel(root, "Card", Ui::Centered({0, 40}, size), Palette::Sand, Palette::SandEdge, 44, 10)
              ->gameObject();
}

void MakeCloseButton(GameObject* root) {
  Ui::MakeButton(root, Contract::CloseButton, Ui::TopRight({-40, -40}, {150, 150}), "X", Palette::Secondary,
                 Palette::SecondaryDark, nullptr, 72);
}

}  // namespace

GameObject* BuildHouseInterstitial(GameObject* parent) {
  GameObject* root = MakeAdScreen(parent, "HouseInterstitial", Palette::Sky);
  GameObject* card = MakeCard(root, {920, 1280});
  Ui::MakeText(card, "Title", Ui::Centered({0, 470}, {840, 150}), "Lawnslide", 110, Palette::Hedge,
               Engine::TextAlign::MiddleCenter, true);
  Ui::MakeText(card, "Tagline", Ui::Centered({0, 340}, {840, 90}), "Every lawn is a puzzle", 58, Palette::TextDark);
  Popups::MakeLawnPicture(card, Ui::Centered({0, 60}, {760, 300}));
  Ui::MakeText(card, "Text", Ui::Centered({0, -250}, {820, 200}), "Swipe, slide and mow\nevery last blade of grass.",
               54, Palette::TextDark);
  // Drawn like a button, but only a picture: the game it advertises is already running.
  GameObject* play =
      &Ui::MakePanel(card, "PlayNow", Ui::Centered({0, -480}, {520, 150}), Palette::Accent, Palette::AccentDark)
           ->gameObject();
  Ui::MakeText(play, "Label", Ui::Fill(0), "Play now", 60, Palette::TextDark, Engine::TextAlign::MiddleCenter, true);
  MakeCloseButton(root);
  return root;
}

GameObject* BuildHouseRewarded(GameObject* parent) {
  GameObject* root = MakeAdScreen(parent, "HouseRewarded", Palette::Hedge);
  GameObject* card = MakeCard(root, {920, 1100});
  Ui::MakeText(card, "Title", Ui::Centered({0, 400}, {840, 130}), "Fresh lawns ahead", 84, Palette::Hedge,
               Engine::TextAlign::MiddleCenter, true);
  Popups::MakeLawnPicture(card, Ui::Centered({0, 110}, {760, 300}));
  Ui::MakeText(card, Contract::CountdownText, Ui::Centered({0, -150}, {820, 100}), "Reward in 5", 64, Palette::TextDark,
               Engine::TextAlign::MiddleCenter, true);
  GameObject* track =
      &Ui::MakePanel(card, "ProgressTrack", Ui::Centered({0, -300}, {760, 64}), Palette::Panel, Palette::SandEdge, 6)
           ->gameObject();
  Engine::UI::Image* bar = Ui::MakeImage(track, Contract::ProgressBar, Ui::Fill(8), Palette::GrassUncut);
  bar->type = Engine::UI::ImageType::Filled;
  bar->fillAmount = 0;
  Ui::MakeText(card, "Hint", Ui::Centered({0, -420}, {820, 80}), "Close early and the reward is lost", 42,
               Palette::TextMuted);
  MakeCloseButton(root);
  return root;
}

}  // namespace Content::Ads
