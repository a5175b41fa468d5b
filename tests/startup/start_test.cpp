// Starts the built program as a user would: through a link, from another working directory.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/program_folder.h"

namespace {

namespace fs = std::filesystem;

fs::path built_program() { return fs::path(ZOLVANE_PROGRAM_DIR) / "zolvane"; }

struct Outcome {
  bool exited = false;  // false: still running when it was stopped
  int status = -1;
  std::string err;
};

std::string read_file(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs `program` in `cwd` on the offscreen platform. A program still running after `wait` is
// stopped; its start is judged by having survived that long.
Outcome start_program(const fs::path& program, const fs::path& cwd, std::chrono::seconds wait) {
  const fs::path err_file = cwd / "stderr.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(cwd.c_str()) != 0 || !freopen(err_file.c_str(), "w", stderr)) _exit(127);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Outcome outcome;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      outcome.err = read_file(err_file);
      return outcome;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  outcome.exited = WIFEXITED(status);
  outcome.status = outcome.exited ? WEXITSTATUS(status) : -1;
  outcome.err = read_file(err_file);
  return outcome;
}

// A program folder of its own holding a copy of the built program, a link to it in another
// folder, and a working directory that holds a complete my.ui which must not be used.
class Start : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(built_program())) << "build the zolvane target first";
    fs::create_directories(folder.path() / "links");
    fs::create_directories(folder.path() / "cwd");
    fs::copy_file(testing_support::source_dir() / "my.ui", folder.path() / "cwd" / "my.ui");
    fs::copy_file(built_program(), program_folder.path() / "zolvane");
    fs::permissions(program_folder.path() / "zolvane", fs::perms::owner_exec,
                    fs::perm_options::add);
    fs::create_symlink(program_folder.path() / "zolvane", link());
  }

  fs::path link() const { return folder.path() / "links" / "zolvane"; }
  fs::path cwd() const { return folder.path() / "cwd"; }

  testing_support::ProgramFolder folder{false, false};
  testing_support::ProgramFolder program_folder{false, true};
};

TEST_F(Start, WithoutMyUiInItsFolderEndsWithStatus1AndSaysWhy) {
  const Outcome result = start_program(link(), cwd(), std::chrono::seconds(60));
  ASSERT_TRUE(result.exited) << result.err;
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("my.ui"), std::string::npos) << result.err;
}

TEST_F(Start, WithAMyUiLackingAWidgetEndsWithStatus1NamingIt) {
  std::string ui = read_file(testing_support::source_dir() / "my.ui");
  const std::string name = "name=\"jijia_txt\"";
  ui.replace(ui.find(name), name.size(), "name=\"jijia_gone\"");
  program_folder.write("my.ui", ui);

  const Outcome result = start_program(link(), cwd(), std::chrono::seconds(60));
  ASSERT_TRUE(result.exited) << result.err;
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("jijia_txt"), std::string::npos) << result.err;
}

// The whole start with the shipped my.ui and data: the program builds its window and keeps
// running in the event loop until it is stopped.
TEST_F(Start, WithItsFilesOpensTheWindowAndRuns) {
  fs::copy_file(testing_support::source_dir() / "my.ui", program_folder.path() / "my.ui");
  fs::remove(cwd() / "my.ui");
  const Outcome result = start_program(link(), cwd(), std::chrono::seconds(2));
  EXPECT_FALSE(result.exited) << "status " << result.status << ": " << result.err;
}

// The program started with its files, running in its event loop once its start has written the
// line naming the OCR engine.
class Running {
 public:
  Running(const fs::path& program, const fs::path& cwd) : err_file_(cwd / "stderr.txt") {
    // Nothing of an earlier start may pass for this one's line.
    fs::remove(err_file_);
    pid_ = fork();
    if (pid_ == 0) {
      // As started from a terminal, even where the tests run with these ignored.
      for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::signal(signal, SIG_DFL);
      if (chdir(cwd.c_str()) != 0 || !freopen(err_file_.c_str(), "w", stderr)) _exit(127);
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Running() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  // Whether standard error came to hold the text; false after a generous while.
  bool wait_for_error_text(const std::string& text) const {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (read_file(err_file_).find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }

  // Sends the signal and waits for the exit: its status, -1 when it did not exit by itself.
  int end_by(int signal) {
    kill(pid_, signal);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > give_up) return -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string err() const { return read_file(err_file_); }

 private:
  fs::path err_file_;
  pid_t pid_ = -1;
};

// A request from outside ends the program as closing its window does: the close path, then
// status 0 (not the signal's own end).
TEST_F(Start, ASignalClosesItAsTheWindowDoesWithStatus0) {
  fs::copy_file(testing_support::source_dir() / "my.ui", program_folder.path() / "my.ui");
  fs::remove(cwd() / "my.ui");
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    Running program(link(), cwd());
    ASSERT_TRUE(program.wait_for_error_text("zolvane: OCR by")) << program.err();
    EXPECT_EQ(program.end_by(signal), 0) << signal << ": " << program.err();
  }
}

}  // namespace
