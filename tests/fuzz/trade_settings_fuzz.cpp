// Trade settings of the first code: read and saved back into the file they share with the grid
// settings.
#include "started_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::StartedForm::get().feed("data/A股/shezhi/600000/1.txt", data, size, [](auto& f) {
    f.ui.readgezi.click();
    f.ui.savegezi.click();
  });
}
