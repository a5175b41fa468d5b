/*
 * Logs a grid position outside the rows, then pauses the caller for half a second.
 */
#include "gridmodel/index_overrun.h"

#include <string>

namespace gridmodel {

void index_overrun(form::Form& form, std::string_view chuangkou, std::string_view label) {
  form.log(std::string(label) + ",窗口" + std::string(chuangkou) + " 索引超出");
  form.platform.clock().sleep(0.5);
}

}  // namespace gridmodel
