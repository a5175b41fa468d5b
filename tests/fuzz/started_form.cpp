#include "started_form.h"

namespace fuzz {

StartedForm& StartedForm::get() {
  static StartedForm started;
  return started;
}

StartedForm::StartedForm() {
  platform::sim::SimOptions options;
  options.program_folder = folder_.path();
  options.clock_speed = 1000.0;
  sim_ = std::make_unique<platform::sim::SimPlatform>(options);
  form_ = std::make_unique<control::myForm>(*sim_, folder_.path());
  // The lot rows, trade settings and grid settings of the first code, in the one file the
  // default names share.
  form_->ui.lanindex.setText("1");
  form_->ui.wanggename_txt.setText("1");
}

StartedForm::~StartedForm() {
  form_.reset();
  sim_.reset();
}

int StartedForm::feed(const std::string& relative, const std::uint8_t* data, std::size_t size,
                      const std::function<void(control::myForm&)>& use) {
  folder_.write(relative, std::string(reinterpret_cast<const char*>(data), size));
  form_->ui.messbox.clear();
  use(*form_);
  return 0;
}

}  // namespace fuzz
