// The total shares of the code in the HK/US client's holdings panel, read by OCR.
#include <algorithm>

#include "account/chicang_zhongjie.h"
#include "shares_fixture.h"

namespace account_test {
namespace {

class SecondClient : public SharesTest {};

struct Market {
  const char* name;
  Holdings holdings;
  const char* code;
  long long total;
};

class SecondClientMarket : public SharesTest, public ::testing::WithParamInterface<Market> {};

// Each market's total column lies elsewhere in the panel; reading the other market's column
// would find it blank.
TEST_P(SecondClientMarket, ReadsTheTotalColumnOfTheMarket) {
  const Market& m = GetParam();
  hold(sim.huasheng_account(), m.holdings);
  start_huasheng(m.name, m.code);
  EXPECT_EQ(query(), m.total);
  EXPECT_TRUE(log().empty());
  EXPECT_TRUE(has_picture(std::string("chuangkou1_") + m.code + "_chicang_zonggu"));
}

INSTANTIATE_TEST_SUITE_P(
    Markets, SecondClientMarket,
    ::testing::Values(
        Market{"港股", {{"09988", 1200}, {"00700", 12000}, {"03690", 400}}, "00700", 12000},
        Market{"美股", {{"AAPL", 300}, {"TSLA", 5}, {"BILI", 2500}, {"NVDA", 40}}, "BILI", 2500}));

// Five figures fill the total cell (34 pixels for Hong Kong, 30 for US shares) to its edges: a
// last glyph cut by the edge read "19640" as "19646", bold figures squeezed to fit read
// "10970" as "10370" and "11110" as "110", narrow ones squeezed to 9 pixels "38010" as "32010".
INSTANTIATE_TEST_SUITE_P(
    FiveDigitTotals, SecondClientMarket,
    ::testing::Values(Market{"港股", {{"00700", 19640}}, "00700", 19640},
                      Market{"港股", {{"09988", 1200}, {"00700", 19060}}, "00700", 19060},
                      Market{"港股", {{"00700", 19160}}, "00700", 19160},
                      Market{"港股", {{"00700", 29960}}, "00700", 29960},
                      Market{"港股", {{"00700", 99960}}, "00700", 99960},
                      Market{"港股", {{"00700", 10000}}, "00700", 10000},
                      Market{"港股", {{"00700", 10970}}, "00700", 10970},
                      Market{"港股", {{"00700", 11110}}, "00700", 11110},
                      Market{"港股", {{"00700", 12900}}, "00700", 12900},
                      Market{"美股", {{"BILI", 19640}}, "BILI", 19640},
                      Market{"美股", {{"AAPL", 300}, {"BILI", 29960}}, "BILI", 29960},
                      Market{"美股", {{"BILI", 99960}}, "BILI", 99960},
                      Market{"美股", {{"BILI", 11110}}, "BILI", 11110},
                      Market{"美股", {{"BILI", 24440}}, "BILI", 24440},
                      Market{"美股", {{"BILI", 38010}}, "BILI", 38010}));

TEST_F(SecondClient, ACodeThePanelDoesNotShowIsNotHeld) {
  hold(sim.huasheng_account(), {{"09988", 1200}, {"03690", 400}});
  start_huasheng("港股", "00700");
  EXPECT_EQ(query(), 0);
  EXPECT_EQ(log(),
            std::vector<std::string>{"chicang_zhongjie.chicang_zonggu_huasheng,  持仓代码找不到"});
}

TEST_F(SecondClient, FailedReadingsAreNotNoneHeld) {
  hold(sim.huasheng_account(), {{"09988", 1200}, {"00700", 12000}});
  const auto client = start_huasheng("港股", "00700");
  // The panel is narrowed so that its total column is cut off: the cell reads blank.
  narrow(client->handles().position, 150);
  EXPECT_EQ(query(), std::nullopt);
  // The client quits: nothing can be captured.
  sim.stop_huasheng();
  EXPECT_EQ(query(), std::nullopt);
}

class SecondClientWithoutOcr : public SharesTest {
 protected:
  SecondClientWithoutOcr() : SharesTest("no-such-ocr-program") {}
};

TEST_F(SecondClientWithoutOcr, RowsThatCouldNotBeReadAreNotNoneHeld) {
  hold(sim.huasheng_account(), {{"09988", 1200}, {"00700", 12000}});
  start_huasheng("港股", "00700");
  EXPECT_EQ(query(), std::nullopt);
}

TEST_F(SecondClient, RefusesWithoutWhatTheReadingNeeds) {
  hold(sim.huasheng_account(), {{"00700", 12000}});
  const auto client = start_huasheng("港股", "00700");
  form.position_huasheng = 10000;
  EXPECT_EQ(query(), std::nullopt);
  form.position_huasheng = client->handles().position;
  form.code = "7";
  EXPECT_EQ(query(), std::nullopt);
  EXPECT_TRUE(log().empty());

  const auto read = [&] {
    return account::chicang_zhongjie().chicang_zonggu_huasheng(form, {208, 0, 200, 0});
  };
  form.code = "00700";
  form.ui.quanshang_combox.clear();
  EXPECT_EQ(read(), std::nullopt);
  form.ui.quanshang_combox.addItem("港股");
  form.position_huasheng = 10000;
  EXPECT_EQ(read(), std::nullopt);
  // The panel's code cells have no OCR settings for this market: no row is read at all.
  form.ui.quanshang_combox.clear();
  form.ui.quanshang_combox.addItem("A股");
  form.position_huasheng = client->handles().position;
  EXPECT_EQ(read(), std::nullopt);
  EXPECT_EQ(log(), (std::vector<std::string>{
                       "chicang_zhongjie.chicang_zonggu_huasheng,  quanshang或chuangkou代码为空",
                       "chicang_zhongjie.chicang_zonggu_huasheng,  form.position_huasheng句柄为空",
                       "chicang_zhongjie.chicang_zonggu_huasheng,  持仓代码找不到"}));
}

}  // namespace
}  // namespace account_test
