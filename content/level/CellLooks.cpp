#include "content/level/CellLooks.h"

#include "content/ui/Palette.h"
#include "content/world/Shapes.h"
#include "game/foundation/tools/RotationWhileVisible.h"

namespace Content::CellLooks {
using namespace Engine;
namespace P = Palette;

namespace {

// The soil block every cell stands on; its top is the walking plane (y = 0).
void Tile(GameObject* root, Color turf) {
  Shapes::Box(root, "Soil", {0, -0.2f, 0}, {0.98f, 0.36f, 0.98f}, P::Soil);
  Shapes::Box(root, "Turf", {0, -0.01f, 0}, {0.98f, 0.02f, 0.98f}, turf);
}

GameObject* Look(GameObject* root, const char* name, Color color, float height) {
  GameObject* look = GameObject::Create(name, root);
  Shapes::Box(look, "Blades", {0, height / 2, 0}, {0.94f, height, 0.94f}, color);
  return look;
}

float TopOf(BarrierKind kind) { return kind == BarrierKind::Hedge ? 0.48f : 0.36f; }

}  // namespace

namespace {

// Mowed grass in lawn stripes: a light and a darker band in every cell, so the bands of a row of
// cells run on as stripes across the lawn, the way a mower leaves them.
GameObject* Stripes(GameObject* root) {
  GameObject* look = GameObject::Create("CutGrass", root);
  Shapes::Box(look, "LightBand", {-0.235f, 0.015f, 0}, {0.47f, 0.03f, 0.94f}, P::GrassCutAlt);
  Shapes::Box(look, "DarkBand", {0.235f, 0.015f, 0}, {0.47f, 0.03f, 0.94f}, P::GrassCut);
  return look;
}

}  // namespace

GrassLooks Grass(GameObject* root, bool alternate) {
  Tile(root, P::GrassCut);
  return {Look(root, "UncutGrass", alternate ? P::GrassUncutAlt : P::GrassUncut, 0.2f), Stripes(root)};
}

GrassLooks StartLooks(GameObject* root) {
  // The shed pad the mower starts on: sand with a darker rim, never mowed.
  Tile(root, P::SandEdge);
  GrassLooks looks{Look(root, "UncutGrass", P::SandEdge, 0.03f), Look(root, "CutGrass", P::SandEdge, 0.03f)};
  GameObject* mark = GameObject::Create("StartMark", root);
  Shapes::Box(mark, "Pad", {0, 0.045f, 0}, {0.72f, 0.03f, 0.72f}, P::Sand);
  return looks;
}

void BarrierBody(GameObject* root, BarrierKind kind) {
  Tile(root, P::Hedge);
  if (kind == BarrierKind::Hedge)
    Shapes::Box(root, "Hedge", {0, 0.24f, 0}, {0.92f, 0.48f, 0.92f}, P::Hedge);
  else
    Shapes::Box(root, "Wall", {0, 0.18f, 0}, {0.9f, 0.36f, 0.9f}, P::Stone);
}

GameObject* MakeDecoration(GameObject* root, Decoration decoration, BarrierKind on) {
  float top = TopOf(on);
  GameObject* d = GameObject::Create("Decoration", root);
  switch (decoration) {
    case Decoration::Rock:
      d->SetName("Rock");
      Shapes::Sphere(d, "Stone", {0.22f, top + 0.08f, 0.2f}, {0.3f, 0.2f, 0.26f},
                     P::Stone * Color(0.85f, 0.85f, 0.85f));
      break;
    case Decoration::Boulder:
      d->SetName("Boulder");
      Shapes::Sphere(d, "Stone", {-0.1f, top + 0.12f, 0}, {0.5f, 0.3f, 0.45f}, P::Stone * Color(0.9f, 0.9f, 0.9f));
      Shapes::Sphere(d, "Moss", {0, top + 0.24f, 0.05f}, {0.22f, 0.08f, 0.2f}, P::GrassUncut);
      break;
    case Decoration::Bush:
      d->SetName("Bush");
      Shapes::Sphere(d, "Crown", {0.12f, top + 0.14f, -0.1f}, {0.42f, 0.36f, 0.42f}, P::GrassUncutAlt);
      break;
    case Decoration::Tree:
      d->SetName("Tree");
      Shapes::Cylinder(d, "Trunk", {0, top + 0.2f, 0}, {0.1f, 0.4f, 0.1f}, P::Soil);
      Shapes::Sphere(d, "Crown", {0, top + 0.5f, 0}, {0.5f, 0.45f, 0.5f}, P::GrassUncut);
      break;
    case Decoration::Flowers: {
      d->SetName("Flowers");
      // A leafy rosette under the blooms; the bed turns slowly while it is on screen.
      auto* leaves = d->AddComponent<ShapeRenderer>();
      leaves->size = {0.56f, 0.02f, 0.56f};
      leaves->center = {0, top + 0.01f, 0};
      leaves->color = P::GrassUncutAlt;
      auto* spin = d->AddComponent<Game::Scripts::Tools::RotationWhileVisible>();
      spin->axis = Game::Scripts::Tools::Axis::Y;
      spin->speed = 12;
      Shapes::Sphere(d, "Bloom1", {-0.22f, top + 0.04f, 0.18f}, {0.16f, 0.16f, 0.16f}, P::Flower);
      Shapes::Sphere(d, "Bloom2", {0.2f, top + 0.06f, -0.16f}, {0.14f, 0.14f, 0.14f}, P::FlowerPink);
      Shapes::Sphere(d, "Bloom3", {0.05f, top + 0.07f, 0.24f}, {0.12f, 0.12f, 0.12f}, P::TextLight);
      break;
    }
    case Decoration::Stump:
      d->SetName("Stump");
      Shapes::Cylinder(d, "Wood", {0.15f, top + 0.08f, 0.12f}, {0.26f, 0.16f, 0.26f},
                       P::Soil * Color(1.2f, 1.1f, 1.0f));
      break;
  }
  return d;
}

}  // namespace Content::CellLooks
