// A child for the process runner's contract cases:
//   print TEXT    writes TEXT to standard output and ends with 0
//   exit N        ends with N
//   env NAME      writes the value of NAME (nothing when unset)
//   stderr TEXT   writes TEXT to standard error only
//   hang          starts itself as "sleep 20" with the same standard output, then sleeps 30 s:
//                 the grandchild holds the output pipe open after the child is killed
//   leave         starts itself as "sleep 20" with the same standard output and ends at once
//   sleep S       sleeps S seconds
#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#else
#include <unistd.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// The arguments and the environment's values in UTF-8, whatever the system's code page.
#ifdef _WIN32
std::string utf8(const wchar_t* text) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n > 0 ? n - 1 : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), n, nullptr, nullptr);
  return out;
}

std::vector<std::string> arguments(int, char**) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  std::vector<std::string> out;
  for (int i = 0; i < argc; ++i) out.push_back(utf8(argv[i]));
  LocalFree(argv);
  return out;
}

std::optional<std::string> variable(const std::string& name) {
  const std::wstring wide(name.begin(), name.end());  // the names are ASCII
  if (const wchar_t* value = _wgetenv(wide.c_str())) return utf8(value);
  return std::nullopt;
}
#else
std::vector<std::string> arguments(int argc, char** argv) { return {argv, argv + argc}; }

std::optional<std::string> variable(const std::string& name) {
  if (const char* value = std::getenv(name.c_str())) return value;
  return std::nullopt;
}
#endif

void sleep_seconds(int seconds) { std::this_thread::sleep_for(std::chrono::seconds(seconds)); }

void start_sleeping_grandchild(const char* self) {
#ifdef _WIN32
  (void)self;
  wchar_t name[MAX_PATH];
  GetModuleFileNameW(nullptr, name, MAX_PATH);
  std::wstring line = L"\"" + std::wstring(name) + L"\" sleep 20";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION info{};
  // This child runs with no console, as the runner starts it: a grandchild started without
  // CREATE_NO_WINDOW would be given a console of its own, and under Wine the start of that
  // console's host can hang for good, the grandchild with it, holding the test's own output.
  if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                     nullptr, &startup, &info)) {
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
  }
#else
  if (fork() == 0) {
    execl(self, self, "sleep", "20", static_cast<char*>(nullptr));
    _exit(127);
  }
#endif
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args = arguments(argc, argv);
  if (args.size() < 2) return 2;
  const std::string& mode = args[1];
  const char* arg = args.size() > 2 ? args[2].c_str() : "";
  if (mode == "print") {
    std::fputs(arg, stdout);
  } else if (mode == "exit") {
    return std::atoi(arg);
  } else if (mode == "env") {
    if (const auto value = variable(arg)) std::fputs(value->c_str(), stdout);
  } else if (mode == "stderr") {
    std::fputs(arg, stderr);
  } else if (mode == "hang") {
    std::fflush(stdout);
    start_sleeping_grandchild(argv[0]);
    sleep_seconds(30);
  } else if (mode == "leave") {
    std::fflush(stdout);
    start_sleeping_grandchild(argv[0]);
  } else if (mode == "sleep") {
    sleep_seconds(std::atoi(arg));
  } else {
    return 2;
  }
  return 0;
}
