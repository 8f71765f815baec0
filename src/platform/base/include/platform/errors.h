// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// The errors the game raises and names. Each is a distinct class so that the
// last-chance handler can tell them apart by type.
namespace platform {

class RuntimeException : public std::runtime_error {
 public:
  explicit RuntimeException(const std::string& what = "runtime error") : std::runtime_error(what) {}
};

#define PELLORIA_DECLARE_ERROR(Name)                                           \
  class Name : public RuntimeException {                                       \
   public:                                                                     \
    explicit Name(const std::string& what = #Name) : RuntimeException(what) {} \
  };

PELLORIA_DECLARE_ERROR(NilObjectException)
PELLORIA_DECLARE_ERROR(OutOfBoundsException)
PELLORIA_DECLARE_ERROR(IllegalCastException)
PELLORIA_DECLARE_ERROR(IOException)
PELLORIA_DECLARE_ERROR(OutOfMemoryException)
PELLORIA_DECLARE_ERROR(StackOverflowException)
PELLORIA_DECLARE_ERROR(TypeMismatchException)
PELLORIA_DECLARE_ERROR(UnsupportedFormatException)
PELLORIA_DECLARE_ERROR(KeyNotFoundException)
PELLORIA_DECLARE_ERROR(InvalidParentException)

#undef PELLORIA_DECLARE_ERROR

// Throws OutOfBoundsException unless 0 <= index < count.
void checkIndex(std::int64_t index, std::int64_t count);

}  // namespace platform
