#pragma once

#include "platform/screen_capture.h"

namespace capture {

// The capture inside a frame `margin` pixels wide of its own background (the colour most of its
// edge pixels have). A glyph that touches the capture's edge is misread by the OCR engine
// ("89,460.00" starting a pixel in from the left reads as "29,460.00"); framed, it reads as
// drawn.
platform::Image with_margin(const platform::Image& image, int margin);

// The capture `factor` times as wide and high, each pixel drawn between its neighbours
// (bilinear). Glyphs 9 pixels high, squeezed to fit a cell, are too small for the engine.
platform::Image enlarged(const platform::Image& image, int factor);

// The capture with `gap` columns of its background put before each glyph that follows a blank
// column: glyphs squeezed together are read by the OCR engine as shapes of the pairs they make
// ("77" after a point read as "47"); apart, each reads as itself. Nothing changes for a gap of 0.
platform::Image spread(const platform::Image& image, int gap);

// How the capture of a small cell is made ready for the engine: its glyphs set `gap` columns
// apart, framed in `margin` pixels of its background, `factor` times as large. A margin of 0
// leaves it as captured.
struct Framing {
  int margin = 0;
  int factor = 2;
  int gap = 0;
};
platform::Image framed(const platform::Image& image, const Framing& framing);

}  // namespace capture
