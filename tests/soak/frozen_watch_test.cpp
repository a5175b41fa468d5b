#include "frozen_watch.h"

#include <gtest/gtest.h>

namespace {

using platform::sim::OpenOrder;
using platform::sim::Side;

OpenOrder buy(std::uint64_t id, long long quantity) {
  OpenOrder order;
  order.id = id;
  order.code = "00700";
  order.side = Side::buy;
  order.price = 286.2;
  order.quantity = quantity;
  return order;
}

// The trader's buy 7 of 200 stands; the grid's buy 8 goes in at 100.0 s. Whether a failed check
// that read `before` before its keys could not tell the grid's buy, because another order moved
// the frozen funds after that figure.
struct Case {
  const char* name;
  double before;                 // the check's figure before its keys
  std::vector<OpenOrder> after;  // the open orders the check saw
  bool moved;
};

TEST(FrozenWatch, TellsAMoveOfAnotherOrderAfterTheFigureBeforeTheKeys) {
  const Case cases[] = {
      {"the trader's buy filled in part", 57332.41, {buy(7, 100), buy(8, 100)}, true},
      {"the trader's buy cancelled", 57332.41, {buy(8, 100)}, true},
      {"only the grid's buy moved", 57332.41, {buy(7, 200)}, false},
      {"a figure the client never showed (a misread)", 57332.14, {buy(7, 100), buy(8, 100)}, false},
      {"the figure only long before the send", 1000.0, {buy(7, 100), buy(8, 100)}, false},
  };
  for (const auto& c : cases) {
    soak::FrozenWatch watch;
    watch.look(90.0, 1000.0, {});
    watch.look(99.6, 57332.41, {buy(7, 200)});
    watch.look(99.9, 57332.41, {buy(7, 200)});
    watch.look(101.0, 0.0, c.after);
    EXPECT_EQ(watch.moved_by_another(c.before, 100.0, 8), c.moved) << c.name;
  }
}

}  // namespace
