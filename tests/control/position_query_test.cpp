// The position query: a clean start for the selected stock, its base price from the quote it
// reads.
#include <gtest/gtest.h>

#include <string>

#include "control_fixture.h"

namespace {

using control_test::Started;

// The price loop that the query stops may still be in its last pass for the code shown before;
// its quote can land in the price fields right after the query's own quote. The base price is
// the previous close that the query itself read, never what the fields show by then.
TEST(PositionQuery, BasePriceIsTheCloseOfTheQuoteItRead) {
  Started s;
  auto& f = *s.form;
  s.sim.start_vizezaz(3, "2560_1440");
  s.sim.market().set_path("600000", {10.0});
  f.ui.nowprice_txt.textChanged.connect([&f](const std::string&) { f.ui.close.setText("99.0"); });

  f.ui.fristquery.click();
  EXPECT_EQ(f.ui.jijia_txt.text(), "10.0");
  EXPECT_EQ(f.ui.qianjia.text(), "10.0");
  EXPECT_EQ(f.ui.duokongnum_txt.text(), "0");
}

}  // namespace
