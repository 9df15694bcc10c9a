/*
 * Assembles the playable scene in code and wires its parts together by pointer. BuildGameScene
 * makes the level and its bed first, then the camera with its framing and decorations, then the
 * UI, and last the controllers that need all of these. BuildGameUi returns the few widgets that
 * the controllers write to or show, in a GameUi. Order matters in two ways: a template is
 * registered before the code that looks it up, and UI siblings made later lie over earlier ones.
 */
#include "content/game/GameScene.h"

#include "content/game/FieldDecorations.h"
#include "content/game/LevelFraming.h"
#include "content/game/PlayerTemplate.h"
#include "content/sound/SoundContent.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "content/world/Shapes.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/extras/PlayHints.h"
#include "game/extras/SettingsOpener.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/MainController.h"
#include "game/gameplay/SwipeDetector.h"
#include "game/level/LevelController.h"
#include "game/localisation/Localizator.h"
#include "game/save/autosave/SaveFailureNotice.h"

namespace Content {
using namespace Engine;
namespace P = Palette;

namespace {

// Carries widget pointers from BuildGameUi to BuildGameScene. It owns nothing: the objects belong
// to the scene.
struct GameUi {
  UI::Text* caption;
  UI::Text* progress;
  MainScripts::PlayHints* hints;
  GameObject* errorScreen;
  UI::Text* errorText;
};

// A strip along the bottom edge, shown only while progress cannot be saved.
void BuildSaveFailureNotice(GameObject* root) {
  // Anchored to both sides, so sizeDelta is relative in x: the strip is the canvas width less 80,
  // which leaves 40 free on either side. In y it is a plain height of 110, raised 40 from the
  // bottom.
  UI::Image* strip = Ui::MakeImage(root, "SaveFailureNotice",
                                   {.anchorMin = {0, 0},
                                    .anchorMax = {1, 0},
                                    .pivot = {0.5f, 0},
                                    .anchoredPosition = {0, 40},
                                    .sizeDelta = {-80, 110}},
                                   P::AccentDark);  // opaque: its white text keeps 4.7:1 over any field
  // The component sits on the root and not on the strip, so hiding the strip does not switch off
  // the code that has to show it again.
  auto* notice = root->AddComponent<Game::Scripts::Tools::SaveFailureNotice>();
  notice->strip = &strip->gameObject();
  notice->text = Ui::MakeText(&strip->gameObject(), "Text", Ui::Fill(12), "", 40, P::TextLight);
}

// Nothing of the hint may take a pointer: swipes go through it to the field.
void PassPointers(GameObject* root) {
  // Passing true includes inactive children. Only graphics that exist at the time of the call are
  // changed, so call this once the whole subtree is built.
  for (auto* graphic : root->GetComponentsInChildren<UI::Graphic>(true)) graphic->raycastTarget = false;
}

// At the bottom of the screen, over the field's near edge: a hand that swipes, and the hint's text.
MainScripts::PlayHints* BuildHint(GameObject* root) {
  // The positional values follow the order anchorMin, anchorMax, pivot, anchoredPosition,
  // sizeDelta: here a 920x290 panel, centred, 30 above the bottom edge.
  UI::Image* panel = Ui::MakePanel(root, "Hint", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 30}, {920, 290}},
                                   P::TextDark.WithAlpha(0.82f), P::TextDark.WithAlpha(0.5f), 6);
  GameObject* hint = &panel->gameObject();
  UI::Text* hand = Ui::MakeText(hint, "Hand", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -20}, {140, 140}}, "\u261D", 130,
                                P::TextLight, TextAlign::MiddleCenter);
  UI::Text* text = Ui::MakeText(hint, "Text", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-60, 110}}, "", 54, P::TextLight,
                                TextAlign::MiddleCenter, true);
  PassPointers(hint);
  // On the root for the same reason as the save notice: the hint panel is switched off below, and
  // its controller must not go with it.
  auto* hints = root->AddComponent<MainScripts::PlayHints>();
  hints->hint = hint;
  hints->hintText = text;
  hints->hand = hand->gameObject().GetComponent<UI::RectTransform>();
  hint->SetActive(false);
  return hints;
}

