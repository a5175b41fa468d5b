/*
 * Forwards each base-price action to a fresh jijia_data1, which is enough because that class keeps
 * no state. The plain copies of the current price and the close are written to a field here, while
 * the computed prices are written by the worker itself.
 */
#include "manual/jijia_zhongjie.h"

#include "manual/jijia_data1.h"

namespace manual {

void jijia_zhongjie::xianjia1(form::Form& form) const {
  form.ui.jijia_txt.setText(jijia_data1().xianjia2(form));
}

void jijia_zhongjie::close1(form::Form& form) const {
  form.ui.jijia_txt.setText(jijia_data1().close2(form));
}

// Same source text as xianjia1, but it lands in qianjia and leaves jijia_txt alone.
void jijia_zhongjie::xianjia1__(form::Form& form) const {
  form.ui.qianjia.setText(jijia_data1().xianjia2(form));
}

void jijia_zhongjie::close1__(form::Form& form) const {
  form.ui.qianjia.setText(jijia_data1().close2(form));
}

void jijia_zhongjie::mashangbuy(form::Form& form) const { jijia_data1().mashangbuy2(form); }

void jijia_zhongjie::mashangsell(form::Form& form) const { jijia_data1().mashangsell2(form); }

void jijia_zhongjie::shangyibi1(form::Form& form, const std::string& /*wuyong*/) const {
  jijia_data1().shangyibi2(form);
}

}  // namespace manual
