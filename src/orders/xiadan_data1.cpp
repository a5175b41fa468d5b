#include "orders/xiadan_data1.h"

#include "drivers/getf8data.h"
#include "drivers/huashengexe.h"

namespace orders {

void xiadan_data1::tiancode_vizezaz2(form::Form& form, platform::Handle codejubin,
                                     const std::string& code) {
  drivers::GetF8data().tiancode_vizezaz3(form, codejubin, code);
}

void xiadan_data1::tiancode_huasheng2(form::Form& form, platform::Handle jubin,
                                      const std::string& neirong, int x, int y) {
  drivers::huashengexe().tiancode_huasheng3(form, jubin, neirong, x, y);
}

}  // namespace orders
