#pragma once
// Tweens of UI values, each targeting what it changes (so Tweens::Kill(widget) stops it and a
// destroyed widget ends it quietly):
//   Tweens::Fade(*canvasGroup, 0, 0.9f).SetUpdate(true).OnComplete([this] { Destroy(&gameObject()); });
//   Tweens::Fade(*image, 1, 0.3f);          // colour alpha; r, g, b kept
//   Tweens::AnchorPosY(*window, 0, 0.3f).SetEase(Ease::OutBack);
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Tweens {

inline Tween Fade(UI::Graphic& graphic, float to, float duration) {
  UI::Graphic* g = &graphic;
  return To([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, to, duration).SetTarget(g);
}

inline Tween Fade(UI::CanvasGroup& group, float to, float duration) {
  UI::CanvasGroup* g = &group;
  return To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, duration).SetTarget(g);
}

inline Tween Color(UI::Graphic& graphic, Engine::Color to, float duration) {
  UI::Graphic* g = &graphic;
  return To([g] { return g->color; }, [g](Engine::Color c) { g->color = c; }, to, duration).SetTarget(g);
}

inline Tween AnchorPos(UI::RectTransform& rect, Vector2 to, float duration) {
  UI::RectTransform* r = &rect;
  return To([r] { return r->anchoredPosition; }, [r](Vector2 p) { r->anchoredPosition = p; }, to, duration)
      .SetTarget(r);
}

inline Tween AnchorPosY(UI::RectTransform& rect, float to, float duration) {
  UI::RectTransform* r = &rect;
  return To([r] { return r->anchoredPosition.y; }, [r](float y) { r->anchoredPosition.y = y; }, to, duration)
      .SetTarget(r);
}

}  // namespace Engine::Tweens
