// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/errors.h"

namespace platform {

void checkIndex(std::int64_t index, std::int64_t count) {
  if (index < 0 || index >= count) {
    throw OutOfBoundsException("index " + std::to_string(index) + " outside 0.." +
                               std::to_string(count - 1));
  }
}

}  // namespace platform
