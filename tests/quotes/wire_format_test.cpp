// The public quote service's answers as the feed reads them: recorded GBK bodies.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/gbk_text.h"
#include "platform/http_quote_feed.h"

namespace {

using platform::parse_quote_answer;

// 浦发银行 and 平安银行 in GBK.
const std::string kPufa = "\xC6\xD6\xB7\xA2\xD2\xF8\xD0\xD0";
// The last four bytes are the same as in kPufa, so the two names differ only in their first four.
const std::string kPingan = "\xC6\xBD\xB0\xB2\xD2\xF8\xD0\xD0";

// Counted from 0, the fields are the name, open, close, now, high, low, buy, sell, turnover and
// volume (9). Then come five size and price pairs for the bids (10 to 19), five for the asks (20
// to 29), the date (30) and the time (31).
const std::string kPufaLine = "var hq_str_sh600000=\"" + kPufa +
                              ",7.090,7.080,7.120,7.150,7.060,7.110,7.120,23654897,168345678.000,"
                              "52300,7.110,120500,7.100,98700,7.090,64000,7.080,150200,7.070,"
                              "41600,7.120,88300,7.130,70500,7.140,90900,7.150,60300,7.160,"
                              "2024-01-02,15:00:00,00,\";\n";

const std::string kPinganLine =
    "var hq_str_sz000001=\"" + kPingan +
    ",10.500,10.480,10.520,10.600,10.450,10.510,10.520,81234500,853123456.780,"
    "1200,10.510,3400,10.500,5600,10.490,7800,10.480,9000,10.470,"
    "2100,10.520,4300,10.530,6500,10.540,8700,10.550,9900,10.560,"
    "2024-01-02,10:15:30,00,\";\n";

// The comparisons are exact, not approximate: "7.090" must parse to the same double as the literal
// 7.09.
TEST(WireFormat, ReadsEveryFieldByPosition) {
  const auto answer = parse_quote_answer(kPufaLine, "sh600000");
  ASSERT_FALSE(answer.failed()) << answer.failure;
  // Asserted, not expected: the next line dereferences the record, so the test has to stop here
  // without one.
  ASSERT_TRUE(answer.record);
  const auto& r = *answer.record;
  EXPECT_EQ(r.name, "浦发银行");
  EXPECT_EQ(r.open, 7.09);
  EXPECT_EQ(r.close, 7.08);
  EXPECT_EQ(r.now, 7.12);
  EXPECT_EQ(r.high, 7.15);
  EXPECT_EQ(r.low, 7.06);
  EXPECT_EQ(r.buy, 7.11);
  EXPECT_EQ(r.sell, 7.12);
  EXPECT_EQ(r.turnover, 23654897.0);  // shares traded
  EXPECT_EQ(r.volume, 168345678.0);   // money traded
  // The price of the first bid pair is field 11, after its size 52300. In the same way ask1 is
  // field 21, after 41600.
  EXPECT_EQ(r.bid1, 7.11);
  EXPECT_EQ(r.ask1, 7.12);
  EXPECT_EQ(r.date, "2024-01-02");
  EXPECT_EQ(r.time, "15:00:00");
}

// The wanted record stands second, so a parser that took the first record whatever its symbol
// would give 浦发银行.
TEST(WireFormat, FindsTheCodeAmongOthers) {
  const std::string body = kPufaLine + kPinganLine;
  const auto answer = parse_quote_answer(body, "sz000001");
  ASSERT_TRUE(answer.record);
  EXPECT_EQ(answer.record->name, "平安银行");
  EXPECT_EQ(answer.record->ask1, 10.52);
  EXPECT_EQ(answer.record->volume, 853123456.78);
}

// Zeros are values like others: a record full of them is still a record, to be told apart from an
// answer without one.
TEST(WireFormat, SuspendedStockIsARecordOfZeros) {
  const std::string body = "var hq_str_sh600001=\"" + kPufa +
                           ",0.000,0.000,0.000,0.000,0.000,0.000,0.000,0,0.000,"
                           "0,0.000,0,0.000,0,0.000,0,0.000,0,0.000,"
                           "0,0.000,0,0.000,0,0.000,0,0.000,0,0.000,"
                           "2024-01-02,09:00:00,03,\";\n";
  const auto answer = parse_quote_answer(body, "sh600001");
  ASSERT_FALSE(answer.failed());
  ASSERT_TRUE(answer.record);
  EXPECT_EQ(answer.record->now, 0.0);
  EXPECT_EQ(answer.record->ask1, 0.0);
  EXPECT_EQ(answer.record->turnover, 0.0);
}

// The third state of an answer: neither failed nor holding a record. The query worked, but the
// service has nothing for this symbol, so both checks are needed to tell it from a broken answer.
TEST(WireFormat, AnswersThatKnowNothingOfTheCode) {
  struct Case {
    const char* what;
    std::string body;
  } cases[] = {
      {"unknown code", "var hq_str_sh600999=\"\";\n"},
      {"other codes only", kPufaLine + kPinganLine},
      {"a longer code that begins alike", kPufaLine},
  };
  // Matched with the cases by index. "sh60000" is "sh600000" without its last digit, so a search
  // that compared only the beginning of the symbol would wrongly find a record.
  const char* symbols[] = {"sh600999", "sh600519", "sh60000"};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto answer = parse_quote_answer(cases[i].body, symbols[i]);
    EXPECT_FALSE(answer.failed()) << cases[i].what << ": " << answer.failure;
    EXPECT_FALSE(answer.record) << cases[i].what;
  }
}

