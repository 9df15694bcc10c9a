/*
 * Builds the console window once in the constructor and afterwards only replaces its record rows.
 * User input leaves through the Actions functions, which the widgets copy, and comes back as a
 * changed list passed to Refresh. Refresh compares the list's version, collapse flag and filter
 * with those last drawn, and returns early when all three match. The helpers in the unnamed
 * namespace create the objects and set their anchors, so sizes are mostly given relative to a
 * parent.
 */
#include "game/sdk/debug/ConsoleView.h"

#include "engine/core/World.h"

namespace Kestrova {

using namespace Engine;
using namespace Engine::UI;
// Engine::Text (case mapping) is a namespace too.
using Engine::UI::Text;
using KestrovaSDK::Log;
using KestrovaSDK::LogType;

namespace {

constexpr float kRowHeight = 20;
constexpr float kTitleHeight = 32;
constexpr float kBarRow = 36;
// Two rows of 36 make 72, the height that the record area leaves free at the bottom.
constexpr float kBarHeight = 2 * kBarRow;
constexpr int kFontSize = 14;

// Indexed by the numeric value of LogType, so the order here has to follow that enum.
constexpr const char* kTypeNames[] = {"Error", "Assert", "Warning", "Log", "Exception"};

// Where the two anchors differ on an axis, size is added to the parent's stretch on that axis:
// {-16, -104} between {0, 0} and {1, 1} means 16 narrower and 104 lower than the parent. Where
// they are equal, size is the plain size.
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

Text* Label(GameObject& parent, const std::string& name, const std::string& value, Color color,
            TextAlign align = TextAlign::MiddleLeft) {
  auto* text = Rect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {})->gameObject().AddComponent<Text>();
  text->text = value;
  text->fontSize = kFontSize;
  text->color = color;
  text->alignment = align;
  // Keeps the text out of pointer hits, so that they go to the widget behind it.
  text->raycastTarget = false;
  return text;
}

Color ColorOf(LogType type) {
  switch (type) {
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception:
      return Color(1, 0.4f, 0.4f, 1);
    case LogType::Warning:
      return Color(1, 0.85f, 0.3f, 1);
    case LogType::Log:
      break;
  }
  // Plain log records end here, as would a value outside the enum.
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
    // Clears only its own text: if the pointer has already entered a neighbour that wrote its
    // tooltip, that one stays.
    if (hint && hint->text == text) hint->text.clear();
  }
};

// A widget in one row of the bar, covering the fraction [from, to] of its width.
GameObject& Widget(GameObject& row, const std::string& name, float from, float to, const std::string& tooltip,
                   Text* hint) {
  // The -6 leaves 3 pixels free on each side, hence 6 between neighbours.
  RectTransform* rect = Rect(row, name, {from, 0}, {to, 1}, {0.5f, 0.5f}, {}, {-6, -6});
  auto* back = rect->gameObject().AddComponent<Image>();
  back->color = Color(0.25f, 0.25f, 0.3f, 1);
  if (!tooltip.empty()) {
    auto* tip = rect->gameObject().AddComponent<Tooltip>();
    tip->text = tooltip;
    tip->hint = Ref<Text>(hint);
  }
  return rect->gameObject();
}

Toggle* MakeToggle(GameObject& row, const std::string& name, float from, float to, bool on, const std::string& tooltip,
                   Text* hint) {
  GameObject& go = Widget(row, name, from, to, tooltip, hint);
  auto* mark = Rect(go, "Mark", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {6, 0}, {12, 12})->gameObject().AddComponent<Image>();
  mark->color = Color(0.5f, 0.9f, 0.5f, 1);
  mark->raycastTarget = false;
  Text* label = Label(go, "Label", name, Color::White());
  label->rectTransform()->anchoredPosition = {12, 0};  // right of the mark
  // Shrinking by 24 around the centre and moving 12 right puts the left edge at 24 and leaves the
  // right edge in place: in a toggle 200 wide, the label runs from 24 to 200.
  label->rectTransform()->sizeDelta = {-24, 0};
  auto* toggle = go.AddComponent<Toggle>();
  toggle->graphic = Ref<Graphic>(mark);
  // Sets the starting state without calling the change handlers.
  toggle->SetIsOnWithoutNotify(on);
  return toggle;
}

}  // namespace

