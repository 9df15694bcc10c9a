#pragma once
// Array helpers. Two-dimensional arrays are any grid with GetLength(0) (the first index),
// GetLength(1) (the second) and grid(i, j), such as the level grid.
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Utilities::Extensions {

class ArrayExtension {
 public:
  // x followed by y; an absent x or y is an argument error naming it.
  template <class T>
  static std::vector<T> Concat(const std::vector<T>* x, const std::vector<T>* y) {
    if (!x) throw std::invalid_argument("x");
    if (!y) throw std::invalid_argument("y");
    std::vector<T> joined(*x);
    joined.insert(joined.end(), y->begin(), y->end());
    return joined;
  }
  template <class T>
  static std::vector<T> Concat(const std::vector<T>& x, const std::vector<T>& y) {
    return Concat(&x, &y);
  }

  // The first index whose element's equality with item is expectedOperandValue, or −1.
  template <class T>
  static int GetIndexOf(const std::vector<T>& inputArray, const T& item, bool expectedOperandValue = true) {
    return Search(inputArray, item, 0, expectedOperandValue);
  }
  template <class T>
  static int GetIndexOf(const std::vector<T>& inputArray, const T& item, int startIndex,
                        bool expectedOperandValue = true) {
    if (startIndex < 0 || startIndex >= static_cast<int>(inputArray.size()))
      throw std::out_of_range("Start index Out of Range");
    return Search(inputArray, item, startIndex, expectedOperandValue);
  }

  // The elements [i, row] for every first index i.
  template <class Grid>
  static auto GetRow(const Grid& input2DArray, int row) {
    if (row < 0 || row >= input2DArray.GetLength(1)) throw std::out_of_range("Row Index Out of Range");
    std::vector<std::decay_t<decltype(input2DArray(0, 0))>> cells;
    for (int i = 0; i < input2DArray.GetLength(0); ++i) cells.push_back(input2DArray(i, row));
    return cells;
  }
  // The elements [column, i] for every second index i.
  template <class Grid>
  static auto GetColumn(const Grid& input2DArray, int column) {
    if (column < 0 || column >= input2DArray.GetLength(0)) throw std::out_of_range("Row Index Out of Range");
    std::vector<std::decay_t<decltype(input2DArray(0, 0))>> cells;
    for (int i = 0; i < input2DArray.GetLength(1); ++i) cells.push_back(input2DArray(column, i));
    return cells;
  }

 private:
  template <class T>
  static int Search(const std::vector<T>& array, const T& item, int from, bool expected) {
    for (int i = from; i < static_cast<int>(array.size()); ++i)
      if ((array[static_cast<std::size_t>(i)] == item) == expected) return i;
    return -1;
  }
};

}  // namespace Utilities::Extensions
