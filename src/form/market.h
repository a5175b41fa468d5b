#pragma once

#include <string>

namespace form {

// Which client serves a market: the HK/US client "港股" and "美股", the A-share client "A股".
// Any other text is served by neither.
bool served_by_huasheng(const std::string& market);
bool served_by_vizezaz(const std::string& market);

}  // namespace form
