#pragma once
#include <limits>

// One number of the engine: the 80-bit extended format (64-bit significand).
using ValueCell = long double;

static_assert(std::numeric_limits<ValueCell>::digits == 64,
              "ValueCell must be the x87 extended format with a 64-bit significand");
static_assert(std::numeric_limits<ValueCell>::max_exponent == 16384,
              "ValueCell must have the 15-bit exponent of the extended format");
