/*
 * Times the number and table helpers of base one call at a time, with each result passed to
 * DoNotOptimize so that the call is not optimised away. The benchmarks share no state. The number
 * inputs move a little after each pass, while the text and the CSV stay fixed.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "base/number_parse.h"
#include "base/number_text.h"
#include "base/rounding.h"
#include "base/table.h"

namespace {

void BM_NumText(benchmark::State& state) {
  double x = 10.24;
  for (auto _ : state) {
    benchmark::DoNotOptimize(base::num_text(x));
    x += 0.01;
  }
}
BENCHMARK(BM_NumText);

void BM_ReadFloat(benchmark::State& state) {
  const std::string text = " 12.345 ";
  for (auto _ : state) benchmark::DoNotOptimize(base::read_float(text));
}
BENCHMARK(BM_ReadFloat);

void BM_RoundExact(benchmark::State& state) {
  // The double nearest to 2.675 lies just below it, so the first pass rounds a near-tie at two
  // decimals.
  double x = 2.675;
  for (auto _ : state) {
    benchmark::DoNotOptimize(base::round_exact(x, 2));
    x += 1e-7;
  }
}
BENCHMARK(BM_RoundExact);

void BM_RoundScaled(benchmark::State& state) {
  double x = 2.675;
  for (auto _ : state) {
    benchmark::DoNotOptimize(base::round_scaled(x, 2));
    x += 1e-7;
  }
}
BENCHMARK(BM_RoundScaled);

void BM_ReadPointTableCsv(benchmark::State& state) {
  const std::string csv =
      "\xEF\xBB\xBF"
      "分辨率,基坐标,偏移,行高\r\n"
      "2560_1440,120_30_80_20,0_0,22\r\n"
      "2560_1440,60_25_90_20,100_0,22\r\n"
      "2560_1440,60_25_90_20,200_0,22\r\n"
      "2560_1440,40_10_60_18,NULL,NULL\r\n";
  for (auto _ : state) benchmark::DoNotOptimize(base::from_csv(csv));
}
BENCHMARK(BM_ReadPointTableCsv);

}  // namespace
