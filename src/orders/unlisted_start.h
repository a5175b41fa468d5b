#pragma once

#include <string>

#include "form/form.h"

namespace orders {

// The line that tells the trader an order the client took is missing from the list read.
std::string unlisted_line(const std::string& code);

// An order kept pending because the list did not show it leaves the slot for the sweep of its
// code, which cancels it if it stands, books it if its total shows it filled whole and watches
// the code for its late listing. Nothing when the slot no longer holds it.
void hand_unlisted_to_sweep(form::Form& form, const form::PendingOrder& order);

// At a start of automatic trading, while the pending order is one the client's list did not
// show: the start first sweeps its code, holding the client input. A sweep that clicked no row
// of it, while its total has not moved or moved by a part of it, leaves it pending and refuses
// the start with the same line again: the order, or what is left of it, may still stand where
// the list misreads, and a run started beside it would enter a second order of the code. A list
// or total that cannot be read refuses the start too, with its line. A total that shows it
// filled whole leaves it pending for the fill watcher to book. Once its row is cancelled the
// order goes to the sweep of its code before the run's first order. True when the start may go
// on.
bool sweep_unlisted_at_start(form::Form& form);

}  // namespace orders
