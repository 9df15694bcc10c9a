/*
 * Builds the hay bale and the win corn out of shapes and particle systems, and ties the corn to
 * the game's win event. The straws are a template, not part of the level: the bale holds a link to
 * it, from which a puff is made when the bale is tapped. So InstallDecorationTemplates has to run
 * before BuildFieldDecorations, which loads that link. The corn is one object that stays inactive
 * until a win, and PlayCornOnWins restarts it by switching it off and on; its pull comes from the
 * force field AddCornMagnet puts on the mower.
 */
#include "content/game/FieldDecorations.h"

#include <memory>

#include "content/ui/Palette.h"
#include "content/world/Shapes.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/PlayerObject.h"
#include "game/gameplay/decorations/HayClick.h"
#include "game/gameplay/decorations/ParticleCorn.h"

namespace Content {
using namespace Engine;
namespace P = Palette;

namespace {

constexpr Color kHay = Color::Hex(0xe2b857);
constexpr Color kHayDark = Color::Hex(0xb98a32);
constexpr Color kCorn = Color::Hex(0xf7c82e);
constexpr Vector3 kBaleSize{0.62f, 0.36f, 0.4f};

// A squash and stretch; the straws fly at its widest.
std::shared_ptr<AnimationClip> Wobble() {
  auto clip = std::make_shared<AnimationClip>();
  clip->AddScale("", {{0, Vector3::One()},
                      {0.08f, {1.18f, 0.8f, 1.18f}},
                      {0.22f, {0.9f, 1.14f, 0.9f}},
                      {0.36f, {1.04f, 0.97f, 1.04f}},
                      {0.45f, Vector3::One()}});
  // The time must match the widest key above, 0.08 s. The HayClick is looked up when the event
  // fires, so the clip itself holds no pointer to a bale.
  clip->AddEvent(0.08f, "CreateParticle", [](GameObject& bale) {
    if (auto* hay = bale.GetComponent<GameLogic::HayClick>()) hay->CreateParticle();
  });
  return clip;
}

// A one-shot puff of straws where the live bale is; it removes itself when they have fallen.
GameObject* BuildStraws(GameObject* parent) {
  GameObject* root = GameObject::Create("Straws", parent);
  // The template isn't told which bale it belongs to, so it looks for the one in the scene; with
  // none, the puff stays where it was created.
  if (auto* bale = FindObjectOfType<GameLogic::HayClick>())
    root->transform().SetPosition(bale->transform().position() + Vector3{0, 0.2f, 0});
  root->transform().SetEulerAngles({-90, 0, 0});  // the cone opens upwards
  auto* straws = root->AddComponent<ParticleSystem>();
  straws->main.loop = false;
  straws->main.duration = 0.3f;
  straws->main.startLifetime = {0.5f, 0.9f};
  straws->main.startSpeed = {1.6f, 2.8f};
  straws->main.startSize = {0.05f, 0.09f};
  straws->main.startColor = kHay;
  straws->main.gravityModifier = 0.8f;
  straws->main.simulationSpace = ParticleSimulationSpace::World;
  straws->emission.rateOverTime = 0;
  straws->emission.bursts = {{.time = 0, .count = 14}};
  straws->shape.angle = 40;
  straws->shape.radius = 0.2f;
  Ref<GameObject> self(root);
  // All 14 straws leave at time 0 and live 0.9 s at most, so 1.5 s is past the last one. The Ref
  // turns empty if the puff has gone earlier, with its scene for instance, and then nothing is
  // destroyed.
  Tweens::DelayedCall(1.5f, [self] {
    if (self) Destroy(self.Get());
  });
  return root;
}

GameObject* BuildHayBale(GameObject* level) {
  GameObject* bale = GameObject::Create("HayBale", level);
  Shapes::Box(bale, "Bale", {0, 0, 0}, kBaleSize, kHay);
  // The bands are 0.01 larger than the bale in height and depth, so their faces don't flicker
  // against the hay's.
  Shapes::Box(bale, "Band", {-0.16f, 0, 0}, {0.05f, kBaleSize.y + 0.01f, kBaleSize.z + 0.01f}, kHayDark);
  Shapes::Box(bale, "Band2", {0.16f, 0, 0}, {0.05f, kBaleSize.y + 0.01f, kBaleSize.z + 0.01f}, kHayDark);
  bale->AddComponent<BoxCollider>()->size = kBaleSize + Vector3{0.1f, 0.1f, 0.1f};  // easy to hit
  auto* anim = bale->AddComponent<Animation>();
  anim->clip = Wobble();
  anim->playAutomatically = false;
  bale->AddComponent<GameLogic::HayClick>()->ParticleLink = Resources::Load<Template>(kStrawsTemplate);
  return bale;
}

GameObject* BuildCorn(GameObject* level) {
  BuildScope scope;  // the magnet takes its particle system's modules when it is created
  GameObject* corn = GameObject::Create("Corn", level);
  corn->transform().SetEulerAngles({-90, 0, 0});  // the hemisphere opens upwards
  auto* kernels = corn->AddComponent<ParticleSystem>();
  kernels->main.loop = false;
  kernels->main.duration = 0.2f;
  kernels->main.startLifetime = {1.9f, 2.4f};
  kernels->main.startSpeed = {7.0f, 11.0f};
  kernels->main.startSize = {0.14f, 0.2f};
  kernels->main.startColor = kCorn;
  kernels->main.simulationSpace = ParticleSimulationSpace::World;
  kernels->main.useUnscaledTime = true;  // the win popup may pause the game
  kernels->emission.rateOverTime = 0;
  kernels->emission.bursts = {{.time = 0, .count = 60}};
  kernels->shape.shapeType = ParticleShapeType::Hemisphere;
  kernels->shape.radius = 0.3f;
  // They pop out of the mower, slow down, and the magnet pulls them back in.
  kernels->limitVelocityOverLifetime.limit = 1.2f;
  kernels->limitVelocityOverLifetime.dampen = 0.08f;
  kernels->externalForces.multiplier = 1;
  kernels->sizeOverLifetime.enabled = true;
  kernels->sizeOverLifetime.start = 1;
  kernels->sizeOverLifetime.end = 0.3f;
  auto* magnet = corn->AddComponent<GameLogic::ParticleCorn>();
  magnet->system = kernels;
  // Kernels live 1.9 to 2.4 s, so after this half second the pull still has 1.4 to 1.9 s to bring
  // them in.
  magnet->timeBeforeMagnet = 0.5f;
  // Left active, the corn would burst as soon as the scene starts.
  corn->SetActive(false);
  return corn;
}

}  // namespace

void InstallDecorationTemplates(ResourceStore& store) { store.AddTemplate(kStrawsTemplate, &BuildStraws); }

FieldDecorations BuildFieldDecorations(GameObject* level) { return {BuildHayBale(level), BuildCorn(level)}; }

void PlayCornOnWins(GameLogic::GameController& game, GameObject* corn) {
  Ref<GameObject> cornRef(corn);
  Ref<GameLogic::GameController> gameRef(&game);
  game.LevelWonEvent.Add([cornRef, gameRef] {
    // The handler may outlive the objects it uses: without the corn there is nothing to do,
    // without a player the burst comes from where the corn last stood.
    if (!cornRef) return;
    if (gameRef && gameRef->Player())
      cornRef->transform().SetPosition(gameRef->Player()->transform().position() + Vector3{0, 0.3f, 0});
    cornRef->SetActive(false);  // a new win starts the burst and the magnet's delay again
    cornRef->SetActive(true);
  });
}

void AddCornMagnet(GameObject* mower) {
  auto* field = mower->AddComponent<ParticleForceField>();
  field->gravity = 60;
  field->endRange = 40;
}

}  // namespace Content
