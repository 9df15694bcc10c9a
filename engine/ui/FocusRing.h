#pragma once
// The visible focus: a two-tone frame (dark outside, bright inside, so it reads on light panels
// and on the lawn alike) around the focused widget, drawn over everything of its canvas.
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/ui/UiTree.h"

namespace Engine::UI {

class Selectable;

// Ring items for `focused` (origin top-left, y down, as UiItems are); none when it is not drawn.
std::vector<UiItem> FocusRingItems(const std::vector<UiNode>& nodes, const Selectable& focused, float screenHeight);

}  // namespace Engine::UI