GameUi BuildGameUi() {
  UI::Canvas* canvas = Ui::MakeCanvas("GameCanvas");
  GameObject* root = &canvas->gameObject();
  // A clear catcher under everything takes the drags that become swipes.
  UI::Image* swipeArea = Ui::MakeImage(root, "SwipeArea", Ui::Fill(), Color::Clear());
  swipeArea->gameObject().AddComponent<Helpers::Detectors::SwipeDetector>();
  Ui::RectDef top{.anchorMin = {0, 1},
                  .anchorMax = {1, 1},
                  .pivot = {0.5f, 1},
                  .anchoredPosition = {0, -70},
                  .sizeDelta = {0, 180}};
  // The shadow is the caption's rectangle moved to {4, -76}, and it is made first so that the
  // caption is drawn over it.
  Ui::RectDef shadow = top;
  shadow.anchoredPosition = top.anchoredPosition + Vector2{4, -6};
  Ui::MakeText(root, "CaptionShadow", shadow, "", 96, P::TextLight.WithAlpha(0.5f), TextAlign::MiddleCenter, true);
  UI::Text* caption = Ui::MakeText(root, "Caption", top, "", 96, P::TextDark, TextAlign::MiddleCenter, true);
  // The caption's box ends 250 below the top edge (70 + 180). This line starts at 232, in the
  // space that the centred caption leaves free.
  UI::Text* progress = Ui::MakeText(root, "Progress", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -232}, {0, 70}}, "", 50,
                                    P::TextDark, TextAlign::MiddleCenter, true);
  // Lets a swipe that begins on this line reach the swipe area beneath.
  progress->raycastTarget = false;
  MainScripts::PlayHints* hints = BuildHint(root);
  UI::Text* gear = nullptr;
  UI::Button* settings = Ui::MakeButton(root, "SettingsButton",
                                        {.anchorMin = {1, 1},
                                         .anchorMax = {1, 1},
                                         .pivot = {1, 1},
                                         .anchoredPosition = {-36, -48},
                                         .sizeDelta = {140, 140}},
                                        "\u2699", P::Secondary, P::SecondaryDark, &gear, 84);
  auto* opener = settings->gameObject().AddComponent<MainScripts::SettingsOpener>();
  Ref<MainScripts::SettingsOpener> openerRef(opener);
  // The handler holds a Ref and tests it on each click, so a click after the opener is gone does
  // nothing.
  settings->onClick.Add([openerRef] {
    if (openerRef) openerRef->Open();
  });

  // Made after the other widgets so that it covers them, the settings button included.
  UI::Image* error = Ui::MakeImage(root, "ErrorScreen", Ui::Fill(), P::Shade.WithAlpha(0.92f));
  UI::Image* panel =
      Ui::MakePanel(&error->gameObject(), "Panel", {.sizeDelta = {920, 900}}, P::Panel, P::PanelEdge, 10);
  // The title is translated at this moment, so the translations must be available before the scene
  // is built.
  Ui::MakeText(&panel->gameObject(), "Title",
               {.anchorMin = {0, 1},
                .anchorMax = {1, 1},
                .pivot = {0.5f, 1},
                .anchoredPosition = {0, -60},
                .sizeDelta = {-80, 120}},
               Kestrova::Localizator::Translate("error_title"), 72, P::TextDark, TextAlign::MiddleCenter, true);
  // Stretched over the 920x900 panel, the box comes to 820x640. Moved down by 60 it starts 190
  // below the panel's top, just clear of the title, which ends at 180.
  UI::Text* detail =
      Ui::MakeText(&panel->gameObject(), "Detail",
                   {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {0, -60}, .sizeDelta = {-100, -260}},
                   "", 44, P::TextDark, TextAlign::UpperCenter);
  error->gameObject().SetActive(false);
  // Built after the error screen, so the strip stays visible over it.
  BuildSaveFailureNotice(root);
  hints->progressText = progress;
  return {caption, progress, hints, &error->gameObject(), detail};
}

}  // namespace

void BuildGameScene() {
  GameObject* level = GameObject::Create("Level");
  GameObject* centre = GameObject::Create("CenterOfLevel", level);
  auto* levelController = level->AddComponent<GameLogic::LevelLogic::LevelController>();
  levelController->centerOfLevel = centre;
  // Starts as a unit box; the framing component receives it below, together with the level
  // controller.
  ShapeRenderer* bed = Shapes::Box(level, "GardenBed", {0, -0.42f, 0}, {1, 1, 1}, P::Soil * Color(0.8f, 0.8f, 0.8f));
  bed->sortingOrder = -10;  // one big slab under everything: draw it first, whatever its depth

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag(Camera::MainCameraTag);
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographic = false;
  camera->fieldOfView = 40;
  camera->backgroundColor = P::Sky;
  auto* framing = cameraObject->AddComponent<LevelFraming>();
  framing->levelController = levelController;
  framing->bed = &bed->gameObject();
  // Must come before BuildFieldDecorations, because the bale looks up its straws template while it
  // is being built.
  InstallDecorationTemplates(cameraObject->world().Assets());
  FieldDecorations decorations = BuildFieldDecorations(level);
  framing->hay = decorations.hay;

  GameUi screen = BuildGameUi();
  GameObject* controllers = GameObject::Create("GameController");
  auto* game = controllers->AddComponent<GameLogic::GameController>();
  // Registered just before the Load below, which finds the template by this same name.
  controllers->world().Assets().AddTemplate("Player", BuildPlayer);
  game->playerObjectPrefab = Resources::Load<Template>("Player");
  game->levelText = screen.caption;
  PlayCornOnWins(*game, decorations.corn);
  game->errorScreen = screen.errorScreen;
  game->errorText = screen.errorText;
  // The hints were created with the UI, before the game controller existed, so this link can only
  // be made now.
  screen.hints->game = game;
  Sound::MakeMusic();  // gives way to the one from the boot scene
  // Added last, when both controllers it drives exist and the game controller has its prefab and
  // texts. Its own two links are set after AddComponent returns, so its constructor cannot use
  // them.
  auto* main = controllers->AddComponent<GameLogic::MainController>();
  main->levelController = levelController;
  main->gameController = game;
}

}  // namespace Content
