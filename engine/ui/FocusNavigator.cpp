/*
 * Keeps one focused widget and updates it each frame from the keys and the open modal windows.
 * Scope entry, Tab, the arrows and the reachability check all rely on Candidates(), which works
 * out afresh on each call what can be reached and in which order. Process lets the newest scope
 * claim the focus, drops a focus that is out of reach, and only then handles keys. FocusScope adds
 * and removes entries in `scopes`, each remembering the focus to give back.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTree.h"

namespace Engine::UI {
namespace {

// Where the widget is on screen: its own graphic's rectangle, else its first drawn child's.
const UiNode* NodeOf(const std::vector<UiNode>& nodes, const Selectable& s) {
  // Only a fallback: the widget's own graphic wins even if a child's node comes earlier in the
  // list.
  const UiNode* child = nullptr;
  for (const UiNode& node : nodes) {
    const GameObject& go = node.graphic->gameObject();
    if (&go == &s.gameObject()) return &node;
    if (!child && go.IsWithin(&s.gameObject())) child = &node;
  }
  return child;
}

struct Candidate {
  Selectable* selectable;
  Vector2 centre;
};

std::vector<Candidate> Candidates(World& world) {
  std::vector<UiNode> nodes = CollectUiNodes(world);
  std::vector<Candidate> found;
  for (Selectable* s : world.FindObjectsOfType<Selectable>()) {
    if (!s->IsActiveAndEnabled() || (!s->IsInteractable() && !s->focusableWhenDisabled)) continue;
    const UiNode* node = NodeOf(nodes, *s);
    if (!node) continue;
    Vector2 centre = node->screenRect.Center();
    // The top graphic may be a label or icon inside the widget, so anything within it counts as
    // the widget itself.
    const UiNode* top = TopHit(nodes, centre);
    if (top && top->graphic->gameObject().IsWithin(&s->gameObject())) found.push_back({s, centre});
  }
  // Reading order: rows from the top down, left to right within a row.
  std::ranges::sort(found, [](const Candidate& a, const Candidate& b) {
    // Centres at heights 400 and 394 share a row, so x decides.
    if (std::abs(a.centre.y - b.centre.y) > 8.0f) return a.centre.y > b.centre.y;
    return a.centre.x < b.centre.x;
  });
  return found;
}

// Directions of this frame's arrow, WASD-free navigation keys (x right, y up).
Vector2 DirectionPressed(const Input& input) {
  // One direction per frame: with several keys down at once the first match wins, so the result is
  // never diagonal.
  if (input.KeyDown(Key::UpArrow) || input.KeyDown(Key::GamepadDPadUp)) return {0, 1};
  if (input.KeyDown(Key::DownArrow) || input.KeyDown(Key::GamepadDPadDown)) return {0, -1};
  if (input.KeyDown(Key::LeftArrow) || input.KeyDown(Key::GamepadDPadLeft)) return {-1, 0};
  if (input.KeyDown(Key::RightArrow) || input.KeyDown(Key::GamepadDPadRight)) return {1, 0};
  return {0, 0};
}

bool MousePressed(const Input& input) {
  return std::ranges::any_of(input.PointerSamples(),
                             [](const PointerSample& s) { return s.action == PointerAction::Down; });
}

}  // namespace

FocusNavigator::FocusNavigator(World& owner) : world(owner) {
  Input& input = world.Service<Input>();
  world.Service<EventSystem>();  // created first, so pointers are routed before keys move the focus
  hook = world.AddPhaseHook(FramePhase::Input, [this, &input] { Process(input); });
}

// The hook captured `this`, so it must not outlive the navigator.
FocusNavigator::~FocusNavigator() { world.RemovePhaseHook(FramePhase::Input, hook); }

FocusNavigator& FocusNavigator::Current() { return World::Current().Service<FocusNavigator>(); }

// Takes any widget unchecked; the next Process clears it again if it can't be reached. The ring's
// `visible` flag stays as it was.
void FocusNavigator::SetFocus(Selectable* selectable) { focused = selectable; }

bool FocusNavigator::ConsumesDirections() const {
  Selectable* f = focused.Get();
  if (!f) return false;
  // Any open scope counts, not just the newest. Entries whose scope is gone stay until
  // TakeFocusForScope removes them, hence the null test.
  return std::ranges::any_of(
      scopes, [f](const ScopeEntry& e) { return e.scope && f->gameObject().IsWithin(&e.scope->gameObject()); });
}

std::vector<Selectable*> FocusNavigator::Reachable() const {
  std::vector<Selectable*> list;
  for (const Candidate& c : Candidates(world)) list.push_back(c.selectable);
  return list;
}

GameObject* FocusNavigator::TopScope() const {
  for (auto e = scopes.rbegin(); e != scopes.rend(); ++e)
    if (e->scope) return &e->scope->gameObject();
  return nullptr;
}

void FocusNavigator::Process(const Input& input) {
  if (MousePressed(input)) visible = false;
  // Comes before KeepFocusReachable, which would clear a focus the new window covers before
  // focusBefore could record it.
  TakeFocusForScope();
  KeepFocusReachable();
  Vector2 direction = DirectionPressed(input);
  bool tab = input.KeyDown(Key::Tab);
  bool press = input.KeyDown(Key::Return) || input.KeyDown(Key::Space) || input.KeyDown(Key::GamepadA);
  if (!tab && !press && direction == Vector2::Zero()) return;
  // Tab, arrows and press are handled in this order, so a press in the same frame hits the newly
  // focused widget.
  if (tab) Cycle(input.KeyHeld(Key::LeftShift) || input.KeyHeld(Key::RightShift));
  if (direction != Vector2::Zero()) Move(direction);
  if (press) PressFocused();
  // A key that did something shows where the focus is.
  if (focused) visible = true;
}

void FocusNavigator::TakeFocusForScope() {
  std::erase_if(scopes, [](const ScopeEntry& e) { return !e.scope; });
  // Each scope claims the focus once; after that the player may move it freely.
  if (scopes.empty() || scopes.back().focusTaken) return;
  ScopeEntry& top = scopes.back();
  std::vector<Selectable*> reachable = Reachable();
  Selectable* first = top.scope->firstSelected.Get();
  if (!first || std::ranges::find(reachable, first) == reachable.end()) {
    auto inside = std::ranges::find_if(
        reachable, [&](Selectable* s) { return s->gameObject().IsWithin(&top.scope->gameObject()); });
    first = inside == reachable.end() ? nullptr : *inside;
  }
  // focusTaken stays false, so the next frame tries again.
  if (!first) return;  // still opening: not interactable yet
  top.focusBefore = focused;
  top.focusTaken = true;
  focused = first;
}

void FocusNavigator::KeepFocusReachable() {
  Selectable* f = focused.Get();
  if (!f) return;
  std::vector<Selectable*> reachable = Reachable();
  if (std::ranges::find(reachable, f) == reachable.end()) focused.Reset();
}

void FocusNavigator::Cycle(bool backwards) {
  std::vector<Selectable*> list = Reachable();
  if (list.empty()) return;
  auto at = std::ranges::find(list, focused.Get());
  // With no focus, Tab starts at the first widget and Shift+Tab at the last.
  if (at == list.end()) {
    focused = backwards ? list.back() : list.front();
    return;
  }
  auto index = static_cast<std::size_t>(at - list.begin());
  std::size_t n = list.size();
  // Adding n before subtracting keeps the unsigned index from wrapping: of three widgets, back
  // from 0 gives (0 + 3 - 1) % 3 = 2.
  focused = list[backwards ? (index + n - 1) % n : (index + 1) % n];
}

void FocusNavigator::Move(Vector2 direction) {
  std::vector<Candidate> list = Candidates(world);
  if (list.empty()) return;
  auto from = std::ranges::find_if(list, [&](const Candidate& c) { return c.selectable == focused.Get(); });
  if (from == list.end()) {
    if (!scopes.empty()) focused = list.front().selectable;  // a modal window is up: start in it
    return;
  }
  Selectable* best = nullptr;
  float bestScore = 0;
  for (const Candidate& c : list) {
    Vector2 offset = c.centre - from->centre;
    float along = offset.x * direction.x + offset.y * direction.y;
    // Skips whatever lies behind, level with or barely ahead of the focus.
    if (c.selectable == from->selectable || along <= 1.0f) continue;
    float across = std::abs(offset.x * direction.y - offset.y * direction.x);
    // Pressing right, a widget at offset (100, 0) scores 100 and one at (60, 30) scores 60 + 2 *
    // 30 = 120, so the first wins. On a tie the earlier in reading order stays.
    float score = along + 2.0f * across;  // straight ahead wins over a nearer one off to the side
    if (!best || score < bestScore) best = c.selectable, bestScore = score;
  }
  if (best) focused = best;
}

void FocusNavigator::PressFocused() {
  Selectable* f = focused.Get();
  if (!f) return;
  world.Service<EventSystem>().Click(&f->gameObject());
}

// Only records the scope; its focus is taken in Process, once a widget can be reached.
void FocusNavigator::ScopeShown(FocusScope* scope) { scopes.push_back({Ref<FocusScope>(scope), {}, false}); }

void FocusNavigator::ScopeHidden(FocusScope* scope) {
  auto at = std::ranges::find_if(scopes, [&](const ScopeEntry& e) { return e.scope == scope; });
  if (at == scopes.end()) return;
  // Copied because the erase below destroys the entry.
  Ref<Selectable> before = at->focusBefore;
  // Focus that has moved outside the closing window is left where it is.
  bool inside = focused && focused->gameObject().IsWithin(&scope->gameObject());
  scopes.erase(at);
  if (inside) focused = before;
}

void FocusScope::OnEnable() { gameObject().world().Service<FocusNavigator>().ScopeShown(this); }

void FocusScope::OnDisable() {
  // Without a navigator there is no entry to remove.
  if (auto* navigator = gameObject().world().FindService<FocusNavigator>()) navigator->ScopeHidden(this);
}

}  // namespace Engine::UI
