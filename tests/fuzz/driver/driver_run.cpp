/*
 * Runs the driver program once on a generated script and judges the outcome. Each run gets a new
 * program folder and a second folder for its input, error output and working directory. The child
 * is spawned with its streams redirected, polled until it ends or the time limit passes, and then
 * its status, its error text and the state of both folders are checked in turn.
 */
#include "driver_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/program_folder.h"

extern char** environ;

namespace driver_fuzz {

namespace fs = std::filesystem;

namespace {

// Every entry below the folder outside data/ and picture/, relative to it.
std::set<std::string> entries_outside_own_folders(const fs::path& folder) {
  std::set<std::string> entries;
  for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator();
       ++it) {
    const fs::path relative = fs::relative(it->path(), folder);
    const std::string top = relative.begin()->string();
    if (top == "data" || top == "picture") {
      // Stopping at the top folder itself skips its whole subtree, so changes in there never show
      // up in the comparison.
      if (relative == top) it.disable_recursion_pending();
      continue;
    }
    entries.insert(relative.string());
  }
  return entries;
}

// The exit status, or the signal as a negative number, or nothing after the time limit (the
// driver is then killed).
std::optional<int> wait_for(pid_t pid, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // The killed child still has to be reaped, or it would stay behind as a zombie for each
      // hang.
      waitpid(pid, &status, 0);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Exit statuses are 0 or more, so the sign tells the cases apart: a SIGSEGV, 11 on Linux, comes
  // back as -11.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

pid_t start_driver(const DriverSetup& setup, const fs::path& program, const fs::path& io) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, (io / "in").c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, (io / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  // The child changes folder before it is executed, so cwd must already exist or the spawn fails.
  posix_spawn_file_actions_addchdir_np(&actions, (io / "cwd").c_str());
  std::vector<std::string> args = {setup.driver.string(), program.string(), "100"};
  std::vector<char*> argv;
  // argv points into the strings of args, which must stay alive and unchanged until posix_spawn
  // returns.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start " + args[0]);
  return pid;
}

// UBSan marks its findings with "runtime error:" and by default lets the program go on, so the
// text is searched even when the exit status is 0.
bool sanitizer_report(const std::string& err) {
  return err.find("Sanitizer") != std::string::npos ||
         err.find("runtime error:") != std::string::npos;
}

}  // namespace

Finding run_script(const DriverSetup& setup, const std::string& script) {
  const testing_support::ProgramFolder program;
  const std::string layout = program.read("my.ui");
  const auto before = entries_outside_own_folders(program.path());

  // The driver's input and output, and its working folder, where nothing may land either.
  const testing_support::ProgramFolder io(false, false);
  // The input has to be written before the start, because the child opens it read-only and does
  // not create it.
  io.write("in", script);
  fs::create_directories(io / "cwd");
  const auto status = wait_for(start_driver(setup, program.path(), io.path()), setup.time_limit);
  Finding finding;
  finding.err = io.read("err");

  // The driver refuses a command that needs tables the script made unreadable or empty; any
  // other status 2 is a line this generator should not have written.
  const bool refused =
      status == 2 &&
      (finding.err.find("no readable A股 size and point tables") != std::string::npos ||
       finding.err.find("the point table has no row") != std::string::npos);
  // The first match wins, so the order goes from the most telling cause to the least: a sanitizer
  // report that also ends in a nonzero status is named as a report. It counts even when the driver
  // refused a command, whereas a refusal alone passes on to the folder checks.
  if (!status) {
    finding.what = "hang: no exit within " + std::to_string(setup.time_limit.count()) + " s";
  } else if (*status < 0) {
    finding.what = "crash: signal " + std::to_string(-*status);
  } else if (sanitizer_report(finding.err)) {
    finding.what = "sanitizer report";
  } else if (*status != 0 && !refused) {
    finding.what = "exit status " + std::to_string(*status);
  } else if (entries_outside_own_folders(program.path()) != before) {
    // This compares only the names of entries, so a my.ui rewritten in place needs the comparison
    // of its text that follows.
    finding.what = "a file outside data/ and picture/ was made or removed";
  } else if (program.read("my.ui") != layout) {
    finding.what = "my.ui was changed";
  } else if (!fs::is_empty(io / "cwd")) {
    finding.what = "a file was written in the working folder";
  }
  return finding;
}

}  // namespace driver_fuzz
