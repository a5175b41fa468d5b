/*
 * Turns the geometry texts and row heights into ints, and passes code searches on to the fan-outs
 * in point_data. Numbers are parsed first, then checked against the pixel range, and a bad one
 * leaves as base::ValueError. The searches hand on the found rows without every_row_read, so an
 * empty result here doesn't tell an absent code from a row that could not be read.
 */
#include "capture/point_zhongjie.h"

#include <cmath>

#include "base/errors.h"
#include "base/number_parse.h"
#include "base/text.h"
#include "base/whole_numbers.h"

namespace capture {

namespace {

// The range is checked before the cast, which could otherwise change the value silently. `what` is
// the text the error shows.
int pixel_number(long long value, const std::string& what) {
  if (!base::is_pixel_number(value)) throw base::ValueError("number out of range: " + what);
  return static_cast<int>(value);
}

}  // namespace

// One bad piece throws the whole list away, so a caller never gets part of a geometry.
std::vector<int> point_numbers(const std::string& text) {
  std::vector<int> numbers;
  for (const std::string& piece : base::split(base::trim(text), ",")) {
    numbers.push_back(pixel_number(base::to_int(piece), piece));
  }
  return numbers;
}

int row_height(const RowHeight& hanggao) {
  if (const auto* whole = std::get_if<long long>(&hanggao)) {
    return pixel_number(*whole, std::to_string(*whole));
  }
  if (const auto* real = std::get_if<double>(&hanggao)) {
    // Tested while still a double, because casting NaN or a value beyond int is undefined. Inside
    // the range, 24.9 becomes 24 and -24.9 becomes -24.
    if (!std::isfinite(*real) || std::fabs(*real) > static_cast<double>(base::kMaxPixels)) {
      throw base::ValueError("row height out of range: " + std::to_string(*real));
    }
    return static_cast<int>(std::trunc(*real));
  }
  const auto& text = std::get<std::string>(hanggao);
  return pixel_number(base::to_int(text), text);
}

Rows point_zhongjie::weituo_codepoint(form::Form& form, platform::Handle jubin,
                                      const std::string& code, const Rectangle& basepoint,
                                      const std::vector<int>& rowlist, int hanggao,
                                      const std::string& config,
                                      const std::vector<std::string>& picnamelist) {
  return point_data::weituocode_point2(form, jubin, code, basepoint, rowlist, hanggao, config,
                                       picnamelist)
      .rows;
}

Rows point_zhongjie::dicang_codepoint_huasheng1(form::Form& form, const std::string& quanshang,
                                                const std::string& code, platform::Handle jubin) {
  return point_data::chicang_codepoint_huasheng2(form, quanshang, code, jubin).rows;
}

std::tuple<std::vector<int>, std::vector<int>, int> point_zhongjie::pianyi_point(
    form::Form&, const std::string& basetext, const std::string& pianyi, const RowHeight& hanggao) {
  // The height is parsed first, so when several inputs are bad the error names the height.
  const int height = row_height(hanggao);
  auto basepoint = point_numbers(basetext);
  auto pianyipoint = point_numbers(pianyi);
  return {std::move(basepoint), std::move(pianyipoint), height};
}

std::pair<std::vector<int>, int> point_zhongjie::jiewei_point(form::Form&, const std::string& text1,
                                                              const RowHeight& hanggao) {
  const int height = row_height(hanggao);
  return {point_numbers(text1), height};
}

}  // namespace capture
