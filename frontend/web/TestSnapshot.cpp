/*
 * Describes a world as JSON for a test: frame count, screen size, buttons, texts and the player's
 * position. TestSnapshot builds the object from two helpers that each walk the world's components
 * of one type. It reads the state at the moment of the call and keeps nothing between calls.
 */
#include "frontend/web/TestSnapshot.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Frontend {
namespace {

Engine::Json Buttons(Engine::World& world) {
  Engine::Json buttons = Engine::Json::array();
  for (Engine::UI::Button* button : world.FindObjectsOfType<Engine::UI::Button>()) {
    auto* rect = button->GetComponent<Engine::UI::RectTransform>();
    // A button without a RectTransform has no rectangle to report, so it is left out; one that is
    // not interactable is still listed, with its flag.
    if (!rect) continue;
    Engine::Rect r = rect->ScreenRect();
    auto* canvas = button->gameObject().GetComponentInParent<Engine::UI::Canvas>();
    // Outside a canvas the order is 0, the same as a canvas whose sort order is 0.
    buttons.push_back({{"name", button->gameObject().GetName()},
                       {"interactable", button->IsInteractable()},
                       {"order", canvas ? canvas->SortOrder() : 0},
                       {"x", r.x},
                       {"y", r.y},
                       {"width", r.width},
                       {"height", r.height}});
  }
  return buttons;
}

Engine::Json Texts(Engine::World& world) {
  Engine::Json texts = Engine::Json::array();
  for (Engine::UI::Text* text : world.FindObjectsOfType<Engine::UI::Text>())
    texts.push_back({{"name", text->gameObject().GetName()}, {"text", text->text}});
  return texts;
}

}  // namespace

Engine::Json TestSnapshot(Engine::World& world) {
  const Engine::AppState& app = world.App();
  Engine::Json snapshot = {{"frame", world.GetTime().frameCount},
                           {"screen", {{"width", app.screenWidth}, {"height", app.screenHeight}}},
                           {"buttons", Buttons(world)},
                           {"texts", Texts(world)},
                           {"player", nullptr}};
  // The "player" key is present either way and stays null when no object carries the tag.
  if (Engine::GameObject* player = world.FindWithTag(kSnapshotPlayerTag)) {
    Engine::Vector3 at = player->transform().position();
    snapshot["player"] = {{"x", at.x}, {"y", at.y}, {"z", at.z}};
  }
  return snapshot;
}

}  // namespace Frontend
