#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "form/codes_in_doubt.h"
#include "form/guarded.h"
#include "form/late_listings.h"
#include "form/manual_orders.h"
#include "form/pending_order.h"

namespace form {

// The process-wide run state: never instantiated, read and written from every thread.
struct Tick {
  Tick() = delete;

  static Guarded<std::string> chuangkou;
  static std::atomic<bool> xianjia_kaiguan;
  static std::atomic<bool> zidongjiaoyi;
  static std::atomic<bool> querychengjiao_kaiguan;
  static PendingOrderSlot zongorder;
  static CodesInDoubt in_doubt;
  static LateListings late_listings;
  static ManualOrders manual_orders;
  static std::atomic<double> duoyifen_s1;
  static std::atomic<double> duoyifen_b1;
  static std::atomic<double> xianjia;
  static std::atomic<double> ask1;
  static std::atomic<double> bid1;
  static std::atomic<long long> n;
  static std::atomic<long long> shuliang;

  // Back to the start defaults; for the headless driver and tests that start the form twice.
  static void reset();
};

}  // namespace form
