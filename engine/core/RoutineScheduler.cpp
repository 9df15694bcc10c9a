/*
 * Runs coroutines as entries, each a stack of frames with the innermost nested routine on top.
 * Start advances a routine to its first wait; after that, Resume is called per phase and advances
 * those whose top wait is due. Stopping only sets a flag, and Sweep later destroys flagged entries
 * when no resume pass or running frame still needs them.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

namespace detail {
FrameStamp CurrentStamp() {
  World* world = World::CurrentOrNull();
  // With no current world the stamp is all zeros and not in a frame.
  return world ? world->Stamp() : FrameStamp{};
}
}  // namespace detail

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  auto entry = std::make_unique<Entry>();
  entry->id = ++lastId;
  entry->owner = owner;
  entry->ownerRef = Ref<Component>(owner);
  entry->stack.push_back(handle);
  Entry& ref = *entry;
  // Stored before it runs, so that code inside the routine can already find and stop it. The
  // reference survives growth of the vector because the entry sits behind a unique_ptr.
  entries.push_back(std::move(entry));
  Advance(ref);
  // Copy the id first: Sweep may free the entry if the routine has already finished.
  RoutineHandle result{ref.id};
  Sweep();
  return result;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& entry : entries)
    if (entry->id == handle.id) entry->stopped = true;
  Sweep();
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& entry : entries)
    if (entry->owner == owner) entry->stopped = true;
  Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  for (const auto& entry : entries)
    if (entry->id == handle.id) return !entry->stopped;
  return false;
}

std::size_t RoutineScheduler::Count() const {
  std::size_t n = 0;
  for (const auto& entry : entries) n += entry->stopped ? 0 : 1;
  return n;
}

bool RoutineScheduler::Due(const WaitState& wait, RoutinePhase phase, const FrameStamp& now) {
  // Keeps a wait from ending in the frame that began it: WaitSeconds{0} set in frame 7 resumes in
  // frame 8 at the earliest.
  bool laterFrame = now.frame > wait.setAt.frame;
  switch (wait.kind) {
    case WaitKind::None:
      return phase == RoutinePhase::Update;
    case WaitKind::Frame:
      return phase == RoutinePhase::Update && laterFrame;
    case WaitKind::GameSeconds:
      return phase == RoutinePhase::Update && laterFrame && now.gameTime >= wait.until;
    case WaitKind::RealSeconds:
      return phase == RoutinePhase::Update && laterFrame && now.realTime >= wait.until;
    case WaitKind::EndOfFrame:
      // A wait begun inside a frame can end with that same frame; one begun between frames needs a
      // later frame number.
      return phase == RoutinePhase::EndOfFrame && (laterFrame || wait.setAt.inFrame);
    case WaitKind::PhysicsStep:
      return phase == RoutinePhase::PhysicsStep && now.physicsStep > wait.setAt.physicsStep;
    case WaitKind::Until:
      // The predicate comes last, so it is called only in the Update phase of a later frame. An
      // empty one is never due.
      return phase == RoutinePhase::Update && laterFrame && wait.predicate && wait.predicate();
    case WaitKind::Async:
      return phase == RoutinePhase::Update && laterFrame && (!wait.operation || wait.operation->IsDone());
    case WaitKind::Child:
      // The nested routine sits above this one on the stack and is the one being tested; Advance
      // resumes the parent when it ends.
      return false;
  }
  return false;
}

void RoutineScheduler::Resume(RoutinePhase phase, const FrameStamp& now) {
  ++resumeDepth;
  std::vector<Entry*> snapshot;
  snapshot.reserve(entries.size());
  // Resumed routines may start others and grow entries, so the loop walks a copy; newcomers wait
  // for the next pass. The raw pointers stay valid because resumeDepth holds Sweep back.
  for (auto& entry : entries) snapshot.push_back(entry.get());
  for (Entry* entry : snapshot) {
    if (entry->stopped || entry->stack.empty()) continue;
    // The owner has been destroyed, so the routine must not run again.
    if (!entry->ownerRef) {
      entry->stopped = true;
      continue;
    }
    bool due = false;
    try {
      due = Due(entry->stack.back().promise().wait, phase, now);
    } catch (const std::exception& e) {
      Log::Error("Exception in a routine's wait condition of {}: {}", Describe(entry->owner), e.what());
      entry->stopped = true;
    }
    if (due) Advance(*entry);
  }
  --resumeDepth;
  Sweep();
}

void RoutineScheduler::Advance(Entry& entry) {
  entry.running = true;
  while (!entry.stopped && !entry.stack.empty()) {
    Routine::Handle top = entry.stack.back();
    top.resume();
    auto& promise = top.promise();
    // An error in a nested routine ends the whole entry; it is logged here and not passed on to
    // the awaiting parent.
    if (promise.error) {
      try {
        std::rethrow_exception(promise.error);
      } catch (const std::exception& e) {
        Log::Error("Exception in a routine of {}: {}", Describe(entry.ownerRef.Get()), e.what());
      } catch (...) {
        Log::Error("Unknown exception in a routine of {}", Describe(entry.ownerRef.Get()));
      }
      entry.stopped = true;
      break;
    }
    if (top.done()) {
      top.destroy();
      entry.stack.pop_back();
      continue;  // the parent resumes at once
    }
    if (promise.wait.kind == WaitKind::Child && promise.child) {
      // Clearing child hands the frame over to the stack, which alone destroys it from now on.
      entry.stack.push_back(std::exchange(promise.child, {}));
      continue;  // a nested routine runs up to its first wait at once
    }
    break;
  }
  entry.running = false;
  if (entry.stack.empty()) entry.stopped = true;
}

// Goes from the innermost frame outwards, since a nested routine may refer to locals in its
// parent's frame.
void RoutineScheduler::DestroyStack(Entry& entry) {
  while (!entry.stack.empty()) {
    entry.stack.back().destroy();
    entry.stack.pop_back();
  }
}

void RoutineScheduler::Sweep() {
  if (resumeDepth > 0) return;
  std::erase_if(entries, [](const std::unique_ptr<Entry>& entry) {
    // Destroying a coroutine that is not suspended is undefined, so a routine that stops itself is
    // kept until a Sweep after Advance returns.
    if (!entry->stopped || entry->running) return false;
    DestroyStack(*entry);
    return true;
  });
}

void RoutineScheduler::Clear() {
  for (auto& entry : entries) entry->stopped = true;
  Sweep();
}

}  // namespace Engine
