// zolvane-driver-fuzz: random scripts through the headless driver, looking for crashes, hangs,
// sanitizer reports and files written outside data/ and picture/.
//
//   zolvane-driver-fuzz DRIVER [--seed N] [--scripts N] [--commands N] [--jobs N]
//                       [--seconds N] [--keep FOLDER]
//
// DRIVER is zolvane-script; each script runs in a fresh program folder holding the project's
// my.ui and shipped data.
//
// Script i is made from seed N + i, so `--seed N+i --scripts 1` runs exactly that script again.
// It stops after --scripts scripts (default 100) or once --seconds (default none) have passed,
// whichever comes first, and at the first finding; the finding's script is written to the
// --keep folder (default: the working folder) as driver-fuzz-SEED.txt. Exit status 0 when
// nothing was found, 1 after a finding, 2 for bad arguments.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/number_parse.h"
#include "driver_run.h"
#include "script_generator.h"

namespace {

struct Options {
  driver_fuzz::DriverSetup setup;
  std::uint64_t seed = 1;
  long long scripts = 100;
  int commands = 40;
  int jobs = 4;
  long long seconds = 0;  // no limit
  std::filesystem::path keep = ".";
};

bool parse(int argc, char** argv, Options& o) {
  if (argc < 2) return false;
  // The driver starts in a working folder of its own.
  o.setup.driver = std::filesystem::absolute(argv[1]);
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const std::string value = argv[i + 1];
    if (name == "--keep") {
      o.keep = value;
      continue;
    }
    const auto n = base::read_int(value);
    if (!n || *n < 0) return false;
    if (name == "--seed") {
      o.seed = static_cast<std::uint64_t>(*n);
    } else if (name == "--scripts") {
      o.scripts = *n;
    } else if (name == "--commands") {
      o.commands = static_cast<int>(*n);
    } else if (name == "--jobs") {
      o.jobs = static_cast<int>(std::max(1LL, *n));
    } else if (name == "--seconds") {
      o.seconds = *n;
    } else {
      return false;
    }
  }
  return argc % 2 == 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::cerr << "usage: zolvane-driver-fuzz DRIVER [--seed N] [--scripts N] "
                 "[--commands N] [--jobs N] [--seconds N] [--keep FOLDER]\n";
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const auto out_of_time = [&] {
    return o.seconds > 0 &&
           std::chrono::steady_clock::now() - start > std::chrono::seconds(o.seconds);
  };
  std::cout << "driver fuzz: seed " << o.seed << ", up to " << o.scripts << " scripts of "
            << o.commands << " commands, " << o.jobs << " at a time" << std::endl;

  std::atomic<long long> next{0};
  std::atomic<long long> done{0};
  std::atomic<bool> found{false};
  std::mutex report;
  const auto worker = [&] {
    for (long long i = next++; i < o.scripts && !found && !out_of_time(); i = next++) {
      const std::uint64_t seed = o.seed + static_cast<std::uint64_t>(i);
      const std::string script = driver_fuzz::random_script(seed, o.commands);
      const auto finding = driver_fuzz::run_script(o.setup, script);
      ++done;
      if (!finding) continue;
      found = true;
      const auto file = o.keep / ("driver-fuzz-" + std::to_string(seed) + ".txt");
      std::ofstream(file, std::ios::binary) << script;
      std::lock_guard lock(report);
      std::cout << "driver fuzz: seed " << seed << ": " << finding.what
                << "\n  script: " << file.string() << "\n  again: " << argv[0] << ' ' << argv[1]
                << " --seed " << seed << " --scripts 1 --commands " << o.commands << "\n"
                << finding.err << std::endl;
    }
  };
  std::vector<std::thread> threads;
  for (int j = 0; j < o.jobs; ++j) threads.emplace_back(worker);
  for (auto& t : threads) t.join();

  const auto elapsed =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
  std::cout << "driver fuzz: " << done << " scripts, " << done * o.commands << " commands in "
            << elapsed.count() << " s: " << (found ? "a finding" : "nothing found") << std::endl;
  return found ? 1 : 0;
}
