#pragma once

#include <string>

#include "form/form.h"

namespace orders {

// The line that tells the trader an order the client took is missing from the list read.
std::string unlisted_line(const std::string& code);

// At a start of automatic trading, while the pending order is one the client's list did not
// show: the start first sweeps its code, holding the client input. A sweep that clicked a row
// of it cancelled it: the order is released (unless its total shows it filled whole, which the
// fill watcher books). A sweep that clicked none, while the total shows no whole fill, leaves it
// pending and refuses the start with the same line again: the order may still stand where the
// list misreads, and a run started beside it would enter a second order of the code. A list, a
// total or a cancel that cannot be read or did not take refuses the start too, with its line.
// True when the start may go on.
bool sweep_unlisted_at_start(form::Form& form);

}  // namespace orders
