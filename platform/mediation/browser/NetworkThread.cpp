// The browser has no threads: the network's jobs run on timers of the page's main loop, between
// frames, so what they report still reaches the game at the start of a later frame.
#include "platform/mediation/NetworkThread.h"

#include <emscripten/eventloop.h>

#include "platform/mediation/MainLoopJobs.h"

namespace Platform::Mediation {

struct NetworkThread::State {
  static void Turn(void* self);
  void Arm() { timer = emscripten_set_timeout(&State::Turn, 0, this); }

  MainLoopJobs jobs;
  long timer = 0;
};

void NetworkThread::State::Turn(void* self) {
  auto* state = static_cast<State*>(self);
  state->timer = 0;
  if (state->jobs.RunTurn()) state->Arm();
}

NetworkThread::NetworkThread() : state(std::make_unique<State>()) {}

NetworkThread::~NetworkThread() {
  state->jobs.RunAll();
  // After the jobs: one they ran may have asked for a turn.
  if (state->timer) emscripten_clear_timeout(state->timer);
}

void NetworkThread::Post(std::function<void()> job) {
  if (state->jobs.Post(std::move(job))) state->Arm();
}

void NetworkThread::WaitIdle() { state->jobs.RunAll(); }

std::thread::id NetworkThread::Id() const { return std::this_thread::get_id(); }

}  // namespace Platform::Mediation
