#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "capture/point_data.h"

namespace capture {

// A row height as the point table or a caller gives it: a whole number, a number with a
// fraction (cut toward zero) or a text of a whole number.
using RowHeight = std::variant<long long, double, std::string>;

// The code-row locators and the parsers of the point table's geometry texts.
class point_zhongjie {
 public:
  // The rows of an A-share client list (orders, fills, holdings) whose code cell shows `code`:
  // row r's cell is `basepoint` moved down by r * `hanggao`; one picture name per row.
  static Rows weituo_codepoint(form::Form& form, platform::Handle jubin, const std::string& code,
                               const Rectangle& basepoint, const std::vector<int>& rowlist,
                               int hanggao, const std::string& config,
                               const std::vector<std::string>& picnamelist);

  // The rows among the first five of an HK/US client list panel whose code cell shows `code`.
  static Rows dicang_codepoint_huasheng1(form::Form& form, const std::string& quanshang,
                                         const std::string& code, platform::Handle jubin);

  // The numbers of a base text and an offset text ("8, 34, 58, 58") and the row height. Throws
  // base::ValueError when any of them is not made of whole numbers.
  static std::tuple<std::vector<int>, std::vector<int>, int> pianyi_point(
      form::Form& form, const std::string& basetext, const std::string& pianyi,
      const RowHeight& hanggao);
  static std::pair<std::vector<int>, int> jiewei_point(form::Form& form, const std::string& text1,
                                                       const RowHeight& hanggao);
};

// The whole numbers of a text of numbers separated by commas; base::ValueError for an empty
// piece or one that is no whole number or lies beyond base::kMaxPixels.
std::vector<int> point_numbers(const std::string& text);
// The row height within base::kMaxPixels, or base::ValueError.
int row_height(const RowHeight& hanggao);

}  // namespace capture
