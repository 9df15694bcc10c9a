/*
 * Builds UI objects in layers: MakeRect creates the object and its rectangle, MakeImage and
 * MakeText add a graphic to it, and MakePanel and MakeButton stack those. The outer image is the
 * parent and the face its child, so moving the outer object moves the whole control. Each function
 * returns the component a caller is most likely to adjust next.
 */
#include "content/ui/UiBuilder.h"

#include "content/ui/ButtonLook.h"
#include "content/ui/Contrast.h"
#include "content/ui/Palette.h"
#include "game/sound/TapSoundTool/TapSound.h"

namespace Content::Ui {
using namespace Engine;
using namespace Engine::UI;

Canvas* MakeCanvas(const std::string& name, int sortingOrder, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  // A nested canvas would otherwise be sorted with its parent, and sortingOrder would have no
  // effect.
  if (parent) canvas->overrideSorting = true;
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = kReferenceResolution;
  scaler->matchWidthOrHeight = 0.5f;
  go->AddComponent<RectTransform>()->Stretch();
  return canvas;
}

// With the anchors on the parent's corners, sizeDelta is added to the parent's size. Fill(8) in a
// 100 by 60 parent gives 84 by 44.
RectDef Fill(float margin) {
  return RectDef{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-2 * margin, -2 * margin}};
}

RectDef Centered(Vector2 position, Vector2 size) { return {.anchoredPosition = position, .sizeDelta = size}; }

// Anchor and pivot are the same corner, so the offset runs from corner to corner. Y points up, so
// moving inward takes negative values: {-20, -30} leaves 20 units at the right and 30 at the top.
RectDef TopRight(Vector2 offset, Vector2 size) {
  return {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .anchoredPosition = offset, .sizeDelta = size};
}

RectDef TopLeft(Vector2 offset, Vector2 size) {
  return {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .anchoredPosition = offset, .sizeDelta = size};
}

RectTransform* MakeRect(GameObject* parent, const std::string& name, const RectDef& rect) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchorMin = rect.anchorMin;
  rt->anchorMax = rect.anchorMax;
  rt->pivot = rect.pivot;
  rt->anchoredPosition = rect.anchoredPosition;
  rt->sizeDelta = rect.sizeDelta;
  if (rect.localScale != Vector2{1, 1}) rt->transform().SetLocalScale({rect.localScale.x, rect.localScale.y, 1});
  return rt;
}

Image* MakeImage(GameObject* parent, const std::string& name, const RectDef& rect, Color color) {
  auto* image = MakeRect(parent, name, rect)->gameObject().AddComponent<Image>();
  image->color = color;
  return image;
}

Text* MakeText(GameObject* parent, const std::string& name, const RectDef& rect, const std::string& value, int fontSize,
               Color color, TextAlign align, bool bold) {
  auto* text = MakeRect(parent, name, rect)->gameObject().AddComponent<Text>();
  text->text = value;
  text->fontSize = fontSize;
  text->color = color;
  text->alignment = align;
  text->fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
  // Text takes no taps, so a label does not keep them from the button beneath it.
  text->raycastTarget = false;
  return text;
}

// Returns the edge image: setting its colour changes the rim, while the face is the child named
// "Face".
Image* MakePanel(GameObject* parent, const std::string& name, const RectDef& rect, Color face, Color edge,
                 float edgeWidth) {
  Image* back = MakeImage(parent, name, rect, edge);
  Image* front = MakeImage(&back->gameObject(), "Face", Fill(edgeWidth), face);
  front->raycastTarget = false;
  return back;
}

// The face hangs from the top edge, 6 units in at the top and sides, and is 20 units shorter than
// the base. On a 200 by 100 button it measures 188 by 80, leaving 14 units of lip below.
Button* MakeButton(GameObject* parent, const std::string& name, const RectDef& rect, const std::string& value,
                   Color face, Color lip, Text** label, int fontSize) {
  Image* base = MakeImage(parent, name, rect, lip);
  GameObject* go = &base->gameObject();
  // The lip rings the face thinly and shows thick below it, so the button's shape stands out from
  // whatever it sits on.
  Image* top = MakeImage(go, "Face",
                         RectDef{.anchorMin = {0, 0},
                                 .anchorMax = {1, 1},
                                 .pivot = {0.5f, 1},
                                 .anchoredPosition = {0, -kOutline},
                                 .sizeDelta = {-2 * kOutline, -14 - kOutline}},
                         face);
  top->raycastTarget = false;
  Text* text =
      MakeText(&top->gameObject(), "Label", Fill(8), value, fontSize, InkOn(face), TextAlign::MiddleCenter, true);
  if (label) *label = text;
  auto* button = go->AddComponent<Button>();
  go->AddComponent<SoundAndMusicTools::TapSoundTool::TapSound>();
  // The button's state tint falls on the face alone; the lip keeps its colour.
  button->targetGraphic = top;
  button->colors.disabledColor = Color::White();  // the look below shows it
  // ink stays unset, so the look picks it from the face's current colour. It rewrites the label's
  // colour on each late update while the button is enabled, so a lasting label colour must be set
  // through look->ink, not on the text.
  auto* look = go->AddComponent<ButtonLook>();
  look->button = button;
  look->edge = base;
  look->face = top;
  look->label = text;
  return button;
}

}  // namespace Content::Ui
