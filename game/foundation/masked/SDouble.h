#pragma once
// A double that is never held as its plain number: its 64-bit pattern is kept XOR-ed with a
// random mask drawn afresh on every store. Reads give back exactly the number stored (a mask
// added as a number would drift: 0.1 read back as 0.10000000000582077).
#include <cstdint>
#include <string>

namespace CoreScripts::BaseScripts {

class SDouble {
 public:
  SDouble() = default;      // holds 0
  SDouble(double number);   // NOLINT: converts like the number it holds
  operator double() const;  // NOLINT
  // The held number in general form ("2.5", "5", "1E+20").
  std::string ToString() const;

  std::uint64_t MaskedBits() const { return value; }
  std::uint64_t Mask() const { return offset; }

 private:
  std::uint64_t value = 0;
  std::uint64_t offset = 0;
};

}  // namespace CoreScripts::BaseScripts
