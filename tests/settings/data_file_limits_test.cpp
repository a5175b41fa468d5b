// Every data file the program reads is bounded: one over 1 MiB, or one holding a NUL byte, is
// refused whole with one line naming it and nothing of it applied; one read without a usable
// record gets one line naming it. The same for each reader.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "base/table.h"
#include "settings/save_data1.h"
#include "settings/settings_files.h"
#include "settings_fixture.h"

namespace settings_test {
namespace {

using settings::save_data1;

struct Reader {
  const char* name;
  std::string rel;    // the file below the program folder
  std::string label;  // the reader's log label
  // A file of this reader is the prefix, a filler of 'x' and the suffix: the filler sets its
  // size without touching what is applied.
  std::string prefix;
  std::string suffix;
  std::function<void(Fixture&)> prepare;
  // Reads the file and tells whether what it holds was applied.
  std::function<bool(Fixture&)> read;
};

const Reader readers[] = {
    {"grid_settings", "data/A股/shezhi/600000/g.txt", "save_data1.read_wangge2",
     "fangda2,pad\r\n7,", "\r\n",
     [](Fixture& f) {
       f.form.ui.wanggename_txt.setText("g");
       f.form.ui.fangda2.setText("keep");
     },
     [](Fixture& f) {
       save_data1().read_wangge2(f.form, "A股", "600000");
       return f.form.ui.fangda2.text() == "7";
     }},
    {"trade_settings", "data/A股/shezhi/600000/5.txt", "save_data1.read_shezhi2",
     "dang1,pad\r\n0.03,", "\r\n",
     [](Fixture& f) {
       f.form.ui.lanindex.setText("5");
       f.form.ui.dang1.setText("keep");
     },
     [](Fixture& f) {
       save_data1().read_shezhi2(f.form, "A股", "600000");
       return f.form.ui.dang1.text() == "0.03";
     }},
    {"point_table", "data/A股/point/2560_1440.csv", "save_data1.read_point_csv2", "a,pad\r\n1,",
     "\r\n", [](Fixture&) {},
     [](Fixture& f) {
       return save_data1().read_point_csv2(f.form, "A股", "2560_1440").rows() == 1;
     }},
    {"size_table", "data/A股/size/2560_1440.csv", "save_data1.read_jubin_size2", "a,pad\r\n1,",
     "\r\n", [](Fixture&) {},
     [](Fixture& f) {
       return save_data1().read_jubin_size2(f.form, "A股", "2560_1440").rows() == 1;
     }},
    {"lot_rows", "data/A股/chouma/600000/9.txt", "save_data1.read_lan2",
     "sellchouma,buychouma,pad\r\n1,2,", "\r\n",
     [](Fixture& f) { f.form.ui.lanindex.setText("9"); },
     [](Fixture& f) { return save_data1().read_lan2(f.form, "A股", "600000").size() == 1; }},
    {"code_list", "data/A股/code/codelist.txt", "save_data1.read_code2", "1_600000_A\n", "\n",
     [](Fixture&) {},
     [](Fixture& f) {
       const auto entries = save_data1().read_code2(f.form, "A股");
       return !entries.empty() && entries[0] == "1_600000_A";
     }},
    {"order_record", "data/600000/order/zhen.txt", "save_order.read_lastjiage", "",
     "\n600000,S,10.8,100\n", [](Fixture&) {},
     [](Fixture& f) { return save_data1().read_lastjiage2(f.form, false) == "600000,S,10.8,100"; }},
};

// A file of the reader of exactly `size` bytes that it applies.
std::string file_of(const Reader& r, std::size_t size) {
  return r.prefix + std::string(size - r.prefix.size() - r.suffix.size(), 'x') + r.suffix;
}

enum class Outcome { applied, too_large, nul, no_record };

struct Content {
  const char* name;
  std::function<std::string(const Reader&)> bytes;
  Outcome outcome;
};

constexpr std::size_t kMiB = 1024 * 1024;

const Content contents[] = {
    {"exactly_1MiB", [](const Reader& r) { return file_of(r, kMiB); }, Outcome::applied},
    {"1MiB_and_1_byte", [](const Reader& r) { return file_of(r, kMiB + 1); }, Outcome::too_large},
    {"10MB_single_line", [](const Reader&) { return std::string(10'000'000, 'x'); },
     Outcome::too_large},
    {"NUL_byte",
     [](const Reader& r) {
       std::string bytes = file_of(r, 200);
       bytes[r.prefix.size()] = '\0';
       return bytes;
     },
     Outcome::nul},
    {"empty", [](const Reader&) { return std::string(); }, Outcome::no_record},
};

class DataFile : public ::testing::TestWithParam<std::tuple<const Reader*, const Content*>> {};

TEST_P(DataFile, IsBoundedAndNamedWhenItIsRefusedOrHoldsNothingUsable) {
  const Reader& r = *std::get<0>(GetParam());
  const Content& c = *std::get<1>(GetParam());
  Fixture f;
  r.prepare(f);
  f.folder.write(r.rel, c.bytes(r));
  const bool applied = r.read(f);
  EXPECT_EQ(applied, c.outcome == Outcome::applied);
  const std::string file = f.text(f.path(r.rel));
  std::vector<std::string> lines;
  if (c.outcome == Outcome::too_large) lines = {r.label + ",文件大于1MiB,不读取:" + file};
  if (c.outcome == Outcome::nul) lines = {r.label + ",文件含有NUL字节,不读取:" + file};
  if (c.outcome == Outcome::no_record) lines = {f.no_record(r.label, r.rel)};
  EXPECT_EQ(f.log(), lines);
}

std::vector<const Reader*> all_readers() {
  std::vector<const Reader*> out;
  for (const Reader& r : readers) out.push_back(&r);
  return out;
}

std::vector<const Content*> all_contents() {
  std::vector<const Content*> out;
  for (const Content& c : contents) out.push_back(&c);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Table, DataFile,
                         ::testing::Combine(::testing::ValuesIn(all_readers()),
                                            ::testing::ValuesIn(all_contents())),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)->name) + "_" +
                                  std::get<1>(info.param)->name;
                         });

// The bounded reader itself: the limit is the largest size read, and no more than the limit
// and one byte of a larger file is held.
TEST(ReadFileWithin, TakesUpToTheLimitAndRefusesMore) {
  Fixture f;
  f.folder.write("data/x.bin", std::string(10, 'a'));
  const auto exact = base::read_file_within(f.path("data/x.bin"), 10);
  EXPECT_EQ(exact.bytes, std::string(10, 'a'));
  EXPECT_FALSE(exact.too_large);
  const auto over = base::read_file_within(f.path("data/x.bin"), 9);
  EXPECT_FALSE(over.bytes);
  EXPECT_TRUE(over.too_large);
  const auto folder = base::read_file_within(f.path("data"), 9);
  EXPECT_FALSE(folder.bytes);
  EXPECT_FALSE(folder.too_large);
}

}  // namespace
}  // namespace settings_test
