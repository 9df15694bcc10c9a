/*
 * Plays a timeline by turning each move of its clock into GoTo calls on the children. Building
 * calls add children, callbacks and gaps while stretching duration; Startup then fixes the order
 * of callbacks and gathers the moments to stop at. Render splits a move into loops, and
 * WalkForwards splits a forward loop into stops, placing children and firing callbacks at each.
 * The walking functions compare the root's generation with its value on entry and return once it
 * differs, since a callback may have killed, completed or rewound the whole tree.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {
namespace {
// A frame that covers more loops than this of a very short sequence skips the ones in between.
constexpr std::int64_t kMaxLoopsPerStep = 64;
}  // namespace

SequenceCore::SequenceCore() { ease = Ease::Linear; }

SequenceCore::~SequenceCore() {
  // A handle may still reach a child: it must read as killed, not as a free top-level tween.
  for (Child& child : children) {
    // With parent cleared, Root() stops at the child itself, so its own killed flag decides
    // IsKilled; a pointer left here would dangle.
    child.tween->parent = nullptr;
    child.tween->killed = true;
  }
}

bool SequenceCore::CanChange(const char* what) const {
  if (!IsStarted() && !IsKilled()) return true;
  Log::Warning("Cannot {} a sequence that has {}", what, IsKilled() ? "been killed" : "started");
  return false;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& child) {
  if (!CanChange("add a tween to")) return false;
  const char* refusal = nullptr;
  if (!child || child->IsKilled())
    refusal = "it is not active";
  else if (child->parent)
    refusal = "it is already in a sequence";
  else if (child->IsStarted() || child->Elapsed() > 0)
    refusal = "it has already started";
  // Climbs from this sequence to its root. Accepting an ancestor, or the sequence itself, would
  // close a ring of parent pointers, and Root() would never return.
  for (const TweenCore* p = this; p && !refusal; p = p->parent)
    if (p == child.get()) refusal = "the sequence is inside it";
  if (refusal) {
    Log::Warning("A tween cannot be added to a sequence: {}", refusal);
    return false;
  }
  if (child->IsInfinite()) {
    Log::Warning("A tween without end plays its loop once inside a sequence");
    child->loops = 1;
  }
  at = std::max(0.0, at);
  child->parent = this;
  // The span covers delay and loops: a child with delay 0.1, duration 0.2 and 2 loops inserted at
  // 0.5 ends at 1.0. It is computed once, so the child's timing must not change afterwards.
  double end = at + child->TotalDuration();
  children.push_back({child, at, end});
  duration = std::max(duration, end);
  lastInsertTime = at;
  return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  if (!CanChange("add a callback to")) return false;
  at = std::max(0.0, at);
  callbacks.push_back({at, std::move(callback)});
  duration = std::max(duration, at);
  lastInsertTime = at;
  return true;
}

bool SequenceCore::AppendInterval(double seconds) {
  if (!CanChange("add an interval to")) return false;
  // Taken before duration grows: after 1 s of content and a 0.5 s interval, Join places at 1.0 and
  // Append at 1.5.
  lastInsertTime = duration;
  duration += std::max(0.0, seconds);
  return true;
}

void SequenceCore::Startup() {
  // Stable, so callbacks with equal times keep the order in which they were added.
  std::stable_sort(callbacks.begin(), callbacks.end(),
                   [](const Callback& a, const Callback& b) { return a.time < b.time; });
  for (const Child& child : children) {
    moments.push_back(child.start);
    moments.push_back(child.end);
  }
  for (const Callback& c : callbacks) moments.push_back(c.time);
  std::sort(moments.begin(), moments.end());
  moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
}

void SequenceCore::Render(double from, double to) {
  std::uint64_t generationAtStart = Generation();
  std::int64_t fromLoop, toLoop;
  double fromLocal, toLocal;
  Place(from, fromLoop, fromLocal);
  Place(to, toLoop, toLocal);
  auto backwards = [this](std::int64_t loop) { return loopType == LoopType::Yoyo && loop % 2 == 1; };
  // No callback of this sequence fires on this path, and nextCallback stays where it is.
  if (to < from) {  // a parent sequence plays backwards: values only
    PlaceChildren(backwards(toLoop) ? duration - toLocal : toLocal, false);
    return;
  }
  // Going from loop 10 to loop 100 is 90 loops, over the limit of 64, so only loops 99 and 100 are
  // walked. The rewind gives loop 99 a clean start.
  if (toLoop - fromLoop > kMaxLoopsPerStep) {
    fromLoop = toLoop - 1;
    fromLocal = 0;
    RewindChildren();
    nextCallback = 0;
  }
  for (std::int64_t loop = fromLoop; loop <= toLoop; ++loop) {
    double a = loop == fromLoop ? fromLocal : 0;
    double b = loop == toLoop ? toLocal : duration;
    if (backwards(loop)) {
      // A mirrored loop needs just its final position: with duration 2 and b = 0.5 the children
      // are placed at 1.5. Callbacks of the sequence do not fire in it.
      PlaceChildren(duration - b, false);
    } else {
      // The first loop of the range carries on from the previous step; later ones must begin with
      // children at their start and callbacks due again.
      if (loop != fromLoop) {
        RewindChildren();
        nextCallback = 0;
      }
      WalkForwards(a, b);
    }
    if (Generation() != generationAtStart) return;
  }
}

void SequenceCore::WalkForwards(double from, double to) {
  std::uint64_t generationAtStart = Generation();
  auto stepTo = [&](double at) {
    // Children before callbacks: tweens ending here finish first, while one that begins here is
    // left untouched by PlaceChildren until a later stop, after the callbacks.
    PlaceChildren(at, true);
    if (Generation() == generationAtStart) FireCallbacksUpTo(at);
    return Generation() == generationAtStart;
  };
  if (!stepTo(from)) return;
  // Visits the moments strictly between the two ends, which get their own stops. With moments 0,
  // 0.3 and 0.5, a move from 0.2 to 0.6 stops at 0.2, 0.3, 0.5 and 0.6.
  for (auto it = std::upper_bound(moments.begin(), moments.end(), from); it != moments.end() && *it < to; ++it)
    if (!stepTo(*it)) return;
  stepTo(to);
}

void SequenceCore::PlaceChildren(double at, bool forwards) {
  std::uint64_t generationAtStart = Generation();
  auto place = [&](Child& child) {
    TweenCore& tween = *child.tween;
    double length = child.end - child.start;
    double local = std::clamp(at - child.start, 0.0, length);
    if (local >= length - kTimeEpsilon) local = length;
    // An instant child has local 0 and elapsed 0, so comparing times alone would skip it forever.
    // This makes it run once its start is reached, and not before.
    bool dueToEnd = at >= child.start - kTimeEpsilon && local >= length && !tween.IsComplete();
    if (local == tween.Elapsed() && !dueToEnd) return true;  // untouched: leave its values alone
    tween.GoTo(local);
    return Generation() == generationAtStart;
  };
  if (forwards) {
    for (Child& child : children)
      if (!place(child)) return;
  } else {
    // Reverse order, so where two children drive one property the one added first writes last.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (!place(*it)) return;
  }
}

void SequenceCore::FireCallbacksUpTo(double at) {
  std::uint64_t generationAtStart = Generation();
  while (nextCallback < callbacks.size() && callbacks[nextCallback].time <= at + kTimeEpsilon) {
    const Callback& callback = callbacks[nextCallback++];  // counted first: it may complete the sequence
    Fire(callback.callback, "sequence callback");
    if (Generation() != generationAtStart) return;
  }
}

void SequenceCore::RewindChildren() {
  // Last first, so the earliest tween of a property leaves its start value showing.
  for (auto it = children.rbegin(); it != children.rend(); ++it) it->tween->ResetToStart();
}

void SequenceCore::ResetToStart() {
  RewindChildren();
  // The started flag is kept, so replaying does not run Startup again and moments is not filled
  // twice.
  nextCallback = 0;
  TweenCore::ResetToStart();
}

}  // namespace Engine
