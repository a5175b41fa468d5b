#include "control/program_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "support/program_folder.h"

namespace {

namespace fs = std::filesystem;

// A program file in one folder and links to it and to its folder in another.
class ProgramFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    real = fs::canonical(place.path()) / "real";
    fs::create_directories(real);
    std::ofstream(real / "zolvane") << "program";
    fs::create_directories(place.path() / "links");
    fs::create_symlink(real / "zolvane", place.path() / "links" / "zolvane");
    fs::create_directory_symlink(real, place.path() / "links" / "folder");
  }

  testing_support::ProgramFolder place{false, false};
  fs::path real;
};

TEST_F(ProgramFolder, IsTheFolderOfTheProgramFile) {
  EXPECT_EQ(control::program_folder((real / "zolvane").c_str()), real);
}

TEST_F(ProgramFolder, FollowsALinkToTheProgramFile) {
  EXPECT_EQ(control::program_folder((place.path() / "links" / "zolvane").c_str()), real);
  EXPECT_EQ(control::program_folder((place.path() / "links" / "folder" / "zolvane").c_str()), real);
}

TEST_F(ProgramFolder, MakesARelativeStartPathAbsolute) {
  const fs::path before = fs::current_path();
  fs::current_path(place.path() / "links");
  const fs::path found = control::program_folder("./zolvane");
  fs::current_path(before);
  EXPECT_EQ(found, real);
}

TEST_F(ProgramFolder, HasNoTrailingSeparator) {
  const std::string text = control::program_folder((real / "zolvane").c_str()).string();
  EXPECT_NE(text.back(), '/');
}

// Found on the search path: argv[0] is a bare name, which says nothing about the folder, so
// the running program itself (this test) is asked.
TEST(ProgramFolderOfThisProgram, ComesFromTheSystemWhenTheStartPathNamesNoFolder) {
  const fs::path self = fs::canonical("/proc/self/exe").parent_path();
  EXPECT_EQ(control::program_folder("zolvane"), self);
  EXPECT_EQ(control::program_folder(nullptr), self);
  EXPECT_EQ(control::program_folder(""), self);
  // A start path that leads nowhere is no better.
  EXPECT_EQ(control::program_folder("/no/such/folder/zolvane"), self);
}

}  // namespace
