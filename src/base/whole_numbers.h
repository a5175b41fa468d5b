#pragma once

#include <optional>
#include <string_view>

namespace base {

// The product of two whole numbers; nothing when it leaves the range of a whole number, so a
// product of read numbers is refused like a read number out of range instead of wrapping.
std::optional<long long> checked_product(long long a, long long b);

// No screen is this many pixels wide or high. A position, size or row height read from a table
// lies within this distance of 0, so sums and products of a few of them never overflow and no
// capture of a huge area is ever asked for.
constexpr long long kMaxPixels = 100000;

// Whether a whole number lies within kMaxPixels of 0.
bool is_pixel_number(long long value);

// A whole number (as read_int reads it) within kMaxPixels of 0; nothing otherwise.
std::optional<int> read_pixel_number(std::string_view text);

}  // namespace base
