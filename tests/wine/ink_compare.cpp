#include "ink_compare.h"

#include <algorithm>
#include <cstdlib>

namespace wine_check {

namespace {

constexpr std::uint8_t kPaper = 255;

// A pixel of the picture, paper outside it.
std::uint8_t pixel(const Grey& picture, int x, int y) {
  const bool inside = x >= 0 && y >= 0 && x < picture.width && y < picture.height;
  return inside ? picture.at(x, y) : kPaper;
}

bool is_ink(std::uint8_t level) { return level < 128; }

// The difference with `reference` moved by (dx, dy), over the area both cover together: ink
// moved out of the frame counts as differing, so no shift hides a glyph.
double shifted_difference(const Grey& seen, const Grey& reference, int dx, int dy) {
  int ink = 0;
  int differing = 0;
  for (int y = std::min(0, dy); y < seen.height + std::max(0, dy); ++y) {
    for (int x = std::min(0, dx); x < seen.width + std::max(0, dx); ++x) {
      const std::uint8_t a = pixel(seen, x, y);
      const std::uint8_t b = pixel(reference, x - dx, y - dy);
      if (!is_ink(a) && !is_ink(b)) continue;
      ++ink;
      if (std::abs(int(a) - int(b)) > 64) ++differing;
    }
  }
  return ink == 0 ? 1.0 : double(differing) / ink;
}

}  // namespace

double ink_difference(const Grey& seen, const Grey& reference) {
  if (seen.width != reference.width || seen.height != reference.height) return 1.0;
  double best = 1.0;
  for (int dy = -kMaxShift; dy <= kMaxShift; ++dy) {
    for (int dx = -kMaxShift; dx <= kMaxShift; ++dx) {
      best = std::min(best, shifted_difference(seen, reference, dx, dy));
    }
  }
  return best;
}

}  // namespace wine_check
