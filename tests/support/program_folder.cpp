/*
 * Builds a throwaway program folder for a test, filled from the source tree on request, and gives
 * access to its files by UTF-8 relative names.
 */
#include "support/program_folder.h"

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>

namespace testing_support {

std::filesystem::path source_dir() { return ZOLVANE_SOURCE_DIR; }

ProgramFolder::ProgramFolder(bool with_ui, bool with_data) {
  static std::atomic<int> counter{0};
  std::random_device rd;
  // The random number keeps test processes running at once apart, the counter the folders within
  // one process.
  path_ = std::filesystem::temp_directory_path() /
          ("zolvane-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_ / "picture");
  if (with_ui) std::filesystem::copy_file(source_dir() / "my.ui", path_ / "my.ui");
  if (with_data) {
    std::filesystem::copy(source_dir() / "data", path_ / "data",
                          std::filesystem::copy_options::recursive);
  }
}

ProgramFolder::~ProgramFolder() {
  // With an error code a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void ProgramFolder::write(const std::string& rel, const std::string& bytes) const {
  const auto file = path_ / base::utf8_path(rel);
  std::filesystem::create_directories(file.parent_path());
  // Binary mode keeps line ends as given.
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string ProgramFolder::read(const std::string& rel) const {
  std::ifstream in(path_ / base::utf8_path(rel), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace testing_support
