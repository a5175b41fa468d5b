/*
 * Prepares the capture of a small cell for the OCR engine by setting glyphs apart, adding a border
 * and scaling up. framed chains the three steps, each working on the result of the one before.
 * Each step hands its input back unchanged when the picture is empty or its number asks for
 * nothing, so any of them can drop out of the chain. spread and with_margin both take their fill
 * colour from background.
 */
#include "capture/capture_margin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace capture {

namespace {

using Colour = std::array<std::uint8_t, 3>;

Colour colour_at(const platform::Image& image, int x, int y) {
  const std::uint8_t* p = image.pixel(x, y);
  return {p[0], p[1], p[2]};
}

// Needs at least one row and one column, which both callers check first: an empty picture would
// leave no colour to pick. Corners are counted more than once. On a tie the smallest colour in map
// order wins, because max_element keeps the first maximum.
Colour background(const platform::Image& image) {
  std::map<Colour, int> seen;
  for (int x = 0; x < image.width; ++x) {
    ++seen[colour_at(image, x, 0)];
    ++seen[colour_at(image, x, image.height - 1)];
  }
  for (int y = 0; y < image.height; ++y) {
    ++seen[colour_at(image, 0, y)];
    ++seen[colour_at(image, image.width - 1, y)];
  }
  return std::max_element(seen.begin(), seen.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

}  // namespace

platform::Image with_margin(const platform::Image& image, int margin) {
  if (image.width <= 0 || image.height <= 0 || margin <= 0) return image;
  platform::Image framed(image.width + 2 * margin, image.height + 2 * margin);
  const Colour fill = background(image);
  for (int y = 0; y < framed.height; ++y) {
    for (int x = 0; x < framed.width; ++x) std::copy(fill.begin(), fill.end(), framed.pixel(x, y));
  }
  for (int y = 0; y < image.height; ++y) {
    // Copies a whole row at once, which relies on the pixels of a row lying side by side at 3
    // bytes each.
    std::copy(image.pixel(0, y), image.pixel(0, y) + 3 * image.width,
              framed.pixel(margin, y + margin));
  }
  return framed;
}

platform::Image enlarged(const platform::Image& image, int factor) {
  if (image.width <= 0 || image.height <= 0 || factor <= 1) return image;
  platform::Image out(image.width * factor, image.height * factor);
  // Maps an output position to a source index and the share of the next pixel, measured between
  // pixel centres. With factor 2, position 1 gives 0.25, so index 0 and share 0.25; position 0
  // gives -0.25, which is clamped to 0.
  const auto source = [&](int at, int size) {
    const double s = (at + 0.5) / factor - 0.5;
    const double clamped = std::clamp(s, 0.0, static_cast<double>(size - 1));
    const int low = static_cast<int>(clamped);
    return std::pair{low, clamped - low};
  };
  for (int y = 0; y < out.height; ++y) {
    const auto [y0, fy] = source(y, image.height);
    // On the last row y0 + 1 would lie outside the picture, so the row stands in for its own
    // neighbour.
    const int y1 = std::min(y0 + 1, image.height - 1);
    for (int x = 0; x < out.width; ++x) {
      const auto [x0, fx] = source(x, image.width);
      const int x1 = std::min(x0 + 1, image.width - 1);
      for (int c = 0; c < 3; ++c) {
        const double top = image.pixel(x0, y0)[c] * (1 - fx) + image.pixel(x1, y0)[c] * fx;
        const double bottom = image.pixel(x0, y1)[c] * (1 - fx) + image.pixel(x1, y1)[c] * fx;
        out.pixel(x, y)[c] = static_cast<std::uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
      }
    }
  }
  return out;
}

platform::Image spread(const platform::Image& image, int gap) {
  if (image.width <= 0 || image.height <= 0 || gap <= 0) return image;
  const Colour fill = background(image);
  // Anti-aliased edges leave a faint shade beside a glyph: a column that near the background is
  // blank.
  constexpr int kNear = 40;
  const auto blank = [&](int x) {
    for (int y = 0; y < image.height; ++y) {
      const std::uint8_t* p = image.pixel(x, y);
      for (int c = 0; c < 3; ++c) {
        // A difference of exactly 40 still counts as background: against a fill of 255, 215 is
        // blank and 214 is ink.
        if (std::abs(int{p[c]} - int{fill[static_cast<std::size_t>(c)]}) > kNear) return false;
      }
    }
    return true;
  };
  std::vector<int> columns;  // the source column of each, -1 for one of the gap
  bool after_blank = false, inked = false;
  for (int x = 0; x < image.width; ++x) {
    const bool is_blank = blank(x);
    // Only ink after a blank column with earlier ink gets a gap, so the blank lead-in keeps its
    // width. Blank, ink, blank, ink with a gap of 2 gives 0, 1, 2, -1, -1, 3.
    if (!is_blank && after_blank && inked) columns.insert(columns.end(), gap, -1);
    if (!is_blank) inked = true;
    after_blank = is_blank;
    columns.push_back(x);
  }
  platform::Image out(static_cast<int>(columns.size()), image.height);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      const int from = columns[static_cast<std::size_t>(x)];
      const std::uint8_t* p = from < 0 ? fill.data() : image.pixel(from, y);
      std::copy(p, p + 3, out.pixel(x, y));
    }
  }
  return out;
}

platform::Image framed(const platform::Image& image, const Framing& framing) {
  if (framing.margin <= 0) return image;
  // Scaling comes last, so gap and margin are counted in captured pixels and grow with the glyphs.
  return enlarged(with_margin(spread(image, framing.gap), framing.margin), framing.factor);
}

}  // namespace capture
