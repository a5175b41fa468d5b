// The measure the Windows program's check compares a widget's pixels with its picture by, on
// the picture of the 查仓位 button: a text a pixel or two elsewhere (another font's metrics) is
// the same button; boxes for its glyphs, another text, a glyph left out or no text are not.
#include "ink_compare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using wine_check::Grey;
using wine_check::ink_difference;
using wine_check::kAlike;

constexpr std::uint8_t kPaper = 255;

const std::filesystem::path kReference =
    std::filesystem::path(ZOLVANE_SOURCE_DIR) / "tests/wine/reference/fristquery.bmp";

Grey reference() {
  const auto picture = wine_check::load_bmp(kReference);
  if (!picture) throw std::runtime_error("cannot read " + kReference.string());
  return *picture;
}

std::uint8_t& pixel(Grey& p, int x, int y) {
  return p.pixels[std::size_t(y) * std::size_t(p.width) + x];
}

Grey paper_like(const Grey& p) { return {p.width, p.height, std::vector(p.pixels.size(), kPaper)}; }

// Its columns left of `width`.
Grey cropped(const Grey& p, int width) {
  Grey out{width, p.height, {}};
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < width; ++x) out.pixels.push_back(p.at(x, y));
  }
  return out;
}

Grey shifted(const Grey& p, int dx, int dy) {
  Grey out = paper_like(p);
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      const int from_x = x - dx;
      const int from_y = y - dy;
      if (from_x >= 0 && from_y >= 0 && from_x < p.width && from_y < p.height) {
        pixel(out, x, y) = p.at(from_x, from_y);
      }
    }
  }
  return out;
}

struct Span {
  int from = 0;  // first column or row
  int to = 0;    // past the last
};

// The columns of each of the text's `count` glyphs: the text's ink cut into equal widths, as
// the glyphs of a Chinese text are.
std::vector<Span> glyph_columns(const Grey& p, int count) {
  int first = p.width;
  int last = -1;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      if (p.at(x, y) < 128) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  const double width = double(last + 1 - first) / count;
  std::vector<Span> glyphs;
  for (int i = 0; i < count; ++i) {
    glyphs.push_back(
        {first + int(std::lround(i * width)), first + int(std::lround((i + 1) * width))});
  }
  return glyphs;
}

// The rows the ink of the columns takes.
Span ink_rows(const Grey& p, Span columns) {
  Span rows{p.height, 0};
  for (int y = 0; y < p.height; ++y) {
    for (int x = columns.from; x < columns.to; ++x) {
      if (p.at(x, y) < 128) rows = {std::min(rows.from, y), std::max(rows.to, y + 1)};
    }
  }
  return rows;
}

constexpr int kGlyphs = 3;  // 查仓位

// What a font without the glyphs draws: a hollow box in each glyph's place.
Grey boxes(const Grey& p) {
  Grey out = paper_like(p);
  for (const Span columns : glyph_columns(p, kGlyphs)) {
    const Span rows = ink_rows(p, columns);
    for (int y = rows.from; y < rows.to; ++y) {
      for (int x = columns.from; x < columns.to - 1; ++x) {
        const bool edge =
            y == rows.from || y == rows.to - 1 || x == columns.from || x == columns.to - 2;
        if (edge) pixel(out, x, y) = 0;
      }
    }
  }
  return out;
}

// The glyphs put in the places `order` gives: another text of the same glyphs, drawn alike. A
// place of -1 is left empty.
Grey glyphs_placed(const Grey& p, const std::vector<int>& order) {
  const auto glyphs = glyph_columns(p, kGlyphs);
  Grey out = paper_like(p);
  for (std::size_t place = 0; place < order.size(); ++place) {
    if (order[place] < 0) continue;
    const Span from = glyphs[std::size_t(order[place])];
    const Span to = glyphs[place];
    for (int x = 0; x < std::min(from.to - from.from, to.to - to.from); ++x) {
      for (int y = 0; y < p.height; ++y) pixel(out, to.from + x, y) = p.at(from.from + x, y);
    }
  }
  return out;
}

struct Case {
  std::string what;
  std::function<Grey(const Grey&)> seen;
  bool alike;
};

TEST(InkCompare, AcceptsTheButtonAPixelOrTwoAwayAndRefusesAnythingElse) {
  const Grey ref = reference();
  const auto moved = [](int dx, int dy) {
    return [=](const Grey& p) { return shifted(p, dx, dy); };
  };
  const std::vector<Case> cases = {
      {"the picture itself", [](const Grey& p) { return p; }, true},
      {"1 px lower, as another fallback font puts it", moved(0, 1), true},
      {"1 px higher", moved(0, -1), true},
      {"1 px to the right", moved(1, 0), true},
      {"2 px to the left", moved(-2, 0), true},
      {"2 px lower", moved(0, 2), true},
      {"1 px to the right and 2 higher", moved(1, -2), true},
      {"boxes for the glyphs", boxes, false},
      {"another text: 位查仓",
       [](const Grey& p) {
         return glyphs_placed(p, {2, 0, 1});
       },
       false},
      {"another text: 仓仓位",
       [](const Grey& p) {
         return glyphs_placed(p, {1, 1, 2});
       },
       false},
      {"the last glyph left out",
       [](const Grey& p) {
         return glyphs_placed(p, {0, 1, -1});
       },
       false},
      {"no text: the button not drawn", paper_like, false},
      {"another size", [](const Grey& p) { return cropped(p, p.width - 1); }, false},
  };
  for (const Case& c : cases) {
    const double difference = ink_difference(c.seen(ref), ref);
    EXPECT_EQ(difference < kAlike, c.alike) << c.what << ": ink difference " << difference;
  }
}

// The probe leaves what it saw in a file and reads the picture back from one.
TEST(GreyPicture, ABmpFileReadsBackAsWritten) {
  const Grey ref = reference();
  // Each of its own, beside the runs of other checkouts.
  const auto file = std::filesystem::temp_directory_path() /
                    ("zolvane-grey-picture-" + std::to_string(std::random_device{}()) + ".bmp");
  // A width that is no multiple of four pads each row.
  for (const Grey& picture : {ref, shifted(ref, 1, 1), cropped(ref, ref.width - 1)}) {
    ASSERT_TRUE(wine_check::save_bmp(picture, file));
    const auto back = wine_check::load_bmp(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, picture.width);
    EXPECT_EQ(back->height, picture.height);
    EXPECT_EQ(back->pixels, picture.pixels);
  }
  std::filesystem::remove(file);
  EXPECT_FALSE(wine_check::load_bmp(file));
}

}  // namespace
