#pragma once
// The growing pause between attempts at a request that keeps failing: the first retry waits
// `first` seconds, each later one twice as long as the one before, never more than `longest`.
namespace Game::Scripts::Tools {

class RetryPause {
 public:
  RetryPause(double first = 1.0, double longest = 300.0) : first(first), longest(longest), next(first) {}

  // The pause before the next attempt; the one after it will be twice as long (up to the cap).
  double Next() {
    double pause = next;
    next = next * 2 < longest ? next * 2 : longest;
    return pause;
  }
  // After a success the next failure waits the first pause again.
  void Reset() { next = first; }

 private:
  double first;
  double longest;
  double next;
};

}  // namespace Game::Scripts::Tools
