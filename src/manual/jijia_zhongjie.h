#pragma once

#include <string>

#include "form/form.h"

namespace manual {

// The base-price buttons: the window keeps one for its buttons. Keeps no state.
class jijia_zhongjie {
 public:
  // jijia_txt takes the text of `nowprice_txt`, respectively `close`, unchanged.
  void xianjia1(form::Form& form) const;
  void close1(form::Form& form) const;
  // The twins for the reference price `qianjia`, whose change recomputes the custom price.
  void xianjia1__(form::Form& form) const;
  void close1__(form::Form& form) const;

  // The immediate base prices (see jijia_data1::mashangbuy2 and mashangsell2).
  void mashangbuy(form::Form& form) const;
  void mashangsell(form::Form& form) const;

  // One pass of the base price from a recent fill (see jijia_data1::shangyibi2); `wuyong` is
  // not used. Runs on a thread of its own.
  void shangyibi1(form::Form& form, const std::string& wuyong) const;
};

}  // namespace manual
