#pragma once

#include "grey_picture.h"

namespace wine_check {

// How far a widget's pixels are from a picture of it, as a share of ink: of the pixels that are
// ink (dark) in either, the share that differ by more than a quarter of the grey scale, taken at
// the best alignment of the two within kMaxShift pixels each way. Another font's metrics may put
// a text a pixel or two elsewhere (which of the installed fonts Qt falls back to decides it);
// the same glyphs then still meet, while other glyphs, boxes for glyphs a font lacks, or no text
// at all stay far apart. 1 for pictures of different sizes or without ink.
double ink_difference(const Grey& seen, const Grey& reference);

constexpr int kMaxShift = 2;
// Below it the widget looks as its picture: antialiasing stays well under, and a third of the
// glyphs another, missing or in another place comes near or above.
constexpr double kAlike = 0.3;

}  // namespace wine_check
