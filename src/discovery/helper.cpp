#include "discovery/helper.h"

#include <string>

#include "discovery/init.h"

namespace discovery {

namespace {

// The shares of the form's code held, as the account subsystem reads them from the client
// (by OCR of its holdings list); 0 when they cannot be read. That reader arrives with the
// account subsystem: until it is wired in here, nothing is read.
long long shares_held(form::Form&, const std::string& /*quanshang*/) { return 0; }

}  // namespace

void helper::yanzhengshuju(form::Form& form) {
  form.ui.messbox.clear();
  form.quanshang_Changed();
  form.chuangkou_Changed();
  form.xitong_combox_Changed();
  init().bugudinsize(form);
  const long long dicang = shares_held(form, form.quanshang.get());
  form.log("余额:" + std::to_string(dicang));
}

}  // namespace discovery
