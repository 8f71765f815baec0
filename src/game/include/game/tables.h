// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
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

// A table whose entries are fetched one at a time, each at its first use,
// from a function of the index; what was fetched (also nothing) stays for
// the run. A table made with a count alone holds default entries.
template <typename T>
class LazyTable {
 public:
  LazyTable() = default;
  explicit LazyTable(std::size_t count) : items_(count), fetched_(count, true) {}
  LazyTable(std::size_t count, std::function<T(std::size_t)> fetch)
      : items_(count), fetched_(count, false), fetch_(std::move(fetch)) {}

  T& operator()(std::int64_t index) { return items_[fetchedIndex(index)]; }
  const T& operator()(std::int64_t index) const { return items_[fetchedIndex(index)]; }

  std::int64_t size() const { return static_cast<std::int64_t>(items_.size()); }
  std::int64_t upperBound() const { return size() - 1; }
  // Fetches every entry not fetched yet.
  void fetchAll() {
    for (std::int64_t i = 0; i < size(); ++i) fetchedIndex(i);
  }
  // Whether the entry has been fetched; checks the index.
  bool fetched(std::int64_t index) const {
    platform::checkIndex(index, size());
    return fetched_[static_cast<std::size_t>(index)];
  }

 private:
  std::size_t fetchedIndex(std::int64_t index) const {
    platform::checkIndex(index, size());
    const auto i = static_cast<std::size_t>(index);
    if (!fetched_[i]) {
      fetched_[i] = true;
      items_[i] = fetch_(i);
    }
    return i;
  }

  mutable std::vector<T> items_;
  mutable std::vector<bool> fetched_;
  std::function<T(std::size_t)> fetch_;
};

// A table whose entry i is taken from accessors[i] at its first use. The
// accessors must outlive the table.
template <typename T, std::size_t N>
LazyTable<T> lazyTableFrom(const std::array<T (*)(), N>& accessors) {
  return LazyTable<T>(N, [&accessors](std::size_t i) { return accessors[i](); });
}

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
