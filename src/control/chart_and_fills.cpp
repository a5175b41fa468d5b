#include "control/handler_boundary.h"
#include "control/myform.h"
#include "views/show_zhongjie.h"

namespace control {

void myForm::shangyibi_click() {
  const bool started = shangyibi_thread_.start([this] {
    run_handler(*this, "jijia_zhongjie.shangyibi1", [this] { jijia.shangyibi1(*this, "wuyong"); });
  });
  if (!started) log("jijia_zhongjie.shangyibi1,上一次成交价读取还没有结束");
}

void myForm::anima_click() {
  // A running loop works from the lot list and grid positions it has: rebuilding them would
  // move its grid position back to the middle.
  const bool loops_run =
      form::Tick::xianjia_kaiguan || form::Tick::zidongjiaoyi || form::Tick::querychengjiao_kaiguan;
  if (!loops_run) choumalen_init();
  views::show_zhongjie().anima(*this, plt);
}

}  // namespace control
