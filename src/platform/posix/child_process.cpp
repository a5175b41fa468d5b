/*
 * Starts one child with its output on a pipe, reads until the pipe closes, then collects the exit
 * status. One steady-clock deadline, set after the start, covers both the reading and the wait.
 * Reading comes first because a child blocked on a full pipe would never exit.
 */
#include "platform/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// This process's environment with the command's variables set on top.
std::vector<std::string> child_environment(const ChildCommand& command) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string line = *entry;
    bool replaced = false;
    for (const auto& [name, value] : command.environment) {
      // Comparing with the "=" included keeps PATH from also replacing PATHEXT.
      replaced = replaced || line.compare(0, name.size() + 1, name + "=") == 0;
    }
    if (!replaced) env.push_back(line);
  }
  for (const auto& [name, value] : command.environment) env.push_back(name + "=" + value);
  return env;
}

// The pointers lead into the strings of texts, which must stay alive and unchanged while they are
// used. The closing null ends the list for the spawn call.
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (auto& text : texts) out.push_back(text.data());
  out.push_back(nullptr);
  return out;
}

int remaining_ms(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  // Never negative, because poll takes a negative timeout as waiting forever.
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Owns the spawn attributes and file actions for the life of one start.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
  }
};

void kill_and_reap(pid_t pid) {
  // The group is signalled before the child is reaped, while its pid cannot yet be reused.
  kill(-pid, SIGKILL);
  kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// Waits for the child to end until the deadline; false (and the child killed) past it.
bool reap(pid_t pid, Clock::time_point deadline, int& status) {
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid || (done < 0 && errno != EINTR)) return true;
    if (Clock::now() >= deadline) {
      kill_and_reap(pid);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

ChildRun run_child(const ChildCommand& command) {
  ChildRun run;
  if (command.argv.empty()) {
    run.error = "no program given";
    return run;
  }
  int out_pipe[2];
  // Close-on-exec keeps both pipe ends out of the child; the copy made on descriptor 1 does not
  // carry the flag and stays open.
  if (pipe2(out_pipe, O_CLOEXEC) != 0) {
    run.error = std::string("no pipe: ") + std::strerror(errno);
    return run;
  }

  SpawnSetup setup;
  posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&setup.actions, out_pipe[1], 1);
  posix_spawn_file_actions_addopen(&setup.actions, 2, "/dev/null", O_WRONLY, 0);
  if (!command.working_dir.empty()) {
    posix_spawn_file_actions_addchdir_np(&setup.actions, command.working_dir.c_str());
  }
  // A group of its own, so that a kill at the time limit reaches whatever it started too.
  posix_spawnattr_setflags(&setup.attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
  posix_spawnattr_setpgroup(&setup.attr, 0);
  // An empty mask keeps the child from inheriting signals blocked in the calling thread.
  sigset_t no_signals;
  sigemptyset(&no_signals);
  posix_spawnattr_setsigmask(&setup.attr, &no_signals);

  std::vector<std::string> args = command.argv;
  std::vector<std::string> env = child_environment(command);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0].c_str(), &setup.actions, &setup.attr,
                                   pointers(args).data(), pointers(env).data());
  // The parent's write end must go, or the read below would never see the end of output.
  close(out_pipe[1]);
  if (spawned != 0) {
    close(out_pipe[0]);
    // posix_spawnp returns the error number itself, so errno is not used here.
    run.error = args[0] + ": " + std::strerror(spawned);
    return run;
  }

  const auto deadline = Clock::now() + command.timeout;
  char buffer[4096];
  bool in_time = true;
  // Output ends only when every holder of the write end has closed it; a process the child leaves
  // behind can keep this loop waiting until the deadline.
  for (;;) {
    pollfd fd{out_pipe[0], POLLIN, 0};
    const int ready = poll(&fd, 1, remaining_ms(deadline));
    if (ready < 0 && errno == EINTR) continue;
    // Zero from poll means the time ran out. An error also ends the loop but leaves in_time true,
    // so reap decides the outcome.
    in_time = ready != 0;
    if (ready <= 0) break;
    const ssize_t n = read(out_pipe[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // end of output
    run.output.append(buffer, static_cast<std::size_t>(n));
  }
  close(out_pipe[0]);

  int status = 0;
  if (!in_time) kill_and_reap(pid);
  // A child may close its output and run on, so reap still watches the deadline. It is skipped
  // after kill_and_reap, which has already collected the child.
  if (!in_time || !reap(pid, deadline, status)) {
    run.outcome = ChildRun::Outcome::timed_out;
    run.output.clear();
    return run;
  }
  run.outcome = ChildRun::Outcome::finished;
  // A child ended by a signal reports 128 plus its number, as shells do: SIGKILL, 9, gives 137.
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

}  // namespace platform
