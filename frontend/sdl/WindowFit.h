#pragma once
// The window's default size: as tall as it likes, but no more than 90% of the display's usable
// height (and width), keeping the game's portrait aspect.
namespace Frontend {

struct WindowSize {
  int width;
  int height;
};

WindowSize FitWindow(int usableWidth, int usableHeight, int preferredHeight, float aspect);

}  // namespace Frontend
