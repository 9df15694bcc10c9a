#pragma once
// A duration split into whole hours (not limited to 24), minutes and seconds.
#include <cmath>
#include <cstdint>

namespace TimeManagement::Core {

struct TimeLeft {
  std::int32_t Hours = 0;
  std::int32_t Minutes = 0;
  std::int32_t Seconds = 0;

  TimeLeft() = default;
  // Negative and not-a-number durations read as zero; longer ones than 32 bits of seconds hold
  // are capped there rather than wrapping.
  explicit TimeLeft(double time);
};

}  // namespace TimeManagement::Core
