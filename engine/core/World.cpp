/*
 * Runs the life of a world's objects: it creates them, delivers their hooks in a fixed order each
 * frame, and frees them. Attaching a component queues its start and passes it to Refresh, which
 * compares what the component should be with what it has been told and sends the missing hook.
 * Destruction has two stages: hooks run and the object is marked dead, then Compact frees the
 * memory. Between the two, raw pointers in the component lists stay readable, so loops test
 * IsAlive() instead of guarding against freed memory. Calls into hooks go through Guard, so a
 * throwing hook does not cut a frame short.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Engine {
namespace {
// One pointer for the whole process, not one per thread. Frame and DestroyAll point it at their
// own world and put the old value back, so static accessors used in a hook reach the world running
// that hook.
World* current = nullptr;
}

// Worlds nest: the new one becomes current and remembers the one before it, which the destructor
// restores.
World::World(IClock& clock) : clock(clock), previous(current), scenes(*this) {
  current = this;
  time.startClock = time.lastClock = clock.Now();
}

World::~World() {
  // Objects go while routines and services still exist, because OnDisable and OnDestroy may use
  // both.
  DestroyAll();
  routines.Clear();
  // Services go last-created first, after every object that might use them.
  while (!services.empty()) services.pop_back();
  if (current == this) current = previous;
}

World& World::Current() {
  assert(current && "no world exists");
  return *current;
}

World* World::CurrentOrNull() { return current; }

FrameStamp World::Stamp() const {
  return {time.frameCount, time.physicsStepCount, time.gameTime, time.unscaledTime, inFrame};
}

// The cap applies before the scale, and only to game time. A 0.5 s stall gives unscaledDeltaTime
// 0.5 but deltaTime 0.333 at scale 1, or 0.667 at scale 2. A clock that steps back gives a delta
// of 0, not a negative one.
void World::AdvanceTime() {
  double now = clock.Now();
  double unscaled = std::max(0.0, now - time.lastClock);
  time.lastClock = now;
  time.unscaledTime = now - time.startClock;
  time.unscaledDeltaTime = unscaled;
  time.deltaTime = std::min(unscaled, time.maximumDeltaTime) * time.timeScale;
  time.gameTime += time.deltaTime;
  physicsAccumulator += time.deltaTime;
  ++time.frameCount;
}

void World::Frame() {
  World* outer = current;
  current = this;
  inFrame = true;
  AdvanceTime();
  RunPhaseHooks(FramePhase::Input);
  RunStarts();
  RunPhysicsSteps();
  ForEachLive(updaters, Component::kEmptyUpdate, [](Component* c) { c->OnUpdate(); });
  routines.Resume(RoutinePhase::Update, Stamp());
  RunPhaseHooks(FramePhase::Tweens);
  ForEachLive(lateUpdaters, Component::kEmptyLateUpdate, [](Component* c) { c->OnLateUpdate(); });
  routines.Resume(RoutinePhase::EndOfFrame, Stamp());
  // Requested destroys finish before scene changes are processed. The second flush takes those
  // requested by scene changes and operations, so they don't wait a frame. Compact comes last,
  // when the frame's loops over raw pointers are over.
  FlushDestroys();
  scenes.ProcessPending();
  StepOperations();
  FlushDestroys();
  Compact();
  // Cleared before the after-frame hooks, so DestroyImmediate called in one of them frees memory
  // at once, and Stamp() reports being outside a frame.
  inFrame = false;
  RunPhaseHooks(FramePhase::AfterFrame);
  current = outer;
}

template <class Hook>
void World::ForEachLive(std::vector<Component*>& list, std::uint8_t emptyBit, Hook&& hook) {
  // Index loop: components added meanwhile are appended and have not started, so they are skipped.
  std::size_t count = list.size();
  // Empty hooks are only noted here and erased after the loop; erasing at once would shift the
  // indices and skip a component.
  bool foundEmpty = false;
  for (std::size_t i = 0; i < count && i < list.size(); ++i) {
    Component* c = list[i];
    if ((c->emptyHooks & emptyBit) != 0) {
      foundEmpty = true;
      continue;
    }
    if (!c->IsAlive() || !c->started || c->destroyRequested || !c->IsActiveAndEnabled()) continue;
    Guard(c, "update", [&] { hook(c); });
  }
  if (foundEmpty) std::erase_if(list, [emptyBit](Component* c) { return (c->emptyHooks & emptyBit) != 0; });
}

// Works on a swapped-out batch, so a component attached by an OnStart lands in the new
// pendingStart and starts next frame. Those not yet active go back in the queue.
void World::RunStarts() {
  std::vector<Component*> batch;
  batch.swap(pendingStart);
  for (Component* c : batch) {
    if (!c->IsAlive() || c->started) continue;
    if (!c->IsActiveAndEnabled() || !c->created) {
      pendingStart.push_back(c);  // starts when it is first active and enabled
      continue;
    }
    // Set before the hook, so an OnStart that throws is not tried again. Having joined the lists,
    // the component gets its first OnUpdate in this same frame.
    c->started = true;
    JoinHookLists(c);
    Guard(c, "OnStart", [&] { c->OnStart(); });
  }
}

// A component joins the per-frame hook lists once it has started (the hooks skip it before), at
// its place in creation order: the order the hooks have always run in.
void World::JoinHookLists(Component* c) {
  // Late starters are slotted in by order: with 1, 2 and 5 in the list, a component numbered 3
  // goes between 2 and 5.
  auto before = [](const Component* a, const Component* b) { return a->order < b->order; };
  for (auto* list : {&updaters, &lateUpdaters, &physicsSteppers})
    list->insert(std::upper_bound(list->begin(), list->end(), c, before), c);
}

// Spends the accumulated game time in fixed steps. With a 0.02 s step, a 0.05 s frame runs two and
// carries 0.01 s over. At the default maximum of 1/3 s a frame runs at most ceil(16.67) = 17
// steps.
void World::RunPhysicsSteps() {
  double step = time.fixedDeltaTime;
  if (step <= 0) return;
  int maxSteps = std::max(1, static_cast<int>(std::ceil(time.maximumDeltaTime / step)));
  double frameDelta = time.deltaTime;
  time.inPhysicsStep = true;
  // Hooks inside a step read deltaTime as the step length; the frame's own value is restored after
  // the loop.
  time.deltaTime = step;
  // The small tolerance keeps rounding errors from putting off a step that is due.
  for (int i = 0; i < maxSteps && physicsAccumulator + 1e-9 >= step; ++i) {
    physicsAccumulator -= step;
    ++time.physicsStepCount;
    ForEachLive(physicsSteppers, Component::kEmptyPhysicsStep, [](Component* c) { c->OnPhysicsStep(); });
    RunPhaseHooks(FramePhase::PhysicsStep);
    routines.Resume(RoutinePhase::PhysicsStep, Stamp());
  }
  // Drops any backlog beyond one step, so a slow frame does not make the following ones slower
  // still.
  physicsAccumulator = std::min(physicsAccumulator, step);
  time.inPhysicsStep = false;
  time.deltaTime = frameDelta;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* raw = object.get();
  raw->sceneHandle = scenes.ActiveHandle();
  // The map owns the object but has no order of its own; objectOrder keeps creation order, which
  // the Find functions and RootObjects follow.
  objects.emplace(raw, std::move(object));
  objectOrder.push_back(raw);
  if (parent) raw->transform().SetParent(&parent->transform(), false);
  return raw;
}

void World::OnAttached(Component* component) {
  component->order = nextOrder++;
  components.push_back(component);
  if (dynamic_cast<Transform*>(component)) return;
  // Queued before Refresh, because OnCreate may attach further components, and these must start
  // after this one.
  RequestStart(component);
  Refresh(component);
}

// Brings a component's hooks in line with its state and can be called at any time: nothing happens
// if nothing changed. OnCreate needs only an active object and runs once; OnEnable also needs the
// component enabled. Each flag is set before its hook, so a hook that leads back here does not run
// twice.
void World::Refresh(Component* c) {
  if (!c->IsAlive() || c == c->owner->transformComponent) return;  // a Transform has no hooks
  if (buildDepth > 0) {
    if (std::find(pendingRefresh.begin(), pendingRefresh.end(), c) == pendingRefresh.end()) pendingRefresh.push_back(c);
    return;
  }
  bool active = c->owner->activeInHierarchy();
  if (active && !c->created) {
    c->created = true;
    Guard(c, "OnCreate", [&] { c->OnCreate(); });
    if (!c->IsAlive()) return;
  }
  // Worked out after OnCreate, which may have disabled the component or asked for its destruction;
  // in that case OnEnable is not sent.
  bool shouldBeEnabled = c->created && c->IsActiveAndEnabled() && !c->destroyRequested;
  if (shouldBeEnabled && !c->enableDelivered) {
    c->enableDelivered = true;
    Guard(c, "OnEnable", [&] { c->OnEnable(); });
  } else if (!shouldBeEnabled && c->enableDelivered) {
    c->enableDelivered = false;
    routines.StopAll(c);
    Guard(c, "OnDisable", [&] { c->OnDisable(); });
  }
}

void World::RefreshHierarchy(GameObject& object) {
  // Copy first: hooks may add components or children. The copies go on one reused stack per
  // kind (pooled objects are switched on and off in bulk, and allocating two lists per object
  // was most of the cost); an object with nothing but its Transform runs no hook at all.
  thread_local std::vector<Ref<Component>> componentStack;
  thread_local std::vector<Ref<GameObject>> childStack;
  if (object.components.size() > 1) {
    // Nested calls push above this base and shrink back to it, leaving the caller's entries alone.
    // The loop uses indices because a nested push can reallocate the vector.
    const std::size_t base = componentStack.size();
    for (auto& c : object.components) componentStack.emplace_back(c.get());
    for (std::size_t i = base; i < componentStack.size(); ++i)
      if (Component* c = componentStack[i].Get()) Refresh(c);
    componentStack.resize(base);
  }
  if (object.transform().Children().empty()) return;
  const std::size_t base = childStack.size();
  for (Transform* child : object.transform().Children()) {
    // A leaf with only its Transform has nothing to refresh; a component or child added to it
    // by a hook meanwhile is refreshed when it is added.
    GameObject& go = child->gameObject();
    if (go.components.size() > 1 || !child->Children().empty()) childStack.emplace_back(&go);
  }
  for (std::size_t i = base; i < childStack.size(); ++i)
    if (GameObject* child = childStack[i].Get()) RefreshHierarchy(*child);
  childStack.resize(base);
}

// Only the outermost scope delivers: going from depth 2 to 1 returns, from 1 to 0 runs the queue.
// The Refs let a component destroyed by an earlier hook of the batch be skipped.
void World::EndBuild() {
  assert(buildDepth > 0);
  if (--buildDepth > 0) return;
  while (!pendingRefresh.empty()) {
    std::vector<Component*> batch;
    batch.swap(pendingRefresh);
    std::vector<Ref<Component>> refs(batch.begin(), batch.end());
    for (auto& c : refs)
      if (c) Refresh(c.Get());
  }
}

// Only marks and queues; hooks run in FlushDestroys. The flag makes a second request for the same
// object do nothing.
void World::Destroy(Object* object) {
  if (!IsLive(object)) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroyRequested) return;
    go->destroyRequested = true;
    pendingDestroy.emplace_back(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Error("A Transform cannot be destroyed on its own ({}); destroy its object instead", Describe(c));
      return;
    }
    if (c->destroyRequested) return;
    c->destroyRequested = true;
    pendingComponentDestroy.emplace_back(c);
  } else {
    Log::Warning("Destroy called on an asset ({}); assets stay loaded", object->GetName());
  }
}

// Hooks run before this returns, but during a frame the memory stays until the frame's Compact,
// since loops further up the stack may still hold the pointer.
void World::DestroyImmediate(GameObject* object) {
  if (IsLive(object)) DestroyNow(object);
  if (!inFrame) Compact();
}

// Repeats until both queues are empty, as OnDisable and OnDestroy may request more. A component
// queued along with its object gets its hooks once: it has left the object by the time that is
// destroyed.
void World::FlushDestroys() {
  while (!pendingDestroy.empty() || !pendingComponentDestroy.empty()) {
    std::vector<Ref<Component>> comps;
    comps.swap(pendingComponentDestroy);
    for (auto& c : comps)
      if (c) DestroyComponentNow(c.Get());
    std::vector<Ref<GameObject>> objs;
    objs.swap(pendingDestroy);
    for (auto& go : objs)
      if (go) DestroyNow(go.Get());
  }
}

void World::DestroyComponentNow(Component* c) {
  if (c->enableDelivered) {
    c->enableDelivered = false;
    Guard(c, "OnDisable", [&] { c->OnDisable(); });
  }
  routines.StopAll(c);
  // OnDestroy pairs with OnCreate: a component whose object was never active gets neither.
  if (c->created) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
  c->MarkDestroyed();
  needsCompact = true;
  auto& list = c->owner->components;
  auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  if (it != list.end()) {
    graveyard.push_back(std::move(*it));  // freed by Compact, once no list points at it
    list.erase(it);
  }
}

// Parents go before children: for A with child B, A gets OnDisable and OnDestroy, then B gets
// both. All components of one object are disabled before the first OnDestroy, and none is marked
// dead until the children are done.
void World::DestroyNow(GameObject* object) {
  object->destroyRequested = true;
  // Children first is not required; every component of the tree gets OnDisable then OnDestroy.
  std::vector<Ref<GameObject>> children;
  for (Transform* child : object->transform().Children()) children.emplace_back(&child->gameObject());
  std::vector<Ref<Component>> list;
  for (auto& c : object->components) list.emplace_back(c.get());
  for (auto& c : list) {
    if (!c) continue;
    Component* comp = c.Get();
    if (comp->enableDelivered) {
      comp->enableDelivered = false;
      Guard(comp, "OnDisable", [&] { comp->OnDisable(); });
    }
    routines.StopAll(comp);
  }
  for (auto& c : list)
    if (c && c->created) Guard(c.Get(), "OnDestroy", [&] { c->OnDestroy(); });
  for (auto& child : children)
    if (child) DestroyNow(child.Get());
  if (Transform* parent = object->transform().parent()) parent->RemoveChild(&object->transform());
  for (Transform* child : object->transform().Children()) {  // re-parented meanwhile
    child->parentTransform = nullptr;
    child->gameObject().UpdateActiveInTree();
  }
  object->transform().children.clear();
  for (auto& c : object->components) c->MarkDestroyed();
  object->MarkDestroyed();
  needsCompact = true;
}

// Pointers leave every list before the memory goes, since the tests read IsAlive() from the
// objects themselves. Erasing an object from the map frees its components too.
void World::Compact() {
  if (!needsCompact) return;
  needsCompact = false;
  std::erase_if(components, [](Component* c) { return !c->IsAlive(); });
  for (auto* list : {&updaters, &lateUpdaters, &physicsSteppers})
    std::erase_if(*list, [](Component* c) { return !c->IsAlive(); });
  std::erase_if(pendingStart, [](Component* c) { return !c->IsAlive(); });
  std::erase_if(pendingRefresh, [](Component* c) { return !c->IsAlive(); });
  std::erase_if(objectOrder, [](GameObject* go) { return !go->IsAlive(); });
  graveyard.clear();
  for (auto it = objects.begin(); it != objects.end();) {
    if (!it->first->IsAlive())
      it = objects.erase(it);
    else
      ++it;
  }
}

void World::MarkSurvivesSceneLoads(GameObject* object) {
  if (!IsLive(object)) return;
  GameObject* root = &object->transform().root()->gameObject();
  if (root != object)
    Log::Warning("{} is not a root object: its root {} survives scene loads", object->GetName(), root->GetName());
  root->sceneHandle = kSurvivingSceneHandle;
}

// For "a/b/c" it looks for an active "a", then asks its transform for "b/c". If that path is
// missing or inactive, the search goes on with the next object named "a".
GameObject* World::Find(const std::string& name) const {
  auto slash = name.find('/');
  std::string head = name.substr(0, slash);
  for (GameObject* go : objectOrder) {
    if (!go->IsAlive() || !go->activeInHierarchy() || go->GetName() != head) continue;
    if (slash == std::string::npos) return go;
    if (Transform* t = go->transform().Find(name.substr(slash + 1)); t && t->gameObject().activeInHierarchy())
      return &t->gameObject();
  }
  return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag) const {
  for (GameObject* go : objectOrder)
    if (go->IsAlive() && go->activeInHierarchy() && go->CompareTag(tag)) return go;
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> found;
  for (GameObject* go : objectOrder)
    if (go->IsAlive() && go->activeInHierarchy() && go->CompareTag(tag)) found.push_back(go);
  return found;
}

std::vector<GameObject*> World::RootObjects() const {
  std::vector<GameObject*> roots;
  for (GameObject* go : objectOrder)
    if (go->IsAlive() && !go->transform().parent()) roots.push_back(go);
  return roots;
}

void World::Track(std::shared_ptr<AsyncOperation> operation) { operations.push_back(std::move(operation)); }

// An operation tracked during a step waits for the next frame. One that throws is kept and stepped
// again, unless it reports itself done.
void World::StepOperations() {
  std::vector<std::shared_ptr<AsyncOperation>> batch;
  batch.swap(operations);
  for (auto& op : batch) {
    bool finished = false;
    Guard(nullptr, "async operation", [&] { finished = op->Step(); });
    if (!finished && !op->IsDone()) operations.push_back(op);
  }
}

SubscriptionId World::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
  return phaseHooks[static_cast<int>(phase)].Add(std::move(hook));
}

void World::RemovePhaseHook(FramePhase phase, SubscriptionId id) { phaseHooks[static_cast<int>(phase)].Remove(id); }

void World::RunPhaseHooks(FramePhase phase) {
  auto it = phaseHooks.find(static_cast<int>(phase));
  if (it == phaseHooks.end()) return;
  Guard(nullptr, "frame hook", [&] { it->second.Raise(); });
}

// Walks a copy made of Refs, as a hook may add or destroy components. Disabled components are told
// too, provided they had OnCreate.
void World::SetFocus(bool hasFocus) {
  app.focused = hasFocus;
  std::vector<Ref<Component>> list(components.begin(), components.end());
  for (auto& c : list)
    if (c && c->created) Guard(c.Get(), "OnFocusChanged", [&] { c->OnFocusChanged(hasFocus); });
}

void World::SetPaused(bool paused) {
  app.paused = paused;
  std::vector<Ref<Component>> list(components.begin(), components.end());
  for (auto& c : list)
    if (c && c->created) Guard(c.Get(), "OnPauseChanged", [&] { c->OnPauseChanged(paused); });
}

void World::NotifyQuit() {
  if (app.quitNotified) return;
  // Set before the hooks, so an OnQuit that calls NotifyQuit again does not start a second round.
  app.quitNotified = true;
  app.quitRequested = true;
  std::vector<Ref<Component>> list(components.begin(), components.end());
  for (auto& c : list)
    if (c && c->created) Guard(c.Get(), "OnQuit", [&] { c->OnQuit(); });
}

void World::DestroyAll() {
  World* outer = current;
  current = this;
  // OnDestroy hooks may create new objects, so several passes run; the limit of 8 ends the loop
  // even if each pass creates more.
  for (int pass = 0; pass < 8 && !objects.empty(); ++pass) {
    for (GameObject* root : RootObjects()) DestroyNow(root);
    FlushDestroys();
    Compact();
  }
  current = outer;
}

}  // namespace Engine