ConsoleView::ConsoleView(GameObject& parent, int margin, const std::string& title, const Actions& actions) {
  GameObject* root = GameObject::Create("ConsoleCanvas", &parent);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = SortingOrder;
  canvas->overrideSorting = true;
  root->AddComponent<RectTransform>()->Stretch();
  auto m = static_cast<float>(margin);
  RectTransform* frame = Rect(*root, "Window", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * m, -2 * m});
  frame->gameObject().AddComponent<Image>()->color = Color(0.05f, 0.05f, 0.08f, 0.88f);
  window = Ref<GameObject>(&frame->gameObject());

  GameObject& titleBar = Rect(*window, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, kTitleHeight})->gameObject();
  Label(titleBar, "Text", title, Color::White(), TextAlign::MiddleCenter)->fontStyle = FontStyle::Bold;

  // The area between title and bar is 32 + 72 = 104 lower than the window, and its centre is (72 -
  // 32) / 2 = 20 higher. In a window 1040 high it runs from 72 to 1008, just under the title.
  RectTransform* view = Rect(*window, "Records", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (kBarHeight - kTitleHeight) / 2},
                             {-16, -(kTitleHeight + kBarHeight)});
  view->gameObject().AddComponent<Image>()->color = Color(0, 0, 0, 0);  // catches drags for scrolling
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  scroll->horizontal = false;
  // Anchored to the top edge with no height of its own; Refresh sets the height from the rows,
  // which gives the scroll its range.
  content = Ref<RectTransform>(Rect(view->gameObject(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0}));
  scroll->content = content;

  GameObject& bar = Rect(*window, "Bar", {0, 0}, {1, 0}, {0.5f, 0}, {}, {0, kBarHeight})->gameObject();
  BuildBar(bar, actions);
  window->SetActive(false);
}

// Two rows: Clear, Collapse and the tooltip; then one filter per log type.
void ConsoleView::BuildBar(GameObject& bar, const Actions& actions) {
  GameObject& top = Rect(bar, "Actions", {0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {}, {-8, 0})->gameObject();
  GameObject& bottom = Rect(bar, "Filters", {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {}, {-8, 0})->gameObject();
  // Has to exist before the widgets, since each tooltip is handed a reference to it.
  hint = Ref<Text>(Label(top, "Hint", "", Color(0.7f, 0.7f, 0.7f, 1), TextAlign::MiddleRight));
  GameObject& clear = Widget(top, "Clear", 0, 0.2f, "Clear the contents of the console.", hint.Get());
  Label(clear, "Label", "Clear", Color::White(), TextAlign::MiddleCenter);
  // The handler keeps a copy of the function, because actions is a reference that need not outlive
  // the constructor.
  clear.AddComponent<Button>()->onClick.Add([onClear = actions.clear] { onClear(); });
  Toggle* collapse = MakeToggle(top, "Collapse", 0.2f, 0.45f, false, "Hide repeated messages.", hint.Get());
  collapse->onValueChanged.Add([f = actions.collapse](bool on) { f(on); });
  // Five types give each filter a fifth of the row: index 3, "Log", covers 0.6 to 0.8.
  constexpr float kShare = 1.0f / KestrovaSDK::ConsoleLogList::TypeCount;
  for (std::size_t i = 0; i < KestrovaSDK::ConsoleLogList::TypeCount; ++i) {
    float from = static_cast<float>(i) * kShare;
    // Starts on, and Collapse starts off, to agree with the defaults in ConsoleLogList.
    Toggle* filter = MakeToggle(bottom, kTypeNames[i], from, from + kShare, true, "", hint.Get());
    auto type = static_cast<LogType>(i);
    filter->onValueChanged.Add([f = actions.filter, type](bool on) { f(type, on); });
  }
}

void ConsoleView::SetVisible(bool visible) {
  if (window) window->SetActive(visible);
}

void ConsoleView::Refresh(const KestrovaSDK::ConsoleLogList& list) {
  if (!content) return;
  // shownVersion begins at the largest value, which a new list's version of 0 does not match, so
  // the first call draws.
  if (list.Version() == shownVersion && list.collapsed == shownCollapsed && list.shown == shownFilter) return;
  shownVersion = list.Version();
  shownCollapsed = list.collapsed;
  shownFilter = list.shown;
  for (auto& row : rows)
    if (row) Destroy(row.Get());
  rows.clear();
  std::vector<Log> visible = list.Visible();
  // The limit counts rows after filtering and collapsing: of 450 visible ones, the first 150 are
  // skipped. The subtraction is made only when it cannot wrap below zero.
  std::size_t first = visible.size() > MaxRowsShown ? visible.size() - MaxRowsShown : 0;
  float y = 0;
  for (std::size_t i = first; i < visible.size(); ++i) {
    const Log& record = visible[i];
    // Rows hang from the top edge of the content, so the offset is negative and grows downwards:
    // 0, -20, -40.
    RectTransform* rect = Rect(content->gameObject(), "Row", {0, 1}, {1, 1}, {0.5f, 1}, {0, -y}, {0, kRowHeight});
    std::string line = record.count > 1 ? "(" + std::to_string(record.count) + ") " : "";
    Label(rect->gameObject(), "Text", line + record.GetTruncatedMessage(), ColorOf(record.type));
    rows.emplace_back(&rect->gameObject());
    y += kRowHeight;
  }
  // The full height of the rows, at most 300 * 20 = 6000.
  content->sizeDelta = {0, y};
}

}  // namespace Kestrova
