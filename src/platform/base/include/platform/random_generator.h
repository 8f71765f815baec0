// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <random>

namespace platform {

// Draws integers in a closed range. Seeded unpredictably unless a seed is given.
class RandomGenerator {
 public:
  RandomGenerator();
  explicit RandomGenerator(std::uint64_t seed);

  // A number from lo to hi, both included; lo when hi < lo.
  std::int64_t inRange(std::int64_t lo, std::int64_t hi);

 private:
  std::mt19937_64 engine_;
};

}  // namespace platform
