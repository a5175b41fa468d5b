/*
 * Hands each order or code entry to an xiadan_data1 made for that one call, so this layer keeps
 * nothing between calls. The two vizezaz orders add the window number, read at the moment of the
 * call, and the pair of boxes; the other operations pass their arguments on unchanged.
 */
#include "orders/xiadan_zhongjie.h"

#include "orders/xiadan_data1.h"

namespace orders {

void xiadan_zhongjie::buy_vizezaz(form::Form& form, const std::string& daima, double xianjia,
                                  long long shuliang, const std::string& fangxiang) {
  xiadan_data1().xiadanbuy_click(form, form::Tick::chuangkou.get(), form.edit1, form.edit2, daima,
                                 xianjia, shuliang, fangxiang);
}

void xiadan_zhongjie::sell_vizezaz(form::Form& form, const std::string& daima, double xianjia,
                                   long long shuliang, const std::string& fangxiang) {
  // The sell side is set twice, by the method called and by edit3 with edit4. Change both
  // together: fangxiang is only passed along here and not compared with them.
  xiadan_data1().xiadansell_click(form, form::Tick::chuangkou.get(), form.edit3, form.edit4, daima,
                                  xianjia, shuliang, fangxiang);
}

void xiadan_zhongjie::buy_huasheng(form::Form& form, const std::string& daima, double xianjia,
                                   long long shuliang, const std::string& fangxiang) {
  xiadan_data1().buy_huasheng2(form, daima, xianjia, shuliang, fangxiang);
}

void xiadan_zhongjie::sell_huasheng(form::Form& form, const std::string& daima, double xianjia,
                                    long long shuliang, const std::string& fangxiang) {
  xiadan_data1().sell_huasheng2(form, daima, xianjia, shuliang, fangxiang);
}

void xiadan_zhongjie::tiancode_vizezaz(form::Form& form, platform::Handle codejubin,
                                       const std::string& code) {
  xiadan_data1().tiancode_vizezaz2(form, codejubin, code);
}

void xiadan_zhongjie::tiancode_huasheng(form::Form& form, platform::Handle jubin,
                                        const std::string& neirong, int x, int y) {
  xiadan_data1().tiancode_huasheng2(form, jubin, neirong, x, y);
}

}  // namespace orders