// A body that can't be read in full must fail as a whole: one bad price gives no record, not a
// record with a gap.
TEST(WireFormat, BrokenAnswersAreFailedQueries) {
  struct Case {
    const char* what;
    std::string body;
  } cases[] = {
      {"empty body", ""},
      {"cut off inside the record", kPufaLine.substr(0, 60)},
      {"cut off before the time", "var hq_str_sh600000=\"" + kPufa + ",7.090,7.080,7.120\";\n"},
      {"not the service's answer", "<html><body>Forbidden</body></html>"},
      {"a price that is no number",
       "var hq_str_sh600000=\"" + kPufa +
           ",7.090,7.080,x.120,7.150,7.060,7.110,7.120,23654897,168345678.000,"
           "52300,7.110,120500,7.100,98700,7.090,64000,7.080,150200,7.070,"
           "41600,7.120,88300,7.130,70500,7.140,90900,7.150,60300,7.160,"
           "2024-01-02,15:00:00,00,\";\n"},
  };
  // The cut at 60 bytes leaves 21 bytes up to the opening quote, 8 of the name, five prices and a
  // comma, so the record has no closing quote.
  for (const auto& c : cases) {
    const auto answer = parse_quote_answer(c.body, "sh600000");
    EXPECT_TRUE(answer.failed()) << c.what;
    EXPECT_FALSE(answer.record) << c.what;
  }
}

// Apart from the exceptions below, 5, 6 and 9 give sh, 0, 1, 2 and 3 give sz, and 4 and 8 give bj.
// The length is not checked ("00" becomes "sz00"), and BILI, which has no leading digit, stays as
// it is.
TEST(WireFormat, ServiceSymbolsByFirstDigit) {
  // The Shanghai convertible bonds begin 110, 111, 113 or 118 among the Shenzhen "1" codes, and
  // the Beijing stocks numbered 920 among the Shanghai "9" codes.
  const std::pair<const char*, const char*> cases[] = {
      {"600000", "sh600000"}, {"510300", "sh510300"}, {"900901", "sh900901"},
      {"000001", "sz000001"}, {"300750", "sz300750"}, {"159915", "sz159915"},
      {"200002", "sz200002"}, {"830799", "bj830799"}, {"430047", "bj430047"},
      {"00", "sz00"},         {"BILI", "BILI"},       {"113050", "sh113050"},
      {"110059", "sh110059"}, {"111000", "sh111000"}, {"118000", "sh118000"},
      {"123001", "sz123001"}, {"127018", "sz127018"}, {"128136", "sz128136"},
      {"920002", "bj920002"},
  };
  for (const auto& [code, symbol] : cases) {
    EXPECT_EQ(platform::service_symbol(code), std::string(symbol)) << code;
  }
  // Nothing that could change the request.
  for (const char* code : {"", "60 000", "6000&1", "600/00", "浦发"}) {
    // A refused code gives no symbol at all, not a cleaned one: "60 000" must not turn into a
    // query for 60000.
    EXPECT_FALSE(platform::service_symbol(code)) << code;
  }
}

TEST(WireFormat, GbkTextBothWays) {
  EXPECT_EQ(platform::gbk_to_utf8(kPufa), "浦发银行");
  EXPECT_EQ(platform::utf8_to_gbk("平安银行"), kPingan);
  EXPECT_EQ(platform::gbk_to_utf8("ST" + kPingan), "ST平安银行");
  // A cut-off double-byte character is replaced, not dropped with what follows.
  EXPECT_EQ(platform::gbk_to_utf8(kPufa.substr(0, 3)), "浦\xEF\xBF\xBD");
  // The four bytes of the emoji are one character, so they give one "?". The literal is split
  // before B because B is a hex digit and would be read as part of the escape \x80.
  EXPECT_EQ(platform::utf8_to_gbk("A\xF0\x9F\x98\x80"
                                  "B"),
            "A?B");
}

// The same replacements on every system, whatever converts there (iconv, or Windows' code page
// 936, which would also give private-use characters for GBK's user-defined areas).
TEST(WireFormat, GbkTextReplacesWhatDoesNotConvert) {
  const std::string bad = "\xEF\xBF\xBD";
  // A pair that does not convert gives one mark for each byte, as FE FE and A2 E3 show. Where the
  // second byte is ASCII, only the first is replaced: 81 20 keeps its blank and A1 7F its 7F.
  const std::vector<std::pair<std::string, std::string>> from_gbk = {
      {"\x80", "€"},
      {"\xFF", bad},
      {"\x81 A", bad + " A"},
      {"\xA1\x7F", bad + "\x7F"},
      {"a\xFE\xFE"
       "b",
       "a" + bad + bad + "b"},  // a user-defined area
      {"\xA2\xE3", bad + bad},
  };
  for (const auto& [gbk, utf8] : from_gbk) EXPECT_EQ(platform::gbk_to_utf8(gbk), utf8) << utf8;
  // In this direction a bad sequence gives a single "?" whatever its length: three bytes for the
  // surrogate, two for the overlong form.
  const std::vector<std::pair<std::string, std::string>> to_gbk = {
      {"€", "\x80"},
      {"é", "\xA8\xA6"},
      {"\xED\xA0\x80"
       "x",
       "?x"},                 // a surrogate
      {"\xC0\x80", "?"},      // an overlong form
      {"\xEE\x93\x85", "?"},  // a private-use character
  };
  for (const auto& [utf8, gbk] : to_gbk) EXPECT_EQ(platform::utf8_to_gbk(utf8), gbk) << utf8;
}

}  // namespace
