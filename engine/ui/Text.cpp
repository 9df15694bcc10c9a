/*
 * Fills a render item from a label, reporting nothing to draw for empty text or a font size of 0
 * or less.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/UiTree.h"

namespace Engine::UI {

bool Text::BuildItem(const UiNode& node, UiItem& item) const {
  if (text.empty() || fontSize <= 0) return false;
  item.kind = UiItem::Kind::Text;
  item.screenRect = node.screenRect;
  item.text = text;
  // Size 14 at scale 1.5 gives 21 pixels; a tiny scale still gives 1.
  item.fontSize = std::max(1, Mathf::RoundToInt(static_cast<float>(fontSize) * std::fabs(node.scale.y)));
  item.align = alignment;
  item.bold = fontStyle == FontStyle::Bold;
  return true;
}

}  // namespace Engine::UI
