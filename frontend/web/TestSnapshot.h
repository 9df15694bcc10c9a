#pragma once
// What a browser test reads back from the running game: the screen size, each active button's
// rectangle, each active text, and where the mower is. Plain C++, so the desktop tests check it;
// the page side is frontend/web/browser/TestHooks.cpp.
#include "engine/json/JsonUtility.h"

namespace Engine {
class World;
}

namespace Frontend {

// The tag of the object whose position the snapshot reports as "player" (an instance of a
// template is named after it with "(Clone)", its tag stays).
inline constexpr const char* kSnapshotPlayerTag = "Player";

// {"frame": N, "screen": {"width", "height"}, "buttons": [{"name", "interactable", "order", "x",
// "y", "width", "height"}], "texts": [{"name", "text"}], "player": {"x", "y", "z"} (world position) or null}.
// Rectangles are screen pixels with the origin at the bottom left; "order" is the sort order of the button's canvas
// (higher is drawn above).
Engine::Json TestSnapshot(Engine::World& world);

}  // namespace Frontend
