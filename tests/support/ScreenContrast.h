#pragma once
// Reads the screen as the player sees it and measures every text and every pressable button
// against what is drawn behind it: the world as the software rasteriser draws it, then each UI
// rectangle and image before the widget, blended in draw order. A text's ink comes from drawing
// it alone; its figure is the 5th percentile over the ink pixels nothing covers, so a label that
// runs off its face onto another colour fails too.
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Testing {

struct ContrastFinding {
  std::string what;  // the widget's path and, for a text, what it says
  double ratio = 0;
  double needed = 0;
};

// Texts: 4.5:1, large texts (18.66 px bold or 24 px, at a phone's 360 px wide view) and the labels
// of disabled buttons 3:1. Buttons that can be pressed: 3:1 for their outer shape.
std::vector<ContrastFinding> MeasureScreen(Engine::World& world);

// The findings below what they need, one a line; empty when none.
std::string Failures(const std::vector<ContrastFinding>& findings);

}  // namespace Testing
