#include "base/table.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/errors.h"
#include "base/utf8_path.h"
#include "support/program_folder.h"

namespace {

TEST(Csv, WritesBomCrLfAndNullForMissingCells) {
  base::Table t({"分辨率", "基坐标", "偏移", "行高"});
  t.add_row({"2560_1440", "120_30_80_20", std::nullopt, "22"});
  t.add_row({"a,b", "say \"hi\"", "", "x"});
  EXPECT_EQ(base::to_csv(t),
            "\xEF\xBB\xBF分辨率,基坐标,偏移,行高\r\n"
            "2560_1440,120_30_80_20,NULL,22\r\n"
            "\"a,b\",\"say \"\"hi\"\"\",,x\r\n");
}

TEST(Csv, ReadsBackWhatItWrites) {
  base::Table t({"a", "b"});
  t.add_row({"1", std::nullopt});
  t.add_row({"x\ny", "q\"q"});
  EXPECT_EQ(base::from_csv(base::to_csv(t)), t);
}

TEST(Csv, ReadsHandEditedText) {
  const auto t = base::from_csv("a,b,c\n1,,3\n\n4,5\n");
  ASSERT_EQ(t.rows(), 2u);
  EXPECT_EQ(t.at(0, 0), "1");
  EXPECT_FALSE(t.at(0, 1).has_value());
  EXPECT_FALSE(t.at(1, 2).has_value());  // short rows are padded
  EXPECT_EQ(t.at(1, "b"), "5");
  EXPECT_THROW((void)t.at(2, 0), base::IndexError);
  EXPECT_TRUE(base::from_csv("").empty());
}

TEST(Files, AtomicWriteReplacesAndLeavesNoTemporary) {
  testing_support::ProgramFolder folder(false, false);
  const auto file = folder / "x.csv";
  ASSERT_TRUE(base::write_file_atomic(file, "one"));
  ASSERT_TRUE(base::write_file_atomic(file, "two"));
  EXPECT_EQ(base::read_file(file), "two");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path()))
    ++entries;
  EXPECT_EQ(entries, 2);  // picture/ and x.csv
  EXPECT_FALSE(base::write_file_atomic(folder / "missing" / "x.csv", "y"));
  EXPECT_FALSE(base::read_file(folder / "absent").has_value());
}

// A kill during a write leaves the temporary file behind; only files of the writer's own naming
// are taken for such leftovers.
TEST(Files, LeftoversOfAtomicWritesAreRemovedAndNothingElse) {
  testing_support::ProgramFolder folder(false, false);
  const auto data = folder / "data";
  const std::vector<std::string> leftovers = {"x.csv.tmp123",
                                              "A股/shezhi/600000/1.txt.tmp999999999"};
  const std::vector<std::string> kept = {"x.csv",           "notes.tmp", "x.tmp12a",
                                         "x.tmp1234567890", ".tmp5",     "A股/shezhi/600000/1.txt"};
  for (const auto& name : leftovers) folder.write("data/" + name, "half");
  for (const auto& name : kept) folder.write("data/" + name, "whole");
  folder.write("picture/y.csv.tmp7", "not below data");
  base::remove_atomic_leftovers(data);
  for (const auto& name : leftovers)
    EXPECT_FALSE(std::filesystem::exists(data / base::utf8_path(name))) << name;
  for (const auto& name : kept)
    EXPECT_TRUE(std::filesystem::exists(data / base::utf8_path(name))) << name;
  EXPECT_TRUE(std::filesystem::exists(folder / "picture/y.csv.tmp7"));
  base::remove_atomic_leftovers(folder / "absent");  // nothing to do, nothing thrown
}

#ifndef _WIN32  // FIFOs and /dev/zero are POSIX's
// A FIFO would block the reader until some writer comes, and /dev/zero never ends: the one
// file reader reads regular files only, whatever the name or a link says.
TEST(Files, OnlyARegularFileIsRead) {
  testing_support::ProgramFolder folder(false, false);
  const auto fifo = folder / "fifo.csv";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const auto zero = folder / "zero.csv";
  std::filesystem::create_symlink("/dev/zero", zero);
  for (const auto& path : {fifo, zero, folder / "picture"}) {
    EXPECT_FALSE(base::read_file(path).has_value()) << path;
  }
  ASSERT_TRUE(base::write_file_atomic(folder / "real.csv", "a"));
  std::filesystem::create_symlink(folder / "real.csv", folder / "link.csv");
  EXPECT_EQ(base::read_file(folder / "link.csv"), "a");
}
#endif

}  // namespace
