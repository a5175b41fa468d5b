// The POSIX half of the termination watch: a self-pipe. The signal handler does nothing but
// write one byte to it (an async-signal-safe call); the watch's thread reads it.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "platform/termination.h"

namespace platform::termination {

namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};
constexpr char kRequest = 1;
constexpr char kRelease = 0;

// Set before the handlers are installed and left until they are removed: the handler reads the
// write end only.
volatile std::sig_atomic_t write_end = -1;
int read_end = -1;
std::array<struct sigaction, kSignals.size()> before{};

void note_request(int) {
  const int saved = errno;
  const char byte = kRequest;
  // A full pipe already holds a request: the byte may be lost.
  [[maybe_unused]] const auto written = ::write(write_end, &byte, 1);
  errno = saved;
}

void put(char byte) { [[maybe_unused]] const auto written = ::write(write_end, &byte, 1); }

}  // namespace

void install() {
  int ends[2];
  if (::pipe(ends) != 0) return;
  for (const int end : ends) ::fcntl(end, F_SETFD, FD_CLOEXEC);
  // The handler must never block, whatever arrives.
  ::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK);
  read_end = ends[0];
  write_end = ends[1];
  struct sigaction action {};
  action.sa_handler = note_request;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    ::sigaction(kSignals[i], nullptr, &before[i]);
    // A signal the program was started to ignore (nohup) stays ignored.
    if (before[i].sa_handler == SIG_IGN) continue;
    ::sigaction(kSignals[i], &action, nullptr);
  }
}

bool wait() {
  if (read_end < 0) return false;
  char byte = kRelease;
  for (;;) {
    const auto got = ::read(read_end, &byte, 1);
    if (got == 1) return byte == kRequest;
    if (got < 0 && errno == EINTR) continue;
    return false;
  }
}

void release() {
  if (write_end >= 0) put(kRelease);
}

void uninstall() {
  if (read_end < 0) return;
  for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &before[i], nullptr);
  ::close(read_end);
  ::close(write_end);
  read_end = -1;
  write_end = -1;
}

}  // namespace platform::termination
