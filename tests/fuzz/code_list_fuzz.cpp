// The code list, read by the button that reads it and saved back.
#include "started_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::StartedForm::get().feed("data/A股/code/codelist.txt", data, size, [](auto& f) {
    f.ui.readcode_btn.click();
    f.ui.savecode_btn.click();
  });
}
