#ifndef NOMINMAX
#define NOMINMAX
#endif
#include "platform/child_process.h"

#include <windows.h>

#include <atomic>
#include <cwchar>
#include <memory>
#include <thread>

namespace platform {

namespace {

std::wstring wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
  return out;
}

// One argument quoted the way the C runtime splits a command line back into argv.
void append_quoted(std::wstring& line, const std::wstring& arg) {
  if (!line.empty()) line += L' ';
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    line += arg;
    return;
  }
  line += L'"';
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(backslashes * 2, L'\\');
  line += L'"';
}

// This process's environment block with the command's variables set on top.
std::wstring environment_block(const ChildCommand& command) {
  std::wstring block;
  wchar_t* strings = GetEnvironmentStringsW();
  for (const wchar_t* entry = strings; entry && *entry; entry += wcslen(entry) + 1) {
    const std::wstring line = entry;
    bool replaced = false;
    for (const auto& [name, value] : command.environment) {
      const std::wstring prefix = wide(name) + L"=";
      replaced = replaced || _wcsnicmp(line.c_str(), prefix.c_str(), prefix.size()) == 0;
    }
    if (!replaced) block += line + L'\0';
  }
  if (strings) FreeEnvironmentStringsW(strings);
  for (const auto& [name, value] : command.environment) {
    block += wide(name) + L"=" + wide(value) + L'\0';
  }
  block += L'\0';
  return block;
}

struct OwnedHandle {
  HANDLE h = nullptr;
  OwnedHandle() = default;
  explicit OwnedHandle(HANDLE value) : h(value == INVALID_HANDLE_VALUE ? nullptr : value) {}
  ~OwnedHandle() { reset(); }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  void reset() {
    if (h) CloseHandle(h);
    h = nullptr;
  }
};

std::string last_error_text() { return "Windows error " + std::to_string(GetLastError()); }

}  // namespace

ChildRun run_child(const ChildCommand& command) {
  ChildRun run;
  if (command.argv.empty()) {
    run.error = "no program given";
    return run;
  }

  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE read_raw = nullptr;
  HANDLE write_raw = nullptr;
  if (!CreatePipe(&read_raw, &write_raw, &inherit, 0)) {
    run.error = "no pipe: " + last_error_text();
    return run;
  }
  OwnedHandle out_read(read_raw);
  OwnedHandle out_write(write_raw);
  SetHandleInformation(out_read.h, HANDLE_FLAG_INHERIT, 0);
  OwnedHandle null_in(CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  &inherit, OPEN_EXISTING, 0, nullptr));
  OwnedHandle null_err(CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   &inherit, OPEN_EXISTING, 0, nullptr));

  // Only these three handles go to the child: with several engines started at once from
  // several threads, a pipe end leaking into another child would keep its reader waiting.
  HANDLE inherited[3] = {null_in.h, out_write.h, null_err.h};
  SIZE_T attr_size = 0;
  InitializeProcThreadAttributeList(nullptr, 1, 0, &attr_size);
  auto attr_buffer = std::make_unique<char[]>(attr_size);
  auto* attrs = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attr_buffer.get());
  if (!InitializeProcThreadAttributeList(attrs, 1, 0, &attr_size) ||
      !UpdateProcThreadAttribute(attrs, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited,
                                 sizeof inherited, nullptr, nullptr)) {
    run.error = "no process attributes: " + last_error_text();
    return run;
  }

  STARTUPINFOEXW startup{};
  startup.StartupInfo.cb = sizeof startup;
  startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
  startup.StartupInfo.hStdInput = null_in.h;
  startup.StartupInfo.hStdOutput = out_write.h;
  startup.StartupInfo.hStdError = null_err.h;
  startup.lpAttributeList = attrs;

  std::wstring line;
  for (const auto& arg : command.argv) append_quoted(line, wide(arg));
  std::wstring env = environment_block(command);
  const std::wstring dir = command.working_dir.wstring();
  // The child starts suspended and runs only inside the job, so that whatever it starts is in
  // the job too: a kill at the time limit reaches all of it, as a process group does on POSIX.
  // A grandchild its parent was killed in the middle of starting stays suspended for good, and
  // under Wine it holds on to the output the test runner reads.
  OwnedHandle job(CreateJobObjectW(nullptr, nullptr));
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (!job.h ||
      !SetInformationJobObject(job.h, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
    run.error = "no job for the child: " + last_error_text();
    return run;
  }
  PROCESS_INFORMATION info{};
  const BOOL started =
      CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE,
                     CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT | EXTENDED_STARTUPINFO_PRESENT |
                         CREATE_SUSPENDED,
                     env.data(), dir.empty() ? nullptr : dir.c_str(), &startup.StartupInfo, &info);
  DeleteProcThreadAttributeList(attrs);
  out_write.reset();
  if (!started) {
    run.error = command.argv[0] + ": " + last_error_text();
    return run;
  }
  OwnedHandle process(info.hProcess);
  OwnedHandle thread(info.hThread);
  // Where jobs do not nest (before Windows 8, inside another job), only the child is reached.
  AssignProcessToJobObject(job.h, process.h);
  if (ResumeThread(thread.h) == DWORD(-1)) {
    run.error = command.argv[0] + ": " + last_error_text();
    TerminateProcess(process.h, 1);
    return run;
  }

  std::string output;
  std::atomic<bool> stopped = false;
  std::atomic<bool> read_all = false;
  OwnedHandle output_ended(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  std::thread reader([&] {
    char buffer[4096];
    DWORD n = 0;
    while (!stopped && ReadFile(out_read.h, buffer, sizeof buffer, &n, nullptr) && n > 0) {
      output.append(buffer, n);
    }
    read_all = true;
    SetEvent(output_ended.h);
  });
  // In time when the child has ended and its output too before the limit: what it started may
  // hold the output open after it, as on POSIX.
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(command.timeout.count());
  const auto before_deadline = [&](HANDLE awaited) {
    const ULONGLONG now = GetTickCount64();
    const DWORD left = now < deadline ? static_cast<DWORD>(deadline - now) : 0;
    return WaitForSingleObject(awaited, left) == WAIT_OBJECT_0;
  };
  const bool in_time = before_deadline(process.h) && before_deadline(output_ended.h);
  if (!in_time) {
    TerminateJobObject(job.h, 1);
    TerminateProcess(process.h, 1);
    WaitForSingleObject(process.h, INFINITE);
    // What the child started may still hold the pipe's write end for a moment, so the read
    // would not end with the child: it is cancelled on the pipe's handle, again until the
    // reader has seen it (the first cancel may come before the reader is inside ReadFile).
    stopped = true;
    while (!read_all) {
      CancelIoEx(out_read.h, nullptr);
      Sleep(10);
    }
  }
  reader.join();
  if (!in_time) {
    run.outcome = ChildRun::Outcome::timed_out;
    return run;
  }
  DWORD code = 0;
  GetExitCodeProcess(process.h, &code);
  run.outcome = ChildRun::Outcome::finished;
  run.exit_code = static_cast<int>(code);
  run.output = std::move(output);
  return run;
}

}  // namespace platform
