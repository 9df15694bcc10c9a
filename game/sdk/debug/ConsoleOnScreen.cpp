/*
 * Carries log lines from the thread that logs them to the console window. The log receiver only
 * puts records into a shared queue; OnUpdate moves them into the list and then lets the view
 * redraw from it. The window's buttons change the same list, which the view notices at its next
 * refresh.
 */
#include "game/sdk/debug/ConsoleOnScreen.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/sdk/debug/DebugToolsAvailable.h"

namespace Kestrova {

using KestrovaSDK::ConcurrentQueue;
using KestrovaSDK::Log;

void ConsoleOnScreen::OnCreate() {
  if constexpr (!KestrovaSDK::DebugToolsAvailable) return;
  queue = std::make_shared<ConcurrentQueue<Log>>();
  // The receiver holds its own share of the queue and does not capture this, so a line logged
  // during destruction still has a queue to go to.
  receiverId = Engine::Log::AddReceiver([queue = queue](Engine::LogLevel level, const std::string& message) {
    queue->Enqueue(Log{1, message, "", KestrovaSDK::LogTypeFromLevel(level)});
  });
  ConsoleView::Actions actions{
      [this] { list.Clear(); },
      [this](bool on) { list.collapsed = on; },
      [this](KestrovaSDK::LogType type, bool on) { list.shown[static_cast<std::size_t>(type)] = on; },
  };
  view.emplace(gameObject(), margin, windowTitle, std::move(actions));
  // Has to follow the creation of the view, whose window starts inactive.
  SetVisible(openOnStart);
}

void ConsoleOnScreen::OnDestroy() {
  // An id of 0 means that no receiver was added, as in a release build.
  if (receiverId != 0) Engine::Log::RemoveReceiver(receiverId);
  receiverId = 0;
}

void ConsoleOnScreen::SetVisible(bool value) {
  if constexpr (!KestrovaSDK::DebugToolsAvailable) return;
  visible = value;
  if (view) view->SetVisible(value);
}

Engine::Rect ConsoleOnScreen::WindowRect() const {
  auto w = static_cast<float>(Engine::Screen::width()), h = static_cast<float>(Engine::Screen::height());
  constexpr auto m = static_cast<float>(margin);
  // With a margin of 20, a 1920 by 1080 screen gives {20, 20, 1880, 1040}.
  return {m, m, w - 2 * m, h - 2 * m};
}

void ConsoleOnScreen::OnUpdate() {
  if constexpr (!KestrovaSDK::DebugToolsAvailable) return;
  if (Engine::Input::GetKeyDown(toggleKey)) SetVisible(!visible);
  // Squares are compared to spare a root: at the default 3 the limit is 9, so (2, 2, 2) with 12
  // counts as a shake.
  if (shakeToOpen && Engine::Input::acceleration().SqrMagnitude() > shakeAcceleration * shakeAcceleration)
    SetVisible(true);
  // Runs while the window is hidden too; otherwise the queue would grow until it was opened.
  TakeQueued();
  if (visible && view) view->Refresh(list);
}

void ConsoleOnScreen::TakeQueued() {
  Log record;
  while (queue && queue->TryDequeue(record)) list.Add(std::move(record));
  // Raised to 1 before the cast, because a negative count would become a huge unsigned one and
  // restrict nothing.
  if (restrictLogCount) list.Restrict(static_cast<std::size_t>(std::max(maxLogCount, 1)));
}

}  // namespace Kestrova
