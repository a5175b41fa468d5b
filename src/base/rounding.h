#pragma once

namespace base {

// Exact rounding: the double nearest to the exact value of x rounded to n decimals, ties to
// even (2.675 -> 2.67 since 2.675 is stored slightly below; 0.125 -> 0.12).
double round_exact(double x, int n);

// Scaled rounding: x * 10^n as one multiplication, to the nearest integer with ties to even,
// divided by 10^n (2.675 -> 2.68); a value that rounds to zero gives +0.0.
double round_scaled(double x, int n);

// Money as whole cents, for comparing amounts read from a client with amounts computed.
long long to_cents(double money);

}  // namespace base
