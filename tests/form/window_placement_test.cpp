// Where the window stands on a screen: at the place asked for where it fits whole, else moved
// just inside the screen's free area.
#include <gtest/gtest.h>

#include "form/window_geometry.h"

namespace {

using Rect = form::WindowGeometry::Rect;

// One row of the table below. Each Rect is x, y, width, height, and placed has the width and
// height of wanted in every row: a window is moved but never resized, even when it is larger than
// the screen.
struct Placement {
  const char* name;
  Rect wanted;
  Rect available;
  Rect placed;
};

// Lets a failing case print its name instead of the raw bytes of the struct. GoogleTest finds it
// through the namespace of Placement, so the two must stay together.
void PrintTo(const Placement& p, std::ostream* out) { *out << p.name; }

class WindowPlacement : public ::testing::TestWithParam<Placement> {};

// The wanted place goes first and the free area second; both are Rect, so swapped arguments would
// still compile.
TEST_P(WindowPlacement, KeepsItsPlaceWhereItFitsElseMovesJustInside) {
  EXPECT_EQ(form::fit_inside(GetParam().wanted, GetParam().available), GetParam().placed);
}

// The moves follow from the far edges. On the 1280 screen x becomes 1280 - 608 = 672, on the short
// one y becomes 560 - 540 = 20, and on the left screen, whose right edge is -1920 + 1920 = 0, x
// becomes -608. At 1608 the window ends exactly on the edge and stays. A window too large both
// ways goes to the top left corner, and an empty area changes nothing. The names become test
// names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, WindowPlacement,
                         ::testing::Values(Placement{"fits_on_a_wide_screen",
                                                     {1000, 26, 608, 417},
                                                     {0, 0, 2560, 1400},
                                                     {1000, 26, 608, 417}},
                                           Placement{"touches_the_right_edge_exactly",
                                                     {1000, 26, 608, 417},
                                                     {0, 0, 1608, 1040},
                                                     {1000, 26, 608, 417}},
                                           Placement{"cut_on_a_1280_screen_moves_left",
                                                     {1000, 26, 608, 417},
                                                     {0, 0, 1280, 984},
                                                     {672, 26, 608, 417}},
                                           Placement{"the_tall_window_on_a_short_screen_moves_up",
                                                     {1000, 26, 608, 540},
                                                     {0, 0, 1920, 560},
                                                     {1000, 20, 608, 540}},
                                           Placement{"a_task_bar_on_top_pushes_it_down",
                                                     {1000, 26, 608, 417},
                                                     {0, 40, 1920, 1000},
                                                     {1000, 40, 608, 417}},
                                           Placement{"a_second_screen_to_the_left",
                                                     {1000, 26, 608, 417},
                                                     {-1920, 0, 1920, 1080},
                                                     {-608, 26, 608, 417}},
                                           Placement{"larger_than_the_screen_goes_to_its_corner",
                                                     {1000, 26, 608, 540},
                                                     {0, 0, 600, 400},
                                                     {0, 0, 608, 540}},
                                           Placement{"no_screen_known_leaves_it",
                                                     {1000, 26, 608, 417},
                                                     {0, 0, 0, 0},
                                                     {1000, 26, 608, 417}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
