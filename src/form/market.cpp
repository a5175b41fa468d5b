/*
 * Compares a market's text exactly against the names each client serves.
 */
#include "form/market.h"

namespace form {

bool served_by_huasheng(const std::string& market) { return market == "港股" || market == "美股"; }

bool served_by_vizezaz(const std::string& market) { return market == "A股"; }

}  // namespace form
