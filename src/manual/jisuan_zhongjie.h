#pragma once

#include <string>

#include "form/form.h"

namespace manual {

// The percentage calculators and the step buttons. Keeps no state.
class jisuan_zhongjie {
 public:
  // zidinjia := qianjia moved by baifenbi2 percent, once both hold text; a lone "-" in
  // baifenbi2 (a negative percentage being typed) computes nothing.
  void baifenbi2_Changed(form::Form& form) const;
  // result22 := the change in percent from qianjia to baifenbi22, to 2 decimals, once qianjia
  // holds text and baifenbi22 at least two characters.
  void baifenbi22_Changed(form::Form& form) const;

  // shuliang up by 100; down by 100 only while it stays at 100 or more. An empty field stays.
  void zengjia_num(form::Form& form) const;
  void jianshao_num(form::Form& form) const;
  // zidinjia, respectively jijia_txt, one price step up ("S") or down (any other text).
  void zizeng_zidinjia(form::Form& form, const std::string& buyissell) const;
  void zizeng_jijia(form::Form& form, const std::string& buyissell) const;

 private:
  void step_price(form::Form& form, form::LineEdit& field, const std::string& buyissell) const;
};

}  // namespace manual
