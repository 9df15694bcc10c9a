#include "game/sdk/Debug/ConsoleView.h"

#include "engine/core/World.h"

namespace Kestrova {

using namespace Engine;
using namespace Engine::UI;
using KestrovaSDK::Log;
using KestrovaSDK::LogType;

namespace {

constexpr float kRowHeight = 20;
constexpr float kTitleHeight = 32;
constexpr float kBarHeight = 40;
constexpr int kFontSize = 14;

// Indexed by the numeric value of LogType: BuildBar casts the same index to the enum, so the order
// here must follow the enum's, with a name for each type.
constexpr const char* kTypeNames[] = {"Error", "Assert", "Warning", "Log", "Exception"};

// Anchors are fractions of the parent, and size is added to the span between them. With anchors 0
// to 1 a negative size therefore shrinks the rectangle: -40 leaves 20 pixels free on either side
// when it is centred.
RectTransform* Rect(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                    Vector2 position, Vector2 size) {
  GameObject* go = GameObject::Create(name, &parent);
  auto* rect = go->AddComponent<RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->pivot = pivot;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

// The text fills its parent and takes no raycasts, so the pointer reaches the button or toggle
// beneath it.
Text* Label(GameObject& parent, const std::string& name, const std::string& value, Color color,
            TextAlign align = TextAlign::MiddleLeft) {
  auto* text = Rect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {})->gameObject().AddComponent<Text>();
  text->text = value;
  text->fontSize = kFontSize;
  text->color = color;
  text->alignment = align;
  text->raycastTarget = false;
  return text;
}

Color ColorOf(LogType type) {
  switch (type) {
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception: return Color(1, 0.4f, 0.4f, 1);
    case LogType::Warning: return Color(1, 0.85f, 0.3f, 1);
    case LogType::Log: break;
  }
  return Color::White();
}

// Shows its text in the bar's hint while the pointer is over its object.
class Tooltip : public Component, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  std::string text;
  Ref<Text> hint;
  void OnPointerEnter(const PointerEventData&) override {
    if (hint) hint->text = text;
  }
  void OnPointerExit(const PointerEventData&) override {
    // Cleared only while the hint still shows this object's text. If the pointer has already
    // entered a neighbour, the neighbour's tooltip stays.
    if (hint && hint->text == text) hint->text.clear();
  }
};

GameObject& Widget(GameObject& bar, const std::string& name, float x, float width, const std::string& tooltip,
                   Text* hint) {
  RectTransform* rect = Rect(bar, name, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, {width, kBarHeight - 10});
  auto* back = rect->gameObject().AddComponent<Image>();
  back->color = Color(0.25f, 0.25f, 0.3f, 1);
  if (!tooltip.empty()) {
    auto* tip = rect->gameObject().AddComponent<Tooltip>();
    tip->text = tooltip;
    tip->hint = Ref<Text>(hint);
  }
  return rect->gameObject();
}

Toggle* MakeToggle(GameObject& bar, const std::string& name, float x, float width, bool on, const std::string& tooltip,
                   Text* hint) {
  GameObject& go = Widget(bar, name, x, width, tooltip, hint);
  auto* mark = Rect(go, "Mark", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {6, 0}, {12, 12})->gameObject().AddComponent<Image>();
  mark->color = Color(0.5f, 0.9f, 0.5f, 1);
  mark->raycastTarget = false;
  Text* label = Label(go, "Label", name, Color::White());
  label->rectTransform()->anchoredPosition = {12, 0};
  auto* toggle = go.AddComponent<Toggle>();
  toggle->graphic = Ref<Graphic>(mark);
  toggle->SetIsOnWithoutNotify(on);
  return toggle;
}

}  // namespace

