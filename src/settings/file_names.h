#pragma once

#include <string>
#include <string_view>

namespace settings {

// Whether a text typed in the window (a market, a resolution, a stock code, a grid name, a
// lot-table index) can serve as one folder or file name below data/ without leaving its folder
// or naming a device: not empty, no \ / : * ? " < > | or control character, not "." or "..",
// and not a reserved device name (CON, PRN, AUX, NUL, COM1-9, LPT1-9, with or without an
// extension). An empty name would make a file ".txt" that no reader ever reads back.
bool usable_name(std::string_view name);

// The name as a log line can show it: control characters become "?".
std::string shown_name(std::string_view name);

}  // namespace settings
