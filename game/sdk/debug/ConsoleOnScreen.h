#pragma once
// ConsoleOnScreen: the development log console. Every line the game logs, from any thread, is
// turned into a record and queued under a lock; once per frame, on the main thread, the queued
// records join the list the window shows. The toggle key (back-quote) shows and hides it; with
// shakeToOpen a shake of the device (acceleration above shakeAcceleration) shows it.
//
// Debug builds only (see DebugToolsAvailable.h): in a release build the component does nothing at all —
// it neither listens to the log nor draws.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "game/sdk/debug/ConsoleLogList.h"
#include "game/sdk/debug/ConsoleView.h"
#include "game/sdk/tools/ConcurrentQueue.h"

namespace Kestrova {

class ConsoleOnScreen : public Engine::Component {
 public:
  static constexpr int margin = 20;
  static constexpr const char* windowTitle = "Console";

  Engine::KeyCode toggleKey = Engine::Key::BackQuote;
  bool openOnStart = true;
  bool shakeToOpen = true;
  float shakeAcceleration = 3.0f;
  bool restrictLogCount = false;
  int maxLogCount = 1000;

  bool IsVisible() const { return visible; }
  void SetVisible(bool value);
  const KestrovaSDK::ConsoleLogList& Logs() const { return list; }
  KestrovaSDK::ConsoleLogList& Logs() { return list; }
  // (margin, margin, screen width − 2·margin, screen height − 2·margin) in screen pixels.
  Engine::Rect WindowRect() const;
  const ConsoleView* View() const { return view ? &*view : nullptr; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void TakeQueued();
  bool visible = false;
  KestrovaSDK::ConsoleLogList list;
  // Shared with the log receiver, which may still run on another thread while this component goes.
  std::shared_ptr<KestrovaSDK::ConcurrentQueue<KestrovaSDK::Log>> queue;
  int receiverId = 0;
  std::optional<ConsoleView> view;
};

}  // namespace Kestrova
