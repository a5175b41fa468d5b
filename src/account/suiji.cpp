/*
 * Draws from a generator seeded once per thread; 250 shares give -2 to 2, 99 give 0.
 */
#include "account/suiji.h"

#include <random>

namespace account {

long long suiji_lots(long long quantity) {
  thread_local std::mt19937_64 engine{std::random_device{}()};
  const long long bound = (quantity < 0 ? -quantity : quantity) / 100;
  return std::uniform_int_distribution<long long>(-bound, bound)(engine);
}

}  // namespace account
