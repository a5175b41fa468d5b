#pragma once

#include <filesystem>
#include <string>

#include "base/utf8_path.h"

namespace testing_support {

// A fresh program folder in the temporary directory, removed with the object. With `with_ui`
// it holds the project's my.ui; with `with_data` a copy of the shipped data/ folder; it always
// has picture/.
class ProgramFolder {
 public:
  explicit ProgramFolder(bool with_ui = true, bool with_data = true);
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path of a UTF-8 relative name, with the system's separators.
  std::filesystem::path operator/(const std::string& rel) const {
    return (path_ / base::utf8_path(rel)).make_preferred();
  }

  // Writes a file below the folder, making its folders.
  void write(const std::string& rel, const std::string& bytes) const;
  // The file's bytes, or "" when it is absent.
  std::string read(const std::string& rel) const;

 private:
  std::filesystem::path path_;
};

// The source tree's root, for fixtures shipped with the repository.
std::filesystem::path source_dir();

}  // namespace testing_support
