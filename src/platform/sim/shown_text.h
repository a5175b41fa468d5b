#pragma once

#include <string>

#include "platform/screen_capture.h"
#include "platform/sim/window_painter.h"

namespace platform::sim {

// Figures as the clients show them: money with two decimals; prices with two decimals, or
// three where the third is not 0.
std::string money_text(double amount);
std::string price_text(double price);
// Money with two decimals and its thousands marked by commas: "2,345.60".
std::string grouped_money_text(double amount);
// A figure as some clients' labels show it: thousands marked by commas, blanks around, a
// trailing "%" and the stray character U+BE90 that a wrong code page leaves: " 2,345.60%뺐 ".
std::string marked_text(const std::string& figure);

// The text drawn in a cell of a client list or label: 14 pixels high where it fits, smaller
// (down to 10, then in the narrow face, down to 9, where its drawn width still overflows, as
// five figures in the HK/US client's total cell) in the narrow cells of the HK/US client, a
// pixel in from the left edge and centred in height, so that a capture of the cell holds all of
// it.
TextRun run_in(const Rect& cell, std::string text);

}  // namespace platform::sim
