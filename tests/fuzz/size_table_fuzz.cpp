// The size table: read as a change of resolution reads it, the window search's sizes taken
// from it, and the simulated client's layout made from it.
#include "discovery/init.h"
#include "platform/sim/vizezaz_layout.h"
#include "settings/save_zhongjie.h"
#include "started_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::StartedForm::get().feed("data/A股/size/2560_1440.csv", data, size, [](auto& f) {
    f.size_df = settings::save_zhongjie().read_jubin_size(f);
    discovery::init().bugudinsize(f);
    platform::sim::VizezazLayout::from_tables(f.size_df.get(), f.point_df.get());
  });
}
