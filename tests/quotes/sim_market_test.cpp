// The simulated market and its local quote server, read through the real HTTP quote feed.
#include "platform/sim/sim_market.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "platform/http_quote_feed.h"
#include "platform/sim/sim_quote_server.h"
#include "quotes_fixture.h"

namespace {

using platform::sim::PathStep;
using platform::sim::QuoteServerFailure;
using platform::sim::SimMarket;
using platform::sim::SimQuoteServer;

const char* kReferer = "https://finance.sina.com.cn";

TEST(SimMarket, ScriptedPathStepsOnEachQuote) {
  quotes_test::ManualClock clock;
  SimMarket market(clock);
  market.set_path("600000", {10.0, 10.05, 10.12});
  EXPECT_EQ(market.price("600000"), 10.0);
  EXPECT_EQ(market.price("600000"), 10.0);  // looking moves nothing
  const auto first = market.quote("600000");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->now, 10.0);
  EXPECT_EQ(first->close, 10.0);
  EXPECT_EQ(first->bid1, 10.0);
  EXPECT_EQ(first->ask1, 10.01);
  EXPECT_EQ(market.quote("600000")->now, 10.05);
  const auto third = market.quote("600000");
  EXPECT_EQ(third->now, 10.12);
  EXPECT_EQ(third->high, 10.12);
  EXPECT_EQ(third->low, 10.0);
  EXPECT_EQ(third->turnover, 3000);  // 1000 shares at each price
  EXPECT_DOUBLE_EQ(third->volume, 1000 * (10.0 + 10.05 + 10.12));
  EXPECT_EQ(market.quote("600000")->now, 10.12);  // stays at the last price
  EXPECT_FALSE(market.quote("600001"));
  EXPECT_EQ(market.price("600001"), 0.0);
}

TEST(SimMarket, PathOnClockTimeAndPriceSteps) {
  quotes_test::ManualClock clock;
  SimMarket market(clock);
  market.set_path("510300", {3.4, 3.45, 3.5}, PathStep::per_second, 2.0);
  EXPECT_EQ(market.quote("510300")->ask1, 3.401);  // a fund steps by 0.001
  clock.advance(1.9);
  EXPECT_EQ(market.price("510300"), 3.4);
  clock.advance(0.2);
  EXPECT_EQ(market.price("510300"), 3.45);
  clock.advance(60);
  EXPECT_EQ(market.price("510300"), 3.5);
}

TEST(SimMarket, RandomWalkMovesByStepsAndRepeatsBySeed) {
  quotes_test::ManualClock clock;
  SimMarket a(clock), b(clock);
  a.set_random_walk("00700", 385.2, 7);
  b.set_random_walk("00700", 385.2, 7);
  double last = 385.2;
  for (int second = 0; second < 50; ++second) {
    clock.advance(1.0);
    const double price = a.price("00700");
    EXPECT_EQ(price, b.price("00700"));
    EXPECT_LE(std::abs(price - last), 0.0100001);
    last = price;
  }
  EXPECT_FALSE(a.quote("09988"));
  a.set_walk_unknown_codes(true);
  EXPECT_GT(a.price("09988"), 0.0);
}

// A shaped walk swings above and below its start in turn, as far as its swing and no farther
// than a little beyond, and its moves are its share of the price.
TEST(SimMarket, ShapedWalkSwingsBothWaysAroundItsStart) {
  quotes_test::ManualClock clock;
  SimMarket market(clock);
  const platform::sim::WalkShape shape{0.001, 0.02, 90.0};
  market.set_random_walk("600000", 10.0, 3, 1.0, shape);
  double last = 10.0;
  int highs = 0, lows = 0;
  bool above = false;
  for (int second = 0; second < 1800; ++second) {
    clock.advance(1.0);
    const double price = market.price("600000");
    EXPECT_LE(std::abs(price - last), 0.0100001);
    EXPECT_LT(std::abs(price - 10.0), 0.3) << "second " << second;
    // Count the swings: out past 1 % on one side after the other.
    if (price >= 10.1 && !above) ++highs, above = true;
    if (price <= 9.9 && (above || lows == 0)) ++lows, above = false;
    last = price;
  }
  EXPECT_GE(highs, 5);
  EXPECT_GE(lows, 5);
  // A dearer stock moves by more than one step a move.
  market.set_random_walk("600519", 1500.0, 3, 1.0, shape);
  clock.advance(1.0);
  const double moved = std::abs(market.price("600519") - 1500.0);
  EXPECT_TRUE(moved == 0.0 || std::abs(moved - 1.5) < 1e-6) << moved;
}

