#include "control/helper.h"

#include <string>

#include "account/query_zhongjie.h"
#include "discovery/init.h"

namespace control {

void helper::yanzhengshuju(form::Form& form) {
  form.ui.messbox.clear();
  form.quanshang_Changed();
  form.chuangkou_Changed();
  form.xitong_combox_Changed();
  discovery::init().bugudinsize(form);
  const account::Shares dicang = account::query_zhongjie().query_dicang(form, form.quanshang.get());
  // A figure that could not be read is said so: "余额:0" would tell the user nothing is held.
  form.log(dicang ? "余额:" + std::to_string(*dicang) : std::string("余额:读取失败"));
}

}  // namespace control
