#pragma once

// Runs the headless driver zolvane-script as a child process in a program folder, the way the
// end-to-end tests drive the program: a whole script at once, or line by line while waiting for
// a state of the window.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

// The simulated clock runs this many times faster than real time unless a test says otherwise.
constexpr double kClockSpeed = 100;

struct ScriptResult {
  std::string out;
  // The start's one line naming the OCR engine; standard error after it.
  std::string ocr_engine;
  std::string err;
  int status = -1;  // the exit status; -1 when the driver did not exit by itself
};

// Feeds `script` (lines of commands) to a fresh driver in `folder` and returns what it wrote and
// its exit status. `args` replace the clock speed argument when given.
ScriptResult run_script(const std::filesystem::path& folder, const std::string& script,
                        std::vector<std::string> args = {});

// The same for a script that must run cleanly (status 0, nothing on standard error, both
// checked); its standard output.
std::string run_clean(const std::filesystem::path& folder, const std::string& script);

class ScratchFolder;

// A driver that takes one command at a time, for waiting on the worker loops: a state is
// awaited by printing a widget again and again, with simulated time passing between the
// prints. A driver that stops answering fails the test after a generous real-time limit.
class ScriptSession {
 public:
  explicit ScriptSession(const std::filesystem::path& folder);
  ~ScriptSession();
  ScriptSession(const ScriptSession&) = delete;
  ScriptSession& operator=(const ScriptSession&) = delete;

  // Sends one command line.
  void send(const std::string& line);
  // The next line the driver writes.
  std::string read_line();
  // The widget as `print` shows it.
  std::string print(const std::string& widget);
  // Prints the widget until it shows `value`, letting simulated time pass in between; the last
  // value shown (not `value` when the real-time limit ran out first).
  std::string wait_for(const std::string& widget, const std::string& value);
  // Ends the input; the rest of the output, standard error and the exit status.
  ScriptResult finish();
  // Sends the driver the signal, its input left open; the same as finish() gives.
  ScriptResult end_by(int signal);

 private:
  bool read_more(std::chrono::steady_clock::time_point deadline);
  // The rest of the output, standard error and the exit status of a driver told to end.
  ScriptResult collect();

  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::unique_ptr<ScratchFolder> scratch_;  // standard error goes to a file in it
  std::string buffered_;                    // output read but not yet taken as lines
};

// The lines of a text, without their line ends; no empty last line for a final line end.
std::vector<std::string> lines(const std::string& text);

// The output of `dump` as widget name -> shown value ("window" included).
std::map<std::string, std::string> parse_dump(const std::string& out);

// Every file and folder below the folder, as sorted paths relative to it.
std::vector<std::string> entries_below(const std::filesystem::path& folder);

}  // namespace e2e
