#pragma once
// SequenceCore: a timeline of child tweens and callbacks placed at fixed times.
//
// At one moment of the timeline, tweens that end there (and instant ones) come first, then the
// callbacks placed there in the order they were added, then tweens that begin there — so a
// callback appended after tweens runs once they have all finished, and a callback at 0 runs before
// the tweens that start at 0 read their start values. Children are stepped in time order even when
// one frame covers several of them. A sequence's layout is fixed once it has started.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore();
  ~SequenceCore() override;

  // False (with a warning) when the sequence has started or the tween cannot be nested.
  bool Insert(double at, const std::shared_ptr<TweenCore>& child);
  bool InsertCallback(double at, std::function<void()> callback);
  bool AppendInterval(double seconds);
  double End() const { return duration; }
  // Where Join puts a tween: the time of the last thing appended or inserted.
  double LastInsertTime() const { return lastInsertTime; }

 protected:
  void Startup() override;
  void Render(double from, double to) override;
  void ResetToStart() override;

 private:
  struct Child {
    std::shared_ptr<TweenCore> tween;
    double start;
    double end;
  };
  struct Callback {
    double time;
    std::function<void()> callback;
  };
  bool CanChange(const char* what) const;
  void WalkForwards(double from, double to);
  void PlaceChildren(double at, bool forwards);
  void FireCallbacksUpTo(double at);
  void RewindChildren();

  std::vector<Child> children;
  std::vector<Callback> callbacks;  // sorted by time when the sequence starts
  std::vector<double> moments;      // every child start and end and callback time, sorted
  std::size_t nextCallback = 0;
  double lastInsertTime = 0;
};

}  // namespace Engine
