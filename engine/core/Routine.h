#pragma once
// Routines: C++20 coroutines started by a component and resumed by the world's frame loop.
//
//   Routine Blink() {
//     co_await WaitSeconds{0.5};      // game time: stops while timeScale is 0
//     co_await WaitRealSeconds{1};    // real time
//     co_await WaitFrame{};           // the next frame's routine phase
//     co_await WaitEndOfFrame{};      // after OnLateUpdate of this frame
//     co_await WaitPhysicsStep{};     // after the next fixed step
//     co_await WaitUntil{[&] { return ready; }};
//     co_await someAsyncOperation;    // until it reports done
//     co_await OtherRoutine();        // runs it to its end first
//   }
//
// A routine's states: running (between waits) → suspended (on a wait) → succeeded, failed (an
// exception, logged by the world) or aborted (stopped by handle, or with its component).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class AsyncOperation;

struct WaitFrame {};
struct WaitSeconds {
  double seconds;
};
struct WaitRealSeconds {
  double seconds;
};
struct WaitEndOfFrame {};
struct WaitPhysicsStep {};
struct WaitUntil {
  std::function<bool()> predicate;
};

enum class WaitKind { None, Frame, GameSeconds, RealSeconds, EndOfFrame, PhysicsStep, Until, Async, Child };

// Where the frame loop stands; stamped on each wait when it begins.
struct FrameStamp {
  std::uint64_t frame = 0;
  std::uint64_t physicsStep = 0;
  double gameTime = 0;
  double realTime = 0;
  bool inFrame = false;
};

namespace detail {
FrameStamp CurrentStamp();
}

struct WaitState {
  WaitKind kind = WaitKind::None;
  FrameStamp setAt;
  double until = 0;
  std::function<bool()> predicate;
  std::shared_ptr<AsyncOperation> operation;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Awaiter {
    promise_type* promise;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct promise_type {
    WaitState wait;
    Handle child;  // a nested routine this one waits for
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Awaiter await_transform(WaitFrame) { return Set(WaitKind::Frame); }
    Awaiter await_transform(WaitSeconds w) {
      Awaiter a = Set(WaitKind::GameSeconds);
      wait.until = wait.setAt.gameTime + w.seconds;
      return a;
    }
    Awaiter await_transform(WaitRealSeconds w) {
      Awaiter a = Set(WaitKind::RealSeconds);
      wait.until = wait.setAt.realTime + w.seconds;
      return a;
    }
    Awaiter await_transform(WaitEndOfFrame) { return Set(WaitKind::EndOfFrame); }
    Awaiter await_transform(WaitPhysicsStep) { return Set(WaitKind::PhysicsStep); }
    Awaiter await_transform(WaitUntil w) {
      Awaiter a = Set(WaitKind::Until);
      wait.predicate = std::move(w.predicate);
      return a;
    }
    template <class Op>
    requires std::is_base_of_v<AsyncOperation, Op> Awaiter await_transform(std::shared_ptr<Op> operation) {
      Awaiter a = Set(WaitKind::Async);
      wait.operation = std::move(operation);
      return a;
    }
    Awaiter await_transform(Routine nested) {
      Awaiter a = Set(WaitKind::Child);
      child = nested.Release();
      return a;
    }

   private:
    Awaiter Set(WaitKind kind) {
      wait = WaitState{};
      wait.kind = kind;
      wait.setAt = detail::CurrentStamp();
      return Awaiter{this};
    }
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle) handle.destroy();
      handle = std::exchange(other.handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }

  Handle Release() { return std::exchange(handle, {}); }

 private:
  explicit Routine(Handle h) : handle(h) {}
  Handle handle;
};

// Names one started routine; stays safe to use after the routine ended.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace Engine
