// zolvane-soak: automatic trading on the simulated desktop for many orders, with faults drawn
// from a seed, checked after every event against the simulated account.
//
//   zolvane-soak [--market A股|港股|美股] [--seed N] [--orders N] [--speed X] [--seconds S]
//                [--trace FILE] [--cash AMOUNT]
//
// --market: the A-share client (A股, the default) or the HK/US client (港股, or 美股 with a
// stock priced above 1,000);
// --orders: orders to reach in the account (50); --speed: how many times faster than real time
// the simulated clock runs (20); --seconds: real seconds after which the run ends short (170);
// --trace: a file that gets every event of the run with its simulated time; --cash: the
// account's cash (the market's default: 100,000 for A股, 30,000,000 for 港股).
// It counts duplicates (two automatic orders of the code open at once), untracked orders (one
// open while nothing is pending, for longer than one timeout period), booking drift (the net
// position shown against the net the account filled), stale trading (an order decided while
// the price loop was stopped or on a quote more than 3 s old), stalls (no order for half an
// hour of the clock while the price stands at levels the grid may trade) and late acceptances
// left standing (an order the broker took after its failed submission's cancels that the
// program neither cancelled nor tracked within one timeout period), and prints them with the number
// of orders and fills and the command that replays the seed. It also counts the submissions
// logged "递交失败" and, of them, those the broker had taken in time for the check.
//
// Exit status: 0 when the six counts are 0; 1 when one is not; 3 when the time ran out first;
// 2 for bad arguments.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "base/number_parse.h"
#include "soak.h"

namespace {

namespace fs = std::filesystem;

// A fresh program folder with the layout and default data that lie beside this program.
fs::path program_folder(const fs::path& beside, unsigned seed) {
  const fs::path folder =
      fs::temp_directory_path() / ("zolvane-soak-" + std::to_string(seed) + "-" +
                                   std::to_string(static_cast<long>(::getpid())));
  fs::remove_all(folder);
  fs::create_directories(folder / "picture");
  fs::copy_file(beside / "my.ui", folder / "my.ui");
  fs::copy(beside / "data", folder / "data", fs::copy_options::recursive);
  return folder;
}

bool parse(int argc, char** argv, soak::Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    if (name == "--trace") {
      options.trace = argv[i + 1];
      continue;
    }
    if (name == "--market") {
      options.market = argv[i + 1];
      continue;
    }
    const auto value = base::read_float(argv[i + 1]);
    if (!value || *value <= 0) return false;
    if (name == "--seed") {
      options.seed = static_cast<unsigned>(*value);
    } else if (name == "--orders") {
      options.orders = static_cast<long>(*value);
    } else if (name == "--speed") {
      options.clock_speed = *value;
    } else if (name == "--seconds") {
      options.real_seconds = *value;
    } else if (name == "--cash") {
      options.cash = *value;
    } else {
      return false;
    }
  }
  return argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
  soak::Options options;
  auto market = parse(argc, argv, options) ? soak::Market::named(options.market) : std::nullopt;
  if (market && options.cash) market = market->with_cash(*options.cash);
  if (!market) {
    std::cerr << "usage: zolvane-soak [--market A股|港股|美股] [--seed N] [--orders N] [--speed X] "
                 "[--seconds S] [--trace FILE] [--cash AMOUNT]\n";
    return 2;
  }
  const fs::path beside = fs::canonical("/proc/self/exe").parent_path();
  const fs::path folder = program_folder(beside, options.seed);
  int status = 0;
  {
    soak::Soak run(options, *market, folder);
    status = run.run();
  }
  fs::remove_all(folder);
  return status;
}
