/*
 * Builds the whole segment-walk scene in code: the path of tiles, the camera rig, the screen texts
 * and the object that runs the game. BuildSegmentWalkScene calls the helpers in turn and joins
 * their results through SegmentWalkPath and GameState. The player is not created here; its
 * template is registered and given to GameState. Tile positions come from CubeController's own hop
 * lengths, so that path and hops agree. Two small animations call back into the views, one to
 * change the score, one when the win caption is done.
 */
#include "content/segment/SegmentWalkScene.h"

#include <array>

#include "content/level/LevelContent.h"
#include "content/segment/SegmentWalkPath.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "content/world/Shapes.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/SwipeDetector.h"
#include "game/gameplay/decorations/WinText.h"
#include "game/gameplay/segment/CubeController.h"
#include "game/gameplay/segment/GameState.h"
#include "game/gameplay/segment/PlayerController.h"
#include "game/gameplay/segment/TextScoreUiView.h"
#include "game/level/LevelCells/GrassLevelCell.h"
#include "game/localisation/LocalizeText.h"

namespace Content::SegmentWalk {
using namespace Engine;
namespace P = Palette;
using GameLogic::LevelLogic::LevelCells::GrassLevelCell;
using PlayerScripts::CubeController;

namespace {

// The path in hops: x counts sideways hops, y forward ones. The first is the start pad.
constexpr Color kPond = Color::Hex(0x3f8fb5);

// Neighbouring entries differ by one hop in one direction, and no place comes twice. Keep both
// when editing: a gap would make the cube land off the path, and a repeated place would stack two
// tiles that each count toward the total.
constexpr std::array<Vector2Int, 12> kPath{
    {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {3, 3}, {3, 4}}};

// With hops of 2 units sideways and 4 forwards, the last entry {3, 4} lies at x = 6, z = 16.
Vector3 At(Vector2Int hop) {
  return {static_cast<float>(hop.x) * CubeController::StepX, 0, static_cast<float>(hop.y) * CubeController::StepZ};
}

// A one-shot burst that waits to be played: 160 particles a second for 0.15 seconds gives about
// 24. The speed is an upper bound, so 3.2 yields speeds from 1.92 to 3.2.
ParticleSystem* Puff(GameObject* root, const char* name, Color color, float speed) {
  GameObject* go = GameObject::Create(name, root);
  go->transform().SetLocalPosition({0, 0.1f, 0});
  go->transform().SetLocalEulerAngles({-90, 0, 0});  // upwards
  auto* particles = go->AddComponent<ParticleSystem>();
  particles->main.playOnAwake = false;
  particles->main.loop = false;
  particles->main.duration = 0.15f;
  particles->main.startLifetime = {0.3f, 0.55f};
  particles->main.startSpeed = {speed * 0.6f, speed};
  particles->main.startSize = {0.08f, 0.16f};
  particles->main.startColor = color;
  particles->main.gravityModifier = 0.8f;
  // In world space, particles already in the air stay where they were thrown when the cube hops
  // on.
  particles->main.simulationSpace = ParticleSimulationSpace::World;
  particles->emission.rateOverTime = 160;
  particles->shape.shapeType = ParticleShapeType::Cone;
  particles->shape.radius = 0.4f;
  particles->shape.angle = 55;
  particles->colorOverLifetime.enabled = true;
  particles->colorOverLifetime.start = color;
  particles->colorOverLifetime.end = color.WithAlpha(0);
  return particles;
}

// The cube: a red block with a dark nose on the side it faces.
GameObject* BuildPlayer(GameObject* parent) {
  GameObject* root = GameObject::Create("SegmentWalker", parent);
  root->SetTag("Player");
  // Centre height 0.45 is half the block, so its underside is level with the root. The nose spans
  // z 0.44 to 0.50 and shows 0.05 in front of the body's face at 0.45.
  Shapes::Box(root, "Body", {0, 0.45f, 0}, {0.9f, 0.9f, 0.9f}, P::Mower);
  Shapes::Box(root, "Nose", {0, 0.5f, 0.47f}, {0.5f, 0.3f, 0.06f}, P::MowerDark);
  auto* body = root->AddComponent<Rigidbody>();
  body->isKinematic = true;
  body->useGravity = false;
  auto* controller = root->AddComponent<PlayerScripts::PlayerController>();
  controller->grassParticle = Puff(root, "Clippings", P::GrassUncutAlt, 3.2f);
  root->AddComponent<CubeController>()->particles = Puff(root, "Dust", P::Sand, 1.6f);
  return root;
}

// Appends the grass cells to segments in path order, without the start pad: 12 tiles give 11
// segments.
GameObject* BuildPath(std::vector<Ref<GrassLevelCell>>& segments) {
  GameObject* path = GameObject::Create("Path");
  for (std::size_t i = 0; i < kPath.size(); ++i) {
    // After the start pad, odd indices take the plain grass cell and even ones the alternate, so
    // neighbours differ.
    const char* cell = i == 0 ? LevelPaths::StartCell : (i % 2 ? LevelPaths::GrassCell : LevelPaths::GrassCellAlt);
    GameObject* tile = Instantiate(Resources::Load<Template>(cell), path);
    tile->transform().SetPosition(At(kPath[i]));
    tile->transform().SetLocalScale({1.7f, 1, 3.4f});
    if (i > 0) segments.emplace_back(tile->GetComponent<GrassLevelCell>());
  }
  GameObject* respawn = GameObject::Create("Respawn");
  respawn->SetTag(MainScripts::GameState::RespawnTag);
  respawn->transform().SetPosition(At(kPath[0]));
  return path;
}

// Returns the rig, not the camera: whatever moves the rig carries the camera along at a fixed
// offset.
Transform* BuildCamera() {
  GameObject* rig = GameObject::Create("CameraRig");
  rig->transform().SetPosition(At(kPath[0]));
  GameObject* cameraObject = GameObject::Create("Main Camera", rig);
  cameraObject->SetTag(Camera::MainCameraTag);
  // From 14 units up and pitched down 58 degrees, the view's centre meets the ground about 8.75
  // units ahead of the camera, which is 1.25 ahead of the rig.
  cameraObject->transform().SetLocalPosition({1.5f, 14, -7.5f});
  cameraObject->transform().SetLocalEulerAngles({58, 0, 0});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographic = false;
  camera->fieldOfView = 50;
  camera->backgroundColor = kPond;  // the stones stand in water
  return &rig->transform();
}

struct PopDef {
  const char* state;
  float from, peak, length;  // scales, and the clip's length in seconds
  const char* eventName;
  float eventTime;
};

// An animator with an empty "Idle" state and a pop from `from` through `peak` to 1, calling
// onEvent at its event time.
std::shared_ptr<AnimatorController> Pop(const PopDef& def, std::function<void(GameObject&)> onEvent) {
  auto clip = std::make_shared<AnimationClip>();
  // The key times are fixed, so a clip's length should be at least 0.4. The score's clip ends on
  // the last key; the win caption's 1.9 seconds hold full size for 1.5 before its event.
  clip->AddScale("", {{0, Vector3::One() * def.from}, {0.15f, Vector3::One() * def.peak}, {0.4f, Vector3::One()}});
  clip->AddEvent(def.eventTime, def.eventName, std::move(onEvent));
  clip->SetLength(def.length);
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Idle", nullptr).AddState(def.state, clip);
  return controller;
}

UI::Text* Label(GameObject* root, const char* name, const Ui::RectDef& rect, const char* key, int size) {
  UI::Text* text = Ui::MakeText(root, name, rect, "", size, P::TextLight, TextAlign::MiddleCenter, true);
  text->gameObject().AddComponent<Kestrova::LocalizeText>()->Id = key;
  return text;
}

struct WalkUi {
  UserInterface::TextScoreUiView* score;
  UserInterface::WinText* win;
};

WalkUi BuildWalkUi() {
  UI::Canvas* canvas = Ui::MakeCanvas("SegmentWalkCanvas");
  GameObject* root = &canvas->gameObject();
  // Invisible, but still an image over the whole screen, so drags have something to hit.
  UI::Image* swipeArea = Ui::MakeImage(root, "SwipeArea", Ui::Fill(), Color::Clear());
  swipeArea->gameObject().AddComponent<Helpers::Detectors::SwipeDetector>();
  Label(root, "ScoreCaption",
        {.anchorMin = {0, 1},
         .anchorMax = {1, 1},
         .pivot = {0.5f, 1},
         .anchoredPosition = {0, -40},
         .sizeDelta = {0, 80}},
        "segments", 52);
  UI::Text* number = Ui::MakeText(root, "Score",
                                  {.anchorMin = {0.5f, 1},
                                   .anchorMax = {0.5f, 1},
                                   .pivot = {0.5f, 1},
                                   .anchoredPosition = {0, -120},
                                   .sizeDelta = {400, 150}},
                                  "0", 120, P::TextLight, TextAlign::MiddleCenter, true);
  auto* view = number->gameObject().AddComponent<UserInterface::TextScoreUiView>();
  // The number changes at the peak of its pop.
  auto scorePop = Pop({"Pop", 1, 1.35f, 0.4f, "UpdateView", 0.15f}, [](GameObject& go) {
    if (auto* v = go.GetComponent<UserInterface::TextScoreUiView>()) v->UpdateView();
  });
  // The trigger starts the pop, and the pop leads back to Idle, ready for the next one. The win
  // caption's controller gets no transitions, so its state has to be started by name.
  scorePop->AddTransition({"", "Pop", UserInterface::TextScoreUiView::PlayTrigger})
      .AddTransition({"Pop", "Idle", "", "", true, true});
  number->gameObject().AddComponent<Animator>()->runtimeAnimatorController = scorePop;

  Label(root, "Hint",
        {.anchorMin = {0, 0},
         .anchorMax = {1, 0},
         .pivot = {0.5f, 0},
         .anchoredPosition = {0, 60},
         .sizeDelta = {-60, 90}},
        "segment_walk_hint", 44);
  UI::Text* win =
      Label(root, "WinCaption",
            {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .anchoredPosition = {0, 120}, .sizeDelta = {0, 200}},
            "win_title", 130);
  auto* winText = win->gameObject().AddComponent<UserInterface::WinText>();
  win->gameObject().AddComponent<Animator>()->runtimeAnimatorController =
      Pop({UserInterface::WinText::AnimationState, 0.2f, 1.25f, 1.9f, "OnCompleteAnim", 1.9f}, [](GameObject& go) {
        if (auto* w = go.GetComponent<UserInterface::WinText>()) w->OnCompleteAnim();
      });
  return {view, winText};
}

}  // namespace

void BuildSegmentWalkScene() {
  // Must come before the Load below, which asks for this template by name.
  World::Current().Assets().AddTemplate(kPlayerTemplate, BuildPlayer);
  std::vector<Ref<GrassLevelCell>> segments;
  BuildPath(segments);
  Transform* rig = BuildCamera();
  WalkUi screen = BuildWalkUi();
  GameObject* logic = GameObject::Create("GameState");
  auto* state = logic->AddComponent<MainScripts::GameState>();
  state->playerPrefab = Resources::Load<Template>(kPlayerTemplate);
  // Counted before the list is moved into the referee, after which there would be nothing left to
  // count. 11 segments at 10 points make 110.
  state->totalSegments = static_cast<int>(segments.size());
  state->pointsPerSegment = 10;
  state->winText = screen.win;
  auto* referee = logic->AddComponent<SegmentWalkPath>();
  referee->segments = std::move(segments);
  referee->state = state;
  referee->cameraRig = rig;
  referee->scoreView = screen.score;
}

}  // namespace Content::SegmentWalk
