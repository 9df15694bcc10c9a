#pragma once
// A two-dimensional array indexed [column, row], the shape every level grid takes.
#include <cassert>
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace GameLogic::LevelLogic {

template <class T>
class Grid2D {
 public:
  Grid2D() = default;
  Grid2D(int columns, int rows, const T& fill = T{})
      : columns(columns), rows(rows), cells(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), fill) {
    assert(columns >= 0 && rows >= 0);
  }

  // GetLength(0) is the column count, GetLength(1) the row count.
  int GetLength(int dimension) const { return dimension == 0 ? columns : rows; }
  int Columns() const { return columns; }
  int Rows() const { return rows; }
  Engine::Vector2Int Dimensions() const { return {columns, rows}; }
  bool Empty() const { return cells.empty(); }
  bool Contains(Engine::Vector2Int p) const { return p.x >= 0 && p.y >= 0 && p.x < columns && p.y < rows; }

  T& operator()(int column, int row) { return cells[Index(column, row)]; }
  const T& operator()(int column, int row) const { return cells[Index(column, row)]; }
  T& operator[](Engine::Vector2Int p) { return (*this)(p.x, p.y); }
  const T& operator[](Engine::Vector2Int p) const { return (*this)(p.x, p.y); }

  bool operator==(const Grid2D&) const = default;

 private:
  std::size_t Index(int column, int row) const {
    assert(column >= 0 && row >= 0 && column < columns && row < rows);
    return static_cast<std::size_t>(column) * static_cast<std::size_t>(rows) + static_cast<std::size_t>(row);
  }
  int columns = 0;
  int rows = 0;
  std::vector<T> cells;  // column by column, the order levels are built in
};

}  // namespace GameLogic::LevelLogic
