#include "gridmodel/index_overrun.h"

#include <string>

#include "form/tick.h"

namespace gridmodel {

void index_overrun(form::Form& form, std::string_view label) {
  form.log(std::string(label) + ",窗口" + form::Tick::chuangkou.get() + " 索引超出");
  form.platform.clock().sleep(0.5);
}

}  // namespace gridmodel
