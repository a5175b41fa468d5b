#include "e2e/script_runner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A private folder for the driver's input and output files, outside the program folder so
// that the tests can list that folder as the program left it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "zolvane-e2e-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  fs::path operator/(const char* name) const { return path_ / name; }

 private:
  fs::path path_;
};

namespace {

// Only a driver that hangs comes near these; they keep a broken build from stalling the suite.
// The exit limit outlasts a waitlog that gives up (two minutes), so its "not seen" line is shown.
constexpr auto kExitLimit = std::chrono::seconds(180);
constexpr auto kAnswerLimit = std::chrono::seconds(60);

fs::path driver() { return fs::path(ZOLVANE_PROGRAM_DIR) / "zolvane-script"; }

std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The US price is read at a place chosen by the local hour, and one hour of the day has no
// place: the driver runs at local noon whatever the machine's clock says.
std::string noon_time_zone() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  const int offset = utc.tm_hour - 12;  // POSIX: local time = UTC - offset
  return std::string("TZ=ZZZ") + (offset < 0 ? "-" : "+") + std::to_string(std::abs(offset));
}

// The test's environment with the time zone above and one OCR thread per reading.
std::vector<std::string> child_environment() {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("TZ=", 0) == 0 || entry.rfind("OMP_THREAD_LIMIT=", 0) == 0) continue;
    env.push_back(entry);
  }
  env.push_back(noon_time_zone());
  env.push_back("OMP_THREAD_LIMIT=1");
  return env;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> p;
  for (auto& t : texts) p.push_back(t.data());
  p.push_back(nullptr);
  return p;
}

pid_t spawn(const fs::path& folder, std::vector<std::string> args,
            posix_spawn_file_actions_t& actions) {
  std::vector<std::string> argv = {driver().string(), folder.string()};
  if (args.empty()) args.push_back(std::to_string(kClockSpeed));
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> env = child_environment();
  // The driver handles the signals that ask it to end as started from a terminal, even when
  // the tests run where they are ignored (in the background, under nohup).
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t ending;
  sigemptyset(&ending);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&ending, signal);
  posix_spawnattr_setsigdefault(&attributes, &ending);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, argv[0].c_str(), &actions, &attributes, pointers(argv).data(),
                             pointers(env).data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start " + argv[0]);
  return pid;
}

// The exit status, or -1 after killing a driver that did not end within the limit.
int wait_for_exit(pid_t pid) {
  const auto deadline = Clock::now() + kExitLimit;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      ADD_FAILURE() << "zolvane-script did not exit";
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Standard error of a driver, its start's line naming the OCR engine taken apart.
void take_error_output(ScriptResult& result, std::string err) {
  const std::string start = "zolvane: OCR by ";
  const auto end = err.find('\n');
  if (err.rfind(start, 0) == 0 && end != std::string::npos) {
    result.ocr_engine = err.substr(0, end);
    err.erase(0, end + 1);
  }
  result.err = std::move(err);
}

}  // namespace

ScriptResult run_script(const fs::path& folder, const std::string& script,
                        std::vector<std::string> args) {
  const ScratchFolder scratch;
  std::ofstream(scratch / "in", std::ios::binary) << script;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, (scratch / "in").c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, (scratch / "out").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, (scratch / "err").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const pid_t pid = spawn(folder, std::move(args), actions);
  ScriptResult result;
  result.status = wait_for_exit(pid);
  result.out = read_file(scratch / "out");
  take_error_output(result, read_file(scratch / "err"));
  return result;
}

ScriptSession::ScriptSession(const fs::path& folder) : scratch_(std::make_unique<ScratchFolder>()) {
  // A driver that has died must fail the test, not end it by a signal on the next command.
  signal(SIGPIPE, SIG_IGN);
  int to_child[2];
  int from_child[2];
  if (pipe2(to_child, O_CLOEXEC) != 0 || pipe2(from_child, O_CLOEXEC) != 0) {
    throw std::runtime_error("no pipe");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, to_child[0], 0);
  posix_spawn_file_actions_adddup2(&actions, from_child[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, (*scratch_ / "err").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_ = spawn(folder, {}, actions);
  close(to_child[0]);
  close(from_child[1]);
  in_ = to_child[1];
  out_ = from_child[0];
}

ScriptSession::~ScriptSession() {
  if (in_ >= 0) close(in_);
  if (out_ >= 0) close(out_);
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void ScriptSession::send(const std::string& line) {
  const std::string text = line + "\n";
  if (write(in_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    ADD_FAILURE() << "zolvane-script takes no more commands: " << line;
  }
}

// Reads the next piece of output; false when the output has ended or nothing came in time.
bool ScriptSession::read_more(Clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  pollfd p{out_, POLLIN, 0};
  if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) return false;
  char chunk[4096];
  const ssize_t n = read(out_, chunk, sizeof chunk);
  if (n <= 0) return false;
  buffered_.append(chunk, static_cast<std::size_t>(n));
  return true;
}

std::string ScriptSession::read_line() {
  const auto deadline = Clock::now() + kAnswerLimit;
  while (buffered_.find('\n') == std::string::npos) {
    if (read_more(deadline)) continue;
    ADD_FAILURE() << "zolvane-script gave no line; it had written: " << buffered_;
    return "<no answer>";
  }
  const auto end = buffered_.find('\n');
  std::string line = buffered_.substr(0, end);
  buffered_.erase(0, end + 1);
  return line;
}

std::string ScriptSession::print(const std::string& widget) {
  send("print " + widget);
  return read_line();
}

std::string ScriptSession::wait_for(const std::string& widget, const std::string& value) {
  const auto deadline = Clock::now() + kAnswerLimit;
  std::string shown = print(widget);
  while (shown != value && Clock::now() < deadline) {
    send("wait 0.5");
    shown = print(widget);
  }
  return shown;
}

ScriptResult ScriptSession::finish() {
  close(in_);
  in_ = -1;
  return collect();
}

ScriptResult ScriptSession::end_by(int signal) {
  kill(pid_, signal);
  return collect();
}

ScriptResult ScriptSession::collect() {
  ScriptResult result;
  const auto deadline = Clock::now() + kAnswerLimit;
  while (read_more(deadline)) {
  }
  result.out = std::move(buffered_);
  buffered_.clear();
  result.status = wait_for_exit(pid_);
  pid_ = -1;
  take_error_output(result, read_file(*scratch_ / "err"));
  return result;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::map<std::string, std::string> parse_dump(const std::string& out) {
  std::map<std::string, std::string> shown;
  for (const auto& line : lines(out)) {
    const auto eq = line.find('=');
    if (eq != std::string::npos) shown[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return shown;
}

std::vector<std::string> entries_below(const fs::path& folder) {
  std::vector<std::string> entries;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    entries.push_back(fs::relative(e.path(), folder).string());
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::string run_clean(const fs::path& folder, const std::string& script) {
  const auto result = run_script(folder, script);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  return result.out;
}

}  // namespace e2e
