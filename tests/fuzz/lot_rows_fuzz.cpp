// The lot rows of the first code, read into the lot table and saved back.
#include "started_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::StartedForm::get().feed("data/A股/chouma/600000/1.txt", data, size, [](auto& f) {
    f.ui.readlan_btn.click();
    f.ui.savelan_btn.click();
  });
}
