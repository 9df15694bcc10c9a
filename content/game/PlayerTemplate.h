#pragma once
// The mower the player steers: a red body with wheels and a handle, grass clippings flying from
// under it while it cuts, a mowed-stripe trail and a little bounce when it stops.
#include "engine/core/GameObject.h"

namespace Content {
Engine::GameObject* BuildPlayer(Engine::GameObject* parent);
}
