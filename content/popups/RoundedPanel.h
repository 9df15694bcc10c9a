#pragma once
// A panel whose corners read as rounded: the edge and the face inside it are each a few
// rectangles whose corners step in along a quarter circle (the UI draws rectangles only).
#include <string>

#include "content/ui/UiBuilder.h"

namespace Content::Popups {

// The panel's root rectangle (transparent) holds the edge and face layers; children added to it
// draw over both.
Engine::UI::RectTransform* MakeRoundedPanel(Engine::GameObject* parent, const std::string& name,
                                            const Ui::RectDef& rect, Engine::Color face, Engine::Color edge,
                                            float radius = 28, float edgeWidth = 8);

}  // namespace Content::Popups
