#pragma once
// A strip of freshly mowed lawn with the mower at its end, drawn from rectangles: the win popup's
// picture and the loading screen's.
#include "content/ui/UiBuilder.h"

namespace Content::Popups {

Engine::UI::RectTransform* MakeLawnPicture(Engine::GameObject* parent, const Ui::RectDef& rect);

}  // namespace Content::Popups
