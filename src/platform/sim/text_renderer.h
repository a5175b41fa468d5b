#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "platform/screen_capture.h"
#include "platform/sim/window_painter.h"

namespace platform::sim {

// Draws the text runs of simulated windows with a real font, black on white, so that captures
// of them read back through the real OCR engine the way screenshots of a real client would.
// Digits and Latin letters come from DejaVu Sans Bold, or from DejaVu Sans Condensed in a
// narrow run; characters they lack (Chinese captions) from WenQuanYi Micro Hei when that font is
// there. Each font file is taken from fonts/ beside the running program when it is there, else
// from the system's fonts. Safe to use from several threads.
class TextRenderer {
 public:
  // Loads the fonts; throws std::runtime_error naming the files looked for when the main or the
  // narrow font is not found.
  TextRenderer();
  // One renderer for the whole process, made at first use (and throwing as the constructor
  // does, until a font is there).
  static const TextRenderer& shared();
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Draws the run onto `image`, whose top-left pixel is the window's pixel (origin_x,
  // origin_y). The run's (x, y) is the top-left corner of its line box: the baseline lies one
  // font ascent below y.
  void draw(Image& image, int origin_x, int origin_y, const TextRun& run) const;

  // The width in pixels that the run's text takes.
  int text_width(const TextRun& run) const;

  // The run that shows `text` in the cell (a list cell, a label) so that the OCR engine reads it
  // back exactly: 3/5 of the cell's height (12 pixels in a 20 or 21 pixel cell, 14 in a 24
  // pixel cell, at most 16), or smaller down to 9 until it fits with 2 pixels to spare on
  // either side; 2 pixels from the cell's left edge, centred from top to bottom. Text of
  // another size for its cell, or touching the cell's edges, is misread ("BILI" as "BILL",
  // "00700" as "0070", "300750" as "3007500"). Text that does not fit at 9 pixels cannot be
  // read (a 30 pixel cell holds 4 digits).
  TextRun fit(const Rect& cell, const std::string& text) const;
  static constexpr int kLargestHeight = 16;
  static constexpr int kSmallestHeight = 9;
  static constexpr int kMargin = 2;

 private:
  // A rendered glyph: coverage 0..255 per pixel, placed relative to the pen on the baseline.
  struct Glyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    int advance = 0;
    std::vector<unsigned char> coverage;
  };
  struct Face;
  // These three need the mutex held: the faces are not safe for threads.
  const Glyph& glyph(char32_t c, int pixel_height, bool narrow) const;
  int ascent(int pixel_height) const;
  int line_height(int pixel_height) const;

  struct Library;
  std::unique_ptr<Library> library_;
  std::unique_ptr<Face> narrow_;
  std::vector<std::unique_ptr<Face>> faces_;  // the main face, then the fallback
  mutable std::mutex mutex_;
  mutable std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs_;
};

}  // namespace platform::sim
