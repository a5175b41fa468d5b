// The window's layout file my.ui, as the start reads it.
#include <cstdint>
#include <string_view>

#include "form/ui_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  form::Ui ui;
  try {
    form::load_ui_text(std::string_view(reinterpret_cast<const char*>(data), size), "my.ui", ui);
  } catch (const form::UiFileError&) {
  }
  return 0;
}
