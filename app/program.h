#pragma once

#include <filesystem>
#include <string>

namespace app {

// What sets one program of the folder apart: the real program, or the demo beside it.
struct ProgramKind {
  // The folder of its my.ui, data/ and picture/ below the folder of the executable; empty for
  // that folder itself.
  std::filesystem::path own_files;
  // Added to the title my.ui gives the window.
  std::string title_note;
};

// Starts the program on the platform it is linked with, runs its window until it is closed or
// a request from outside ends it, and returns the process's exit status: 0 after the close
// path, 1 for a start that could not open the window (the user is told why).
int run(int argc, char* argv[], const ProgramKind& kind);

}  // namespace app
