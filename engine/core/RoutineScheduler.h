#pragma once
// Keeps every started routine with its owner and resumes each when its wait is over.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class Component;

enum class RoutinePhase { PhysicsStep, Update, EndOfFrame };

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t Count() const;

  void Resume(RoutinePhase phase, const FrameStamp& now);
  void Clear();

 private:
  struct Entry {
    std::uint64_t id;
    Component* owner;
    Ref<Component> ownerRef;
    std::vector<Routine::Handle> stack;
    bool stopped = false;
    bool running = false;
  };
  void Advance(Entry& entry);
  static bool Due(const WaitState& wait, RoutinePhase phase, const FrameStamp& now);
  void Sweep();
  static void DestroyStack(Entry& entry);

  std::vector<std::unique_ptr<Entry>> entries;
  std::uint64_t lastId = 0;
  int resumeDepth = 0;  // entries are only freed outside a resume pass
};

}  // namespace Engine
