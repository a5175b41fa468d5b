#pragma once

#include <string>

#include "form/form.h"
#include "platform/handle.h"

namespace orders {

// The layer below xiadan_zhongjie: its code operations hand on to the clients' drivers.
class xiadan_data1 {
 public:
  void tiancode_vizezaz2(form::Form& form, platform::Handle codejubin, const std::string& code);
  void tiancode_huasheng2(form::Form& form, platform::Handle jubin, const std::string& neirong,
                          int x, int y);
};

}  // namespace orders
