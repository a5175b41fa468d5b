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

// What a reading of a small cell gets: the capture with its margin, twice as large; unchanged
// for a margin of 0.
platform::Image framed(const platform::Image& image, int margin);

}  // namespace capture
