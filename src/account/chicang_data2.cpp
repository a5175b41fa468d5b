/*
 * Fetches control text for the label figures; callers get the same "" for a refused handle and an
 * absent text.
 */
#include "account/chicang_data2.h"

#include <algorithm>

namespace account {

std::string chicang_data2::jubin_text(form::Form& form, platform::Handle jubin) const {
  if (jubin <= platform::handle_floor_found) {
    form.log("jietu_zhongjie.jubin_text,  句柄为空");
    return "";
  }
  std::string text = form.platform.windows().control_text(jubin).value_or("");
  std::erase(text, '\0');
  return text;
}

}  // namespace account
