// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/random_generator.h"

namespace platform {

// Four draws from the device go through a seed sequence, which spreads them over the whole engine
// state instead of one word.
RandomGenerator::RandomGenerator() {
  std::random_device device;
  std::seed_seq seeds{device(), device(), device(), device()};
  engine_.seed(seeds);
}

RandomGenerator::RandomGenerator(std::uint64_t seed) : engine_(seed) {}

std::int64_t RandomGenerator::inRange(std::int64_t lo, std::int64_t hi) {
  // Both ends are included, so inRange(1, 6) gives 1 to 6; an empty or reversed range returns `lo`
  // without drawing.
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<std::int64_t>(lo, hi)(engine_);
}

}  // namespace platform
