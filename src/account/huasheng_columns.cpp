/*
 * Picks fixed offsets by exact market text; the zeros keep each cell level with the code cell.
 */
#include "account/huasheng_columns.h"

namespace account {

std::optional<HuashengColumns> huasheng_columns(const std::string& quanshang) {
  if (quanshang == "美股") return HuashengColumns{{255, 0, 243, 0}, {658, 0, 650, 0}};
  if (quanshang == "港股") return HuashengColumns{{208, 0, 200, 0}, {614, 0, 612, 0}};
  return std::nullopt;
}

}  // namespace account
