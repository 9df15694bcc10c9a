/*
 * Packs membership flags for the indexes 0 to size - 1 into 64-bit words, so union, subset test
 * and counting go a word at a time. Sets that are combined need the same size, because the loops
 * run over this set's word count.
 */
#pragma once
// A fixed-size set of small integers (resource cells by index), one bit each.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tools::Levels {

class Bits {
 public:
  Bits() = default;
  // Rounds up to whole words: size 65 gives 128 / 64 = 2, and size 0 gives none.
  explicit Bits(int size) : size(size), words(static_cast<std::size_t>((size + 63) / 64), 0) {}

  int Size() const { return size; }
  void Set(int i) { words[Word(i)] |= Mask(i); }
  bool Test(int i) const { return (words[Word(i)] & Mask(i)) != 0; }
  Bits& operator|=(const Bits& other) {
    for (std::size_t w = 0; w < words.size(); ++w) words[w] |= other.words[w];
    return *this;
  }
  int Count() const {
    int n = 0;
    for (std::uint64_t w : words) n += std::popcount(w);
    return n;
  }
  bool All() const { return Count() == size; }
  bool Contains(const Bits& other) const {
    for (std::size_t w = 0; w < words.size(); ++w)
      if ((other.words[w] & ~words[w]) != 0) return false;
    return true;
  }
  const std::vector<std::uint64_t>& Words() const { return words; }
  bool operator==(const Bits&) const = default;

 private:
  static std::size_t Word(int i) { return static_cast<std::size_t>(i) / 64; }
  // Index 70 is bit 6 of word 1.
  static std::uint64_t Mask(int i) { return std::uint64_t{1} << (static_cast<unsigned>(i) % 64); }
  int size = 0;
  std::vector<std::uint64_t> words;
};

}  // namespace Tools::Levels