ConsoleView::ConsoleView(GameObject& parent, int margin, const std::string& title, Actions actions) {
  GameObject* root = GameObject::Create("ConsoleCanvas", &parent);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = SortingOrder;
  canvas->overrideSorting = true;
  root->AddComponent<RectTransform>()->Stretch();
  auto m = static_cast<float>(margin);
  RectTransform* frame = Rect(*root, "Window", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * m, -2 * m});
  frame->gameObject().AddComponent<Image>()->color = Color(0.05f, 0.05f, 0.08f, 0.88f);
  window = Ref<GameObject>(&frame->gameObject());

  GameObject& titleBar =
      Rect(*window, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, kTitleHeight})->gameObject();
  Label(titleBar, "Text", title, Color::White(), TextAlign::MiddleCenter)->fontStyle = FontStyle::Bold;

  RectTransform* view = Rect(*window, "Records", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (kBarHeight - kTitleHeight) / 2},
                             {-16, -(kTitleHeight + kBarHeight)});
  view->gameObject().AddComponent<Image>()->color = Color(0, 0, 0, 0);  // catches drags for scrolling
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  scroll->horizontal = false;
  content = Ref<RectTransform>(Rect(view->gameObject(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0}));
  scroll->content = content;

  GameObject& bar = Rect(*window, "Bar", {0, 0}, {1, 0}, {0.5f, 0}, {}, {0, kBarHeight})->gameObject();
  hint = Ref<Text>(Label(bar, "Hint", "", Color(0.7f, 0.7f, 0.7f, 1), TextAlign::MiddleRight));
  hint->rectTransform()->sizeDelta = {-16, 0};
  BuildBar(bar, std::move(actions));
  window->SetActive(false);
}

void ConsoleView::BuildBar(GameObject& bar, Actions actions) {
  float x = 8;
  GameObject& clear = Widget(bar, "Clear", x, 70, "Clear the contents of the console.", hint.Get());
  Label(clear, "Label", "Clear", Color::White(), TextAlign::MiddleCenter);
  clear.AddComponent<Button>()->onClick.Add([onClear = actions.clear] { onClear(); });
  x += 78;
  Toggle* collapse = MakeToggle(bar, "Collapse", x, 96, false, "Hide repeated messages.", hint.Get());
  collapse->onValueChanged.Add([f = actions.collapse](bool on) { f(on); });
  x += 104;
  for (std::size_t i = 0; i < KestrovaSDK::ConsoleLogList::TypeCount; ++i) {
    Toggle* filter = MakeToggle(bar, kTypeNames[i], x, 96, true, "", hint.Get());
    auto type = static_cast<LogType>(i);
    filter->onValueChanged.Add([f = actions.filter, type](bool on) { f(type, on); });
    x += 104;
  }
}

void ConsoleView::SetVisible(bool visible) {
  if (window) window->SetActive(visible);
}

void ConsoleView::Refresh(const KestrovaSDK::ConsoleLogList& list) {
  if (!content) return;
  // The filters and the collapse flag are compared beside the version, so a change of either
  // redraws even if the version stays the same. shownVersion starts at the largest value, which
  // makes the first call draw.
  if (list.Version() == shownVersion && list.collapsed == shownCollapsed && list.shown == shownFilter) return;
  shownVersion = list.Version();
  shownCollapsed = list.collapsed;
  shownFilter = list.shown;
  for (auto& row : rows)
    if (row) Destroy(row.Get());
  rows.clear();
  std::vector<Log> visible = list.Visible();
  // Skips the oldest records beyond the cap: of 450 visible ones, drawing starts at index 150 and
  // shows the last 300.
  std::size_t first = visible.size() > MaxRowsShown ? visible.size() - MaxRowsShown : 0;
  float y = 0;
  for (std::size_t i = first; i < visible.size(); ++i) {
    const Log& record = visible[i];
    // Rows are placed down from the content's top edge, hence the negative offset: the third row
    // sits at -40.
    RectTransform* rect = Rect(content->gameObject(), "Row", {0, 1}, {1, 1}, {0.5f, 1}, {0, -y}, {0, kRowHeight});
    std::string line = record.count > 1 ? "(" + std::to_string(record.count) + ") " : "";
    Label(rect->gameObject(), "Text", line + record.GetTruncatedMessage(), ColorOf(record.type));
    rows.emplace_back(&rect->gameObject());
    y += kRowHeight;
  }
  // The scroll range follows from this height: 300 rows make 6000 pixels, an empty list none.
  content->sizeDelta = {0, y};
}

}  // namespace Kestrova
