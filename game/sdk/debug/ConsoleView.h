#pragma once
// The console's window, drawn with the engine's UI in screen pixels: the title "Console", the
// records (newest at the bottom, a colour per type), a "Clear" button, a "Collapse" toggle and one
// filter toggle per log type, each with its tooltip shown in the bottom bar while hovered.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UI.h"
#include "game/sdk/debug/ConsoleLogList.h"

namespace Kestrova {

class ConsoleView {
 public:
  static constexpr int SortingOrder = 2000;         // over every game canvas
  static constexpr std::size_t MaxRowsShown = 300;  // newest rows; the list itself keeps more

  struct Actions {
    std::function<void()> clear;
    std::function<void(bool)> collapse;
    std::function<void(KestrovaSDK::LogType, bool)> filter;
  };

  // Builds the window under parent (hidden until Show).
  ConsoleView(Engine::GameObject& parent, int margin, const std::string& title, const Actions& actions);

  void SetVisible(bool visible);
  // Redraws the rows when the list changed since the last call.
  void Refresh(const KestrovaSDK::ConsoleLogList& list);

  Engine::GameObject* Window() const { return window.Get(); }
  Engine::UI::Text* Hint() const { return hint.Get(); }

 private:
  void BuildBar(Engine::GameObject& bar, const Actions& actions);
  Engine::Ref<Engine::GameObject> window;
  Engine::Ref<Engine::UI::RectTransform> content;
  Engine::Ref<Engine::UI::Text> hint;
  std::vector<Engine::Ref<Engine::GameObject>> rows;
  std::size_t shownVersion = static_cast<std::size_t>(-1);
  bool shownCollapsed = false;
  std::array<bool, KestrovaSDK::ConsoleLogList::TypeCount> shownFilter{};
};

}  // namespace Kestrova
