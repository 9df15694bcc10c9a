/*
 * Builds the first scene: an object with the boot script, the loading canvas and the music.
 * BuildBootScene only creates and wires them; pacing and the move to the next scene belong to
 * InitSceneScript, and the overlay's canvas group lets the whole screen fade as one.
 */
#include "content/boot/BootScene.h"

#include "content/popups/LawnPicture.h"
#include "content/sound/SoundContent.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "game/flow/InitSceneScript.h"
#include "game/flow/LoadingCanvas.h"
#include "game/localisation/LocalizeText.h"

namespace Content::Boot {

using Engine::GameObject;
using Engine::Vector2;
using Game::Scripts::InitSceneScripts::InitSceneScript;
using Game::Scripts::InitSceneScripts::LoadingCanvas;
namespace Palette = Content::Palette;

namespace {

// The loading screen: the game's name over a lawn, and a translated "Loading…".
void BuildLoadingOverlay() {
  Engine::UI::Canvas* canvas = Ui::MakeCanvas("LoadingCanvas", kOverlaySortingOrder);
  GameObject* root = &canvas->gameObject();
  auto* overlay = root->AddComponent<LoadingCanvas>();
  overlay->canvasGroup = root->AddComponent<Engine::UI::CanvasGroup>();
  Ui::MakeImage(root, "Background", Ui::Fill(0), Palette::Hedge);  // also keeps pointers off the scene below
  // Covers the top 38% of the screen, from 0.62 to 1, at any aspect ratio. It needs no raycasts,
  // since the background behind it already takes the pointers.
  Ui::MakeImage(root, "Sky", {.anchorMin = {0, 0.62f}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}}, Palette::Sky)
      ->raycastTarget = false;
  Ui::MakeText(root, "Title", Ui::Centered({0, 360}, {1000, 200}), "lawnslide", 150, Palette::TextLight,
               Engine::TextAlign::MiddleCenter, true);
  Popups::MakeLawnPicture(root, Ui::Centered({0, 40}, {784, 220}));
  // Starts empty: the LocalizeText added below supplies the words for the id "loading".
  Engine::UI::Text* loading =
      Ui::MakeText(root, "Loading", Ui::Centered({0, -420}, {900, 100}), "", 56, Palette::TextLight);
  loading->gameObject().AddComponent<Kestrova::LocalizeText>()->Id = "loading";
}

}  // namespace

void BuildBootScene() {
  GameObject::Create("InitScene")->AddComponent<InitSceneScript>();
  BuildLoadingOverlay();
  Sound::MakeMusic();  // starts here and plays on through the game scene
}

}  // namespace Content::Boot