// The market served by the local server and read by the program's feed, with the feed's own
// time limit: a loaded machine may take longer than a short one to answer, and only a stall
// has to outlast it.
class QuoteServer : public ::testing::Test {
 protected:
  QuoteServer() : market(clock), server(market), feed(server.base_url(), kReferer) {
    market.set_path("600000", {10.0, 10.05});
    market.set_name("600000", "浦发银行");
  }

  quotes_test::ManualClock clock;
  SimMarket market;
  SimQuoteServer server;
  platform::HttpQuoteFeed feed;
};

TEST_F(QuoteServer, AnswersInTheServiceFormat) {
  auto answer = feed.query("600000");
  ASSERT_FALSE(answer.failed()) << answer.failure;
  ASSERT_TRUE(answer.record);
  EXPECT_EQ(answer.record->name, "浦发银行");
  EXPECT_EQ(answer.record->now, 10.0);
  EXPECT_EQ(answer.record->ask1, 10.01);
  EXPECT_EQ(answer.record->bid1, 10.0);
  EXPECT_EQ(answer.record->close, 10.0);
  EXPECT_EQ(answer.record->turnover, 1000.0);
  EXPECT_EQ(answer.record->volume, 10000.0);
  EXPECT_EQ(feed.query("600000").record->now, 10.05);  // every query is one request

  answer = feed.query("600001");
  EXPECT_FALSE(answer.failed());
  EXPECT_FALSE(answer.record);
  EXPECT_EQ(server.requests(), 3);
}

TEST_F(QuoteServer, FailsAndStallsOnCommand) {
  server.set_failure(QuoteServerFailure::status_500);
  EXPECT_EQ(feed.query("600000").failure, "HTTP status 500");
  server.set_failure(QuoteServerFailure::empty_body);
  EXPECT_EQ(feed.query("600000").failure, "empty answer");
  server.set_failure(QuoteServerFailure::none);

  server.stall(30);
  const auto stalled = feed.query("600000");
  EXPECT_TRUE(stalled.failed());
  EXPECT_FALSE(stalled.record);
  server.stall(0);
  const auto again = feed.query("600000");
  ASSERT_TRUE(again.record) << again.failure;
}

TEST_F(QuoteServer, RefusesRequestsWithoutReferer) {
  httplib::Client bare(server.base_url());
  const auto result = bare.Get("/list=sh600000");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 403);
}

TEST_F(QuoteServer, ServesSeveralCallersAtOnce) {
  market.set_path("600000", {10.0});
  std::vector<std::thread> callers;
  std::atomic<int> answered{0};
  for (int i = 0; i < 4; ++i) {
    callers.emplace_back([&] {
      for (int k = 0; k < 5; ++k) answered += feed.query("600000").record.has_value();
    });
  }
  for (auto& t : callers) t.join();
  EXPECT_EQ(answered, 20);
}

TEST(QuoteServerLife, StopsWhileARequestIsStalled) {
  quotes_test::ManualClock clock;
  SimMarket market(clock);
  market.set_path("600000", {10.0});
  auto server = std::make_unique<SimQuoteServer>(market);
  platform::HttpQuoteFeed feed(server->base_url(), kReferer, 30.0);
  server->stall(60);
  std::thread caller([&] { feed.query("600000"); });
  // Let the request reach the stalled handler; arriving later only makes it a refused one.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  server.reset();  // wakes the stalled request and joins the server's thread
  caller.join();
}

TEST(QuoteFeed, NoServiceAtTheAddressIsAFailedQuery) {
  platform::HttpQuoteFeed feed("http://127.0.0.1:1", kReferer, 0.3);
  EXPECT_TRUE(feed.query("600000").failed());
  platform::HttpQuoteFeed bad("not a url", kReferer, 0.3);
  EXPECT_TRUE(bad.query("600000").failed());
}

}  // namespace
