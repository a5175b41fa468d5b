#include "platform/sim/shown_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/text.h"
#include "platform/sim/sim_account.h"
#include "platform/sim/text_renderer.h"

namespace platform::sim {

namespace {

// A value in thousandths with `decimals` (2 or 3) digits after the point.
std::string fixed_text(long long milli, int decimals) {
  const bool negative = milli < 0;
  long long v = std::llabs(milli);
  if (decimals == 2) v = (v + 5) / 10;
  const long long unit = decimals == 2 ? 100 : 1000;
  std::string fraction = std::to_string(v % unit);
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  return (negative ? "-" : "") + std::to_string(v / unit) + "." + fraction;
}

// Commas between the thousands of the whole part of a figure ("-12345.6" -> "-12,345.6").
std::string group_thousands(const std::string& figure) {
  const std::size_t sign = !figure.empty() && figure[0] == '-' ? 1 : 0;
  const std::size_t end = std::min(figure.find('.'), figure.size());
  std::string out = figure.substr(0, sign);
  for (std::size_t at = sign; at < end; ++at) {
    if (at > sign && (end - at) % 3 == 0) out += ',';
    out += figure[at];
  }
  return out + figure.substr(end);
}

// A bold digit or capital is about 0.7 of the text height wide.
constexpr double kCharWidth = 0.7;
constexpr int kLargest = 14;
constexpr int kSmallest = 10;
// Only where the text would not fit at kSmallest, drawn in the narrow face: a glyph cut by the
// cell's edge is misread (the last "0" of "19640" cut on its right reads as "6").
constexpr int kSmallestSqueezed = 9;

}  // namespace

std::string money_text(double amount) { return fixed_text(to_milli(amount), 2); }

std::string price_text(double price) {
  const long long milli = to_milli(price);
  return fixed_text(milli, milli % 10 == 0 ? 2 : 3);
}

std::string grouped_money_text(double amount) { return group_thousands(money_text(amount)); }

std::string marked_text(const std::string& figure) {
  return " " + group_thousands(figure) + "%\uBE90 ";
}

TextRun run_in(const Rect& cell, std::string text) {
  const double chars = static_cast<double>(std::max<std::size_t>(base::text_length(text), 1));
  const int fits = static_cast<int>(std::floor((cell.width() - 2) / (kCharWidth * chars)));
  TextRun run{cell.x1 + 1, 0, std::move(text),
              std::clamp(std::min(fits, cell.height() - 2), kSmallest, kLargest)};
  const TextRenderer& renderer = TextRenderer::shared();
  const auto wider_than = [&](int room) { return renderer.text_width(run) > room; };
  while (run.pixel_height > kSmallest && wider_than(cell.width() - 2)) --run.pixel_height;
  run.narrow = wider_than(cell.width() - 2);
  // A narrow glyph's advance ends in blank, so a narrow run may fill the cell: squeezed to 9
  // pixels to keep a pixel either side, five figures in the US total cell misread ("38010" as
  // "32010").
  while (run.narrow && run.pixel_height > kSmallestSqueezed && wider_than(cell.width())) {
    --run.pixel_height;
  }
  run.y = cell.y1 + std::max(0, (cell.height() - run.pixel_height) / 2);
  return run;
}

}  // namespace platform::sim
