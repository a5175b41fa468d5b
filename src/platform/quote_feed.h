#pragma once

namespace platform {

// Real-time quotes of A-shares from the web quote service.
class QuoteFeed {
 public:
  virtual ~QuoteFeed() = default;
};

}  // namespace platform
