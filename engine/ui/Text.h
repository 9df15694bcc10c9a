#pragma once
// Text: a label drawn by the front end's font at fontSize layout units (scaled with its canvas).
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine::UI {

using TextAnchor = TextAlign;

enum class FontStyle { Normal, Bold };

class Text : public Graphic {
 public:
  Text() { color = Color(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1); }

  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  FontStyle fontStyle = FontStyle::Normal;

  bool BuildItem(const UiNode& node, UiItem& item) const override;
};

}  // namespace Engine::UI
