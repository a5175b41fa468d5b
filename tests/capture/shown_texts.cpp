#include "shown_texts.h"

#include <utility>

namespace capture_test {

std::vector<ShownText> shown_texts() {
  std::vector<ShownText> cases;
  const auto add = [&](std::vector<std::string> texts, const std::string& config,
                       std::vector<std::pair<int, int>> sizes) {
    for (const auto& text : texts) {
      for (const auto& [w, h] : sizes) cases.push_back({text, config, w, h});
    }
  };
  // A-share list code cells of the three resolutions' point tables, and the fills list.
  add({"600000", "000001", "300750", "510300", "159915", "601318", "002594", "688981"}, kCodeCell,
      {{82, 20}, {84, 22}, {90, 24}});
  add({"600000", "000001", "510300"}, kPrice, {{82, 20}});
  // HK/US list code cells.
  add({"00700", "09988", "03690", "01810", "00005", "02318"}, kHkCode, {{42, 21}});
  add({"BILI", "AAPL", "TSLA", "NVDA", "MSFT", "QQQ", "BABA"}, kUsCode, {{42, 21}});
  // Prices: list cells and the HK/US trade panel's two price rectangles.
  add({"10.24", "3.5", "385.20", "0.125", "99.99", "7.50", "1234.5", "12.345"}, kPrice,
      {{59, 26}, {57, 23}, {90, 24}});
  // Share counts: list cells, and the narrow HK and US holdings cells.
  add({"1200", "12000", "4800", "100", "300", "25600"}, kShares, {{44, 24}, {34, 21}});
  add({"1200", "4800", "100", "300", "9900"}, kShares, {{30, 21}});
  // Amounts with thousands separators.
  add({"1,200", "12,000", "12,345.60", "1,234.56", "980.00"}, kAmount, {{65, 26}});
  return cases;
}

}  // namespace capture_test
