#include "base/table.h"

#include <gtest/gtest.h>

#include "base/errors.h"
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

}  // namespace
