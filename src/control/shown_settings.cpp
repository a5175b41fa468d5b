/*
 * Joins the settings readers to the views: each function reads through a temporary object and
 * hands the result straight to the display, and the two table readers then return that same table
 * to the caller, even when it is empty.
 */
#include "control/shown_settings.h"

#include "settings/save_zhongjie.h"
#include "views/show_data1.h"
#include "views/show_zhongjie.h"

namespace control {

base::Table read_shown_point_table(form::Form& form) {
  base::Table table = settings::save_zhongjie().read_point_csv(form);
  views::show_zhongjie().show_point_totable(form, table);
  return table;
}

base::Table read_shown_size_table(form::Form& form) {
  base::Table table = settings::save_zhongjie().read_jubin_size(form);
  views::show_zhongjie().show_size_totable(form, table);
  return table;
}

void read_shown_lot_rows(form::Form& form) {
  // Without records the view is not called at all.
  for (const settings::LotRows& rows : settings::save_zhongjie().read_lan(form)) {
    views::show_data1().show_totable(form, rows.sell, rows.buy);
  }
}

}  // namespace control
