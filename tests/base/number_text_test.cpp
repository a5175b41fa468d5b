/*
 * Pins number and text conversions and the two rounding rules with tables of inputs and exact
 * results. The read functions return an empty optional for text they refuse, while to_int and
 * to_float throw base::ValueError. Each table prints the input on a mismatch, so a failing row
 * names itself.
 */
#include "base/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/errors.h"
#include "base/number_parse.h"
#include "base/rounding.h"
#include "base/text.h"

namespace {

// The rows fix where the form switches: 0.0001 and 9999999999999998.0 are still positional, 1e-05
// and 1e+16 are not. 0.1 + 0.2 needs all 17 digits to read back as the same double.
TEST(NumText, ShortestRoundTripInPositionalOrExponentForm) {
  const struct {
    double x;
    const char* text;
  } cases[] = {
      {2.0, "2.0"},
      {0.57, "0.57"},
      {1e-05, "1e-05"},
      {-0.0, "-0.0"},
      {0.0, "0.0"},
      {10.24, "10.24"},
      {0.0001, "0.0001"},
      {1e16, "1e+16"},
      {123456789012345.6, "123456789012345.6"},
      {1.2345678901234568e+17, "1.2345678901234568e+17"},
      {-2.5, "-2.5"},
      {0.1 + 0.2, "0.30000000000000004"},
      {100.0, "100.0"},
      {9999999999999998.0, "9999999999999998.0"},
      {1.5e-10, "1.5e-10"},
      {2.38, "2.38"},
  };
  for (const auto& c : cases) EXPECT_EQ(base::num_text(c.x), c.text) << c.text;
}

// 2.675 is stored slightly below the tie, so the exact rule gives 2.67, while scaling by 100 first
// lands on 267.5 and gives 2.68. 0.125 and 0.375 are stored exactly, and their ties go to the even
// digit.
TEST(Rounding, ExactAndScaledRulesDifferOnStoredTies) {
  EXPECT_EQ(base::round_exact(2.675, 2), 2.67);
  EXPECT_EQ(base::round_scaled(2.675, 2), 2.68);
  EXPECT_EQ(base::round_exact(0.125, 2), 0.12);
  EXPECT_EQ(base::round_scaled(0.125, 2), 0.12);
  EXPECT_EQ(base::round_exact(0.375, 2), 0.38);
  EXPECT_EQ(base::round_exact(10.0 + 10.0 * 0.024, 2), 10.24);
  EXPECT_EQ(base::round_exact(9.8 - 9.8 * 0.024, 2), 9.56);
  EXPECT_EQ(base::num_text(base::round_exact(12.5 + 12.5 * 0.024, 2)), "12.8");
  // Minus zero compares equal to zero, so only signbit can show that one rule keeps the sign and
  // the other drops it.
  EXPECT_TRUE(std::signbit(base::round_exact(-0.001, 2)));
  EXPECT_FALSE(std::signbit(base::round_scaled(-0.001, 2)));
}

// A value too small for a double reads as zero (1e-400), one too large is refused (1e400).
TEST(ReadFloat, AcceptsDecimalAndExponentFormsWithBlanks) {
  const struct {
    const char* text;
    double value;
  } ok[] = {{"2", 2.0},  {"2.", 2.0},        {".5", 0.5},    {"1e-3", 0.001}, {" -1.5 ", -1.5},
            {"+3", 3.0}, {"\f12.5\n", 12.5}, {"1E2", 100.0}, {"-0", -0.0},    {"1e-400", 0.0}};
  for (const auto& c : ok) {
    const auto v = base::read_float(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(*v, c.value) << c.text;
  }
  for (const char* bad : {"", " ", "abc", "1,000", "0x10", "1_0", "inf", "nan", "1e400", "1.2.3",
                          ".", "e5", "1e", "12a", "--1", "+-1"}) {
    EXPECT_FALSE(base::read_float(bad).has_value()) << bad;
  }
}

TEST(ReadInt, AcceptsSignedDigitsOnly) {
  EXPECT_EQ(base::read_int(" 100 "), 100);
  EXPECT_EQ(base::read_int("-12"), -12);
  EXPECT_EQ(base::read_int("+7"), 7);
  for (const char* bad : {"", "1.5", "1e3", "1,000", "abc", "--1", "+", "12 3"}) {
    EXPECT_FALSE(base::read_int(bad).has_value()) << bad;
  }
  EXPECT_THROW(base::to_int("1.5"), base::ValueError);
  EXPECT_THROW(base::to_float(""), base::ValueError);
}

// A reading of a money figure that lost, gained or moved a mark is no amount: run together, the
// figures of "4,444,444.44" read a hundred times as much.
TEST(ReadGroupedMoney, TheMarksMustStandWhereTheLayoutPutsThem) {
  // The last mark stands before two decimals and the others between groups of three, so a mark
  // read as the wrong kind can still be placed: "98,945,60" is 98945.6. The 22-digit amount is
  // refused although its marks stand right.
  const struct {
    const char* text;
    std::optional<double> amount;
  } cases[] = {
      {"0.00", 0.0},
      {"7.77", 7.77},
      {"2,345.60", 2345.6},
      {"89,460.00", 89460.0},
      {"4,444,444.44", 4444444.44},
      {"9,507.607.63", 9507607.63},  // a comma read as a point where only a mark can stand
      {"98,945,60", 98945.6},
      {"444444444", std::nullopt},
      {"4,444,44444", std::nullopt},
      {"44,444..00", std::nullopt},
      {"7747", std::nullopt},
      {"535555.55", std::nullopt},
      {"1234.56", std::nullopt},
      {",123.45", std::nullopt},
      {"01.00", std::nullopt},
      {"0,123.45", std::nullopt},
      {"1.2", std::nullopt},
      {"12.3a", std::nullopt},
      {" 1.00", std::nullopt},
      {"", std::nullopt},
      {"1,234,567,890,123,456,789,012.00", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(base::read_grouped_money(c.text), c.amount) << c.text;
}

// The Chinese character takes three bytes in UTF-8 but counts as one. Splitting keeps empty parts,
// so empty text gives one empty part.
TEST(Text, LengthCountsCharactersNotBytes) {
  EXPECT_EQ(base::text_length("A股"), 2u);
  EXPECT_EQ(base::text_length("600000"), 6u);
  EXPECT_EQ(base::split("3_600000_AB_C", "_"),
            (std::vector<std::string>{"3", "600000", "AB", "C"}));
  EXPECT_EQ(base::split("", "_"), (std::vector<std::string>{""}));
  EXPECT_EQ(base::split("100,,200", ","), (std::vector<std::string>{"100", "", "200"}));
}

}  // namespace
