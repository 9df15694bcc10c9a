#pragma once
// What the lawn's cells look like: soil tiles with grass that is tall before mowing and short
// after, a sand pad for the start, hedges and stone walls with small decorations on top.
#include "engine/core/GameObject.h"

namespace Content::CellLooks {

struct GrassLooks {
  Engine::GameObject* uncut;
  Engine::GameObject* cut;
};

GrassLooks Grass(Engine::GameObject* root, bool alternate);
GrassLooks StartLooks(Engine::GameObject* root);

enum class BarrierKind { Hedge, Wall };
enum class Decoration { Rock, Boulder, Bush, Tree, Flowers, Stump };

void BarrierBody(Engine::GameObject* root, BarrierKind kind);
Engine::GameObject* MakeDecoration(Engine::GameObject* root, Decoration decoration, BarrierKind on);

}  // namespace Content::CellLooks
