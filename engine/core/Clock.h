#pragma once
// Clocks the world reads its time from: the steady clock in the game, a hand-driven one in tests.
#include <chrono>

namespace Engine {

class IClock {
 public:
  virtual ~IClock() = default;
  virtual double Now() const = 0;  // seconds since an arbitrary start
};

class SteadyClock final : public IClock {
 public:
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

 private:
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

class ManualClock final : public IClock {
 public:
  double Now() const override { return now; }
  void Advance(double seconds) { now += seconds; }
  void Set(double seconds) { now = seconds; }

 private:
  double now = 0;
};

}  // namespace Engine
