#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/errors.h"

// The game state's arrays. Indices are checked: one out of range raises
// platform::OutOfBoundsException, which the last-chance handler names.
namespace game {

// A one-dimensional table with entries 0..upperBound(); it may be empty.
template <typename T>
class Table {
 public:
  Table() = default;
  explicit Table(std::size_t count, const T& value = T()) : items_(count, value) {}

  T& operator()(std::int64_t index) { return items_[checked(index)]; }
  const T& operator()(std::int64_t index) const { return items_[checked(index)]; }

  std::int64_t size() const { return static_cast<std::int64_t>(items_.size()); }
  std::int64_t upperBound() const { return size() - 1; }

 private:
  std::size_t checked(std::int64_t index) const {
    platform::checkIndex(index, size());
    return static_cast<std::size_t>(index);
  }

  std::vector<T> items_;
};

// The brick arrays: indices 0..10 in both dimensions, of which the game uses
// rows and columns 0..9.
template <typename T>
class Grid {
 public:
  static constexpr std::int64_t kRows = 11;
  static constexpr std::int64_t kColumns = 11;

  Grid() { items_.fill(T()); }

  T& operator()(std::int64_t row, std::int64_t column) { return items_[checked(row, column)]; }
  const T& operator()(std::int64_t row, std::int64_t column) const {
    return items_[checked(row, column)];
  }

 private:
  static std::size_t checked(std::int64_t row, std::int64_t column) {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) {
      throw platform::OutOfBoundsException("cell (" + std::to_string(row) + ", " +
                                           std::to_string(column) + ") outside 0..10");
    }
    return static_cast<std::size_t>(row * kColumns + column);
  }

  std::array<T, kRows * kColumns> items_{};
};

}  // namespace game
