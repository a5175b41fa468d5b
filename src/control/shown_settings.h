#pragma once

#include "base/table.h"
#include "form/form.h"

namespace control {

// Settings files read for the window: what is read is shown in its table widget at once, so the
// user sees the tables the lookups will use. Each returns what it read (empty: nothing).
base::Table read_shown_point_table(form::Form& form);
base::Table read_shown_size_table(form::Form& form);
// Every record of the lot-row file, shown in lan_tb in file order.
void read_shown_lot_rows(form::Form& form);

}  // namespace control
