#pragma once
#include <cstddef>
#include <cstring>
#include <limits>

// One number of the engine: the 80-bit extended format (64-bit significand).
using ValueCell = long double;

static_assert(std::numeric_limits<ValueCell>::digits == 64,
              "ValueCell must be the x87 extended format with a 64-bit significand");
static_assert(std::numeric_limits<ValueCell>::max_exponent == 16384,
              "ValueCell must have the 15-bit exponent of the extended format");

// The bytes of a value; the rest of its storage is padding.
inline constexpr std::size_t kValueBytes = 10;

// Copies a value that is already in memory as bytes: two integer moves, where
// an assignment loads and stores the 80-bit value, which the processor runs as
// slow microcoded sequences. Every bit is kept.
inline void CopyValue(ValueCell& to, const ValueCell& from) {
    std::memmove(&to, &from, kValueBytes);
}
