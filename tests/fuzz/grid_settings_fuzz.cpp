// Grid settings of the first code: read, the lot list and the distance and lot rows built from
// them as a grid pass builds them, and saved back into the file they share with the trade
// settings.
#include "control/handler_boundary.h"
#include "gridmodel/chouma_zhongjie.h"
#include "started_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::StartedForm::get().feed("data/A股/shezhi/600000/1.txt", data, size, [](auto& f) {
    f.ui.readwangge_btn.click();
    control::run_handler(f, "choumalen_init", [&f] { f.choumalen_init(); });
    control::run_handler(f, "row_juli", [&f] { gridmodel::chouma_zhongjie().row_juli(f); });
    control::run_handler(f, "row_chouma", [&f] { gridmodel::chouma_zhongjie().row_chouma(f); });
    f.ui.savewangge_btn.click();
  });
}
