#pragma once

namespace account {

// The test mode's draw: a whole number of 100-share lots, uniformly from -(|q| div 100) to
// +(|q| div 100), both ends included, for an order of q shares.
long long suiji_lots(long long quantity);

}  // namespace account
