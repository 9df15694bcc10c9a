/*
 * Builds the mower as a root object tagged Player, with its visible parts gathered under a child
 * called Body. The root carries the trail, the bounce and the player script, and the clippings
 * emitter is a second child. BuildPlayer makes these pieces and links them into PlayerObject's
 * fields, which is how the script gets hold of them.
 */
#include "content/game/PlayerTemplate.h"

#include "content/game/FieldDecorations.h"
#include "content/ui/Palette.h"
#include "content/world/Shapes.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/extras/hooks/PlayerSounds.h"
#include "game/gameplay/PlayerObject.h"

namespace Content {
using namespace Engine;
namespace P = Palette;

namespace {

GameObject* Model(GameObject* root) {
  GameObject* body = GameObject::Create("Body", root);
  Shapes::Box(body, "Deck", {0, 0.2f, 0}, {0.62f, 0.18f, 0.7f}, P::Mower);
  Shapes::Box(body, "Hood", {0, 0.33f, 0.05f}, {0.44f, 0.1f, 0.4f}, P::MowerDark);
  Shapes::Cylinder(body, "Engine", {0, 0.44f, 0.05f}, {0.26f, 0.14f, 0.26f}, P::Blade);
  Shapes::Box(body, "Bumper", {0, 0.17f, 0.38f}, {0.56f, 0.08f, 0.06f}, P::Wheel);
  for (float x : {-0.33f, 0.33f})
    for (float z : {-0.24f, 0.24f}) {
      // The cylinder stands along y, so a quarter turn about z lays its axis across the mower like
      // an axle. With a diameter of 0.22 and the centre at 0.12, the wheel's underside is at 0.01,
      // just above the ground.
      ShapeRenderer* wheel = Shapes::Cylinder(body, "Wheel", {x, 0.12f, z}, {0.22f, 0.08f, 0.22f}, P::Wheel);
      wheel->transform().SetLocalEulerAngles({0, 0, 90});
    }
  // The handle leans back over the rear, where a person would push it.
  for (float x : {-0.2f, 0.2f}) {
    ShapeRenderer* bar = Shapes::Box(body, "Handle", {x, 0.5f, -0.42f}, {0.04f, 0.5f, 0.04f}, P::Wheel);
    bar->transform().SetLocalEulerAngles({-35, 0, 0});
  }
  // Placed where the tilted bars end: half their 0.5 length at 35 degrees adds about 0.2 in height
  // and 0.14 backwards, giving y = 0.7, z = -0.56. Move it along with the bars.
  Shapes::Box(body, "Grip", {0, 0.7f, -0.57f}, {0.46f, 0.05f, 0.05f}, P::Wheel);
  return body;
}

ParticleSystem* Clippings(GameObject* root) {
  GameObject* go = GameObject::Create("Clippings", root);
  go->transform().SetLocalPosition({0, 0.12f, -0.3f});
  go->transform().SetLocalEulerAngles({-120, 0, 0});  // up and backwards, out of the chute
  auto* particles = go->AddComponent<ParticleSystem>();
  particles->main.playOnAwake = false;
  particles->main.loop = true;
  particles->main.startLifetime = {0.35f, 0.6f};
  particles->main.startSpeed = {1.5f, 2.6f};
  particles->main.startSize = {0.05f, 0.1f};
  particles->main.startColor = P::GrassUncutAlt;
  particles->main.gravityModifier = 0.9f;
  // World space leaves thrown clippings behind as the mower drives on; in local space they would
  // be dragged along with it.
  particles->main.simulationSpace = ParticleSimulationSpace::World;
  particles->emission.rateOverTime = 45;
  particles->shape.shapeType = ParticleShapeType::Cone;
  particles->shape.radius = 0.15f;
  particles->shape.angle = 35;
  particles->colorOverLifetime.enabled = true;
  particles->colorOverLifetime.start = P::GrassUncutAlt;
  particles->colorOverLifetime.end = P::GrassCut.WithAlpha(0);
  return particles;
}

}  // namespace

GameObject* BuildPlayer(GameObject* parent) {
  GameObject* root = GameObject::Create("Player", parent);
  root->SetTag("Player");
  GameObject* body = Model(root);
  auto* trail = root->AddComponent<TrailRenderer>();
  trail->time = 0.45f;
  trail->width = 0.55f;
  trail->minVertexDistance = 0.05f;
  trail->startColor = P::GrassCutAlt.WithAlpha(0.9f);
  trail->endColor = P::GrassCut.WithAlpha(0);
  auto* bounce = root->AddComponent<TweenAnimation>();
  Ref<GameObject> bodyRef(body);
  // Scales the body and not the object passed in, so the root and the clippings under it keep
  // their size. The two yoyo loops squash and then restore it, 0.07 s each way.
  bounce->Recipe = [bodyRef](GameObject&) {
    return Tweens::Scale(bodyRef->transform(), Vector3{1.12f, 0.82f, 1.12f}, 0.07f)
        .SetEase(Ease::OutQuad)
        .SetLoops(2, LoopType::Yoyo);
  };
  auto* player = root->AddComponent<PlayerScripts::PlayerObject>();
  player->trail = trail;
  player->stopMoveAniamtion = bounce;
  player->grassParticle = {Clippings(root)};
  AddCornMagnet(root);
  root->AddComponent<SoundAndMusicTools::Hooks::PlayerSounds>();
  return root;
}

}  // namespace Content
