#pragma once
// Small recipes for building UI in content: canvases, rectangles, images, texts and buttons
// with the game's look. Sizes are in canvas units of a 1080×1920 reference screen.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UI.h"

namespace Content::Ui {

inline constexpr Engine::Vector2 kReferenceResolution{1080, 1920};

// A screen-space overlay canvas scaled from the reference resolution (matching width and height halfway).
Engine::UI::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, Engine::GameObject* parent = nullptr);

// Where a rectangle sits in its parent: the engine's own description, so content and engine share
// one (write them with designated initialisers; what is left out keeps its default).
using RectDef = Engine::UI::RectDef;
// A full-parent rectangle with an inset margin on each side.
RectDef Fill(float margin = 0);
// A rectangle of `size` whose centre sits `position` from the parent's centre.
RectDef Centered(Engine::Vector2 position, Engine::Vector2 size);
// A rectangle of `size` whose top-right (top-left) corner sits `offset` from the parent's.
RectDef TopRight(Engine::Vector2 offset, Engine::Vector2 size);
RectDef TopLeft(Engine::Vector2 offset, Engine::Vector2 size);

Engine::UI::RectTransform* MakeRect(Engine::GameObject* parent, const std::string& name, const RectDef& rect);
Engine::UI::Image* MakeImage(Engine::GameObject* parent, const std::string& name, const RectDef& rect,
                             Engine::Color color);
Engine::UI::Text* MakeText(Engine::GameObject* parent, const std::string& name, const RectDef& rect,
                           const std::string& text, int fontSize, Engine::Color color,
                           Engine::TextAlign align = Engine::TextAlign::MiddleCenter, bool bold = false);

// A panel with a soft edge: an edge colour behind a slightly smaller face.
Engine::UI::Image* MakePanel(Engine::GameObject* parent, const std::string& name, const RectDef& rect,
                             Engine::Color face, Engine::Color edge, float edgeWidth = 8);

// The width of the outline buttons and switches wear around their face.
inline constexpr float kOutline = 6;

// A button with a darker lip under its face and round it, and a centred label (returned through
// `label`) in the ink that reads best on the face; a tap on it plays the tap sound. While it cannot
// be pressed it shows the palette's disabled look (ButtonLook).
Engine::UI::Button* MakeButton(Engine::GameObject* parent, const std::string& name, const RectDef& rect,
                               const std::string& text, Engine::Color face, Engine::Color lip,
                               Engine::UI::Text** label = nullptr, int fontSize = 56);

}  // namespace Content::Ui
