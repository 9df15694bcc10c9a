#pragma once
// What a screen reader needs of the UI, which is otherwise only pixels: the newest modal window's
// title, texts and widgets (with their labels, state and which one has the keyboard focus), or,
// with no modal window up, every widget the keys can reach. A front end that has no other way to
// expose the UI (the browser's canvas) mirrors it, and presses a widget through Press().
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Engine::UI {

class Selectable;

struct AccessibleWidget {
  enum class Role { Button, Switch };
  Role role = Role::Button;
  std::string label;
  bool enabled = true;
  bool checked = false;  // a switch that is on
  // Where it is, as shares of the screen from its top left (whole thousandths, so a view that
  // only shivers compares equal).
  int left = 0, top = 0, width = 0, height = 0;

  bool operator==(const AccessibleWidget&) const = default;
};

struct AccessibleView {
  bool dialog = false;  // a modal window is up
  std::string title;
  std::vector<std::string> texts;  // the window's other texts, in reading order
  std::vector<AccessibleWidget> widgets;
  int focused = -1;  // index into widgets of the keyboard focus, -1: none of them

  bool operator==(const AccessibleView&) const = default;
};

// The view of this frame, and the widgets it lists (in the same order) for Press().
AccessibleView DescribeUi(World& world, std::vector<Selectable*>* widgets = nullptr);

// Presses a widget as the keys would: it takes the focus, then gets a click.
void PressWidget(World& world, Selectable& widget);

}  // namespace Engine::UI
