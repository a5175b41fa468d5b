// The code-row locators on the lists the simulated clients draw, read by the real OCR engine:
// holdings and open orders of several codes, the code sought among them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/script_runner.h"
#include "support/program_folder.h"

namespace {

struct Search {
  const char* locate;
  const char* expected;
};

struct Case {
  const char* market;
  const char* setup;  // client, account and the position query
  std::vector<Search> searches;
};

// The first client's lists use row 0 (holdings) and row 2 (orders) of the point table: code
// cell [10, 28, 94, 50] in the first row, rows 24 pixels apart. The second client's panels
// have their code cells at [2, 54, 44, 75], rows 24 pixels apart.
const char* const kFirstClient =
    "sim vizezaz 3 2560_1440\nsim cash vizezaz 100000\n"
    "sim holding vizezaz 000001 300\nsim holding vizezaz 600000 1500 1000\n"
    "sim holding vizezaz 600519 200\n"
    "sim order vizezaz 600000 S 10.8 200\nsim order vizezaz 000001 B 9.5 300\n"
    "sim order vizezaz 600519 B 1500 10\nsim order vizezaz 600000 S 10.9 100\n"
    "market path 600000 10.5\nclick fristquery\n";
const char* const kHongKong =
    "sim huasheng 2 港股\nsim cash huasheng 1000000\n"
    "sim holding huasheng 09988 300\nsim holding huasheng 00700 1500 1000\n"
    "sim holding huasheng 01810 200\n"
    "sim order huasheng 00700 S 380.2 200\nsim order huasheng 09988 B 80.5 500\n"
    "market path 00700 350.2\nselect quanshang_combox 1\nclick fristquery\n";
const char* const kUnitedStates =
    "sim huasheng 2 美股\nsim cash huasheng 1000000\n"
    "sim holding huasheng AAPL 300\nsim holding huasheng BILI 1500\n"
    "sim holding huasheng TSLA 200\n"
    "sim order huasheng BILI S 25.2 200\nsim order huasheng AAPL B 180.5 10\n"
    "sim order huasheng BILI S 25.5 100\n"
    "market path BILI 23.45\nselect quanshang_combox 2\nclick fristquery\n";

TEST(Locators, FindTheRowsOfTheCodeInHoldingsAndOrders) {
  const testing_support::ProgramFolder folder;
  const Case cases[] = {
      {"A股",
       kFirstClient,
       {{"locate holdings 600000", "row 1 [10, 52, 94, 74]\n"},
        {"locate holdings 600519", "row 2 [10, 76, 94, 98]\n"},
        {"locate holdings 601398", "none\n"},
        {"locate orders 600000", "row 0 [10, 28, 94, 50]\nrow 3 [10, 100, 94, 122]\n"},
        {"locate orders 000001", "row 1 [10, 52, 94, 74]\n"},
        {"locate orders 601398", "none\n"},
        {"sim coverorders vizezaz on\nlocate orders 600000", "not read\n"}}},
      {"港股",
       kHongKong,
       {{"locate holdings 00700", "row 1 [2, 78, 44, 99]\n"},
        {"locate holdings 03690", "none\n"},
        {"locate orders 00700", "row 0 [2, 54, 44, 75]\n"},
        {"locate orders 09988", "row 1 [2, 78, 44, 99]\n"},
        {"sim coverorders huasheng on\nlocate orders 00700", "not read\n"}}},
      {"美股",
       kUnitedStates,
       {{"locate holdings BILI", "row 1 [2, 78, 44, 99]\n"},
        {"locate holdings TSLA", "row 2 [2, 102, 44, 123]\n"},
        {"locate orders BILI", "row 0 [2, 54, 44, 75]\nrow 2 [2, 102, 44, 123]\n"},
        {"locate orders MSFT", "none\n"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.market);
    std::string script = c.setup;
    std::string expected;
    for (const auto& search : c.searches) {
      script += std::string(search.locate) + "\n";
      expected += search.expected;
    }
    const std::string out = e2e::run_clean(folder.path(), script);
    // The client's start line first.
    const auto start = out.find('\n');
    ASSERT_NE(start, std::string::npos) << out;
    EXPECT_EQ(out.substr(start + 1), expected);
  }
}

}  // namespace
