/*
 * Turns chart values into text: colour names into hex codes, tick values into labels, and a whole
 * frame into a dump with one item a line. The dump writes ticks with their labels' text, but
 * points and sizes with the plain number text.
 */
#include "views/chart_frame.h"

#include <cmath>
#include <map>
#include <sstream>

#include "base/number_text.h"

namespace views {

std::string colour_hex(const std::string& colour) {
  static const std::map<std::string, std::string> kColours = {
      {"r", "#FF0000"},           {"g", "#008000"},
      {"LightSalmon", "#FFA07A"}, {"LightSlateGray", "#778899"},
      {"LightGreen", "#90EE90"},
  };
  const auto it = kColours.find(colour);
  return it == kColours.end() ? "#000000" : it->second;
}

std::string tick_text(double value) {
  // The bound is tested before the cast, because converting a double outside the range of long
  // long is undefined. 300.0 gives "300", while 0.5, NaN and infinities go on to num_text.
  if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 1e15) {
    return base::int_text(static_cast<long long>(value));
  }
  return base::num_text(value);
}

namespace {

template <typename T, typename F>
std::string joined(const std::vector<T>& values, F text) {
  std::string s;
  // The blank goes before each value but the first, so an empty list gives an empty string.
  for (std::size_t i = 0; i < values.size(); ++i) s += (i == 0 ? "" : " ") + text(values[i]);
  return s;
}

}  // namespace

std::string describe(const ChartFrame& frame) {
  std::ostringstream out;
  const auto number = [](double v) { return base::num_text(v); };
  out << "title " << frame.title << " (" << frame.title_size << ")\n";
  out << "xticks " << joined(frame.xticks, &tick_text) << '\n';
  out << "yticks " << joined(frame.yticks, &tick_text) << '\n';
  for (const ChartLine& line : frame.lines) {
    out << "line " << line.label << ' ' << line.colour << (line.circles ? " o" : "") << " x "
        << joined(line.x, number) << " y " << joined(line.y, number) << '\n';
  }
  for (const ChartMark& mark : frame.marks) {
    out << "mark " << mark.text << ' ' << mark.colour << " at " << number(mark.x) << ' '
        << number(mark.y) << '\n';
  }
  out << "legend " << frame.legend << '\n';
  out << "size " << number(frame.width_in) << 'x' << number(frame.height_in) << '\n';
  return out.str();
}

}  // namespace views
