#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "form/guarded.h"

namespace form {

// The pending order: the one hand-off between order placement, the trading loop and the fill
// watcher. Each published record has an id of its own, so a clearing after a check can tell
// whether the slot still holds the record it checked.
struct PendingOrder {
  std::uint64_t id = 0;
  std::string code;
  double price = 0.0;
  long long quantity = 0;
  double amount = 0.0;
  std::string direction;  // "B" or "S"
  double submit_time = 0.0;
  long long total_before = 0;
};

class PendingOrderSlot {
 public:
  // Stores the record under a new id and returns that id.
  std::uint64_t publish(PendingOrder order);
  std::optional<PendingOrder> snapshot() const;
  bool empty() const { return !snapshot().has_value(); }
  void clear();
  // Clears only if the slot still holds the record with that id.
  bool clear_if(std::uint64_t id);

 private:
  Guarded<std::optional<PendingOrder>> slot_;
  std::atomic<std::uint64_t> next_id_{1};
};

// The process-wide run state: never instantiated, read and written from every thread.
struct Tick {
  Tick() = delete;

  static Guarded<std::string> chuangkou;
  static std::atomic<bool> xianjia_kaiguan;
  static std::atomic<bool> zidongjiaoyi;
  static std::atomic<bool> querychengjiao_kaiguan;
  static PendingOrderSlot zongorder;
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
