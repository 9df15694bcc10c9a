#pragma once
// How a pressable widget looks, as pure functions of its state: the widget feeds in what the
// pointer did, these say which state it is in and which tint that gives.
#include "engine/core/Math.h"

namespace Engine::UI {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.961f, 0.961f, 0.961f, 1};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
  float colorMultiplier = 1;
};

// Disabled wins; a held pointer shows as pressed, a hovering one as highlighted.
constexpr SelectionState EvaluateSelection(bool interactable, bool hovered, bool held) {
  if (!interactable) return SelectionState::Disabled;
  if (held) return SelectionState::Pressed;
  return hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

Color TintFor(const ColorBlock& colors, SelectionState state);

}  // namespace Engine::UI
