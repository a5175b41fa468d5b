// The point table: read as a change of resolution reads it, each row's cells taken as the
// holdings reader takes them, and the simulated client's layout made from it.
#include "capture/point_zhongjie.h"
#include "control/handler_boundary.h"
#include "platform/sim/vizezaz_layout.h"
#include "settings/save_zhongjie.h"
#include "started_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::StartedForm::get().feed("data/A股/point/2560_1440.csv", data, size, [](auto& f) {
    f.point_df = settings::save_zhongjie().read_point_csv(f);
    const base::Table points = f.point_df.get();
    for (std::size_t r = 0; r < points.rows() && points.cols() >= 4; ++r) {
      const auto& row = points.row(r);
      control::run_handler(f, "pianyi_point", [&] {
        capture::point_zhongjie::pianyi_point(f, row[1].value_or(""), row[2].value_or(""),
                                              capture::RowHeight{row[3].value_or("")});
      });
    }
    platform::sim::VizezazLayout::from_tables(f.size_df.get(), points);
  });
}
