#include "orders/xiadan_zhongjie.h"

#include "orders/xiadan_data1.h"

namespace orders {

void xiadan_zhongjie::tiancode_vizezaz(form::Form& form, platform::Handle codejubin,
                                       const std::string& code) {
  xiadan_data1().tiancode_vizezaz2(form, codejubin, code);
}

void xiadan_zhongjie::tiancode_huasheng(form::Form& form, platform::Handle jubin,
                                        const std::string& neirong, int x, int y) {
  xiadan_data1().tiancode_huasheng2(form, jubin, neirong, x, y);
}

}  // namespace orders
