#include "platform/tesseract_ocr.h"

#include "platform/child_process.h"

namespace platform {

namespace {

std::string utf8(const std::filesystem::path& path) {
  const auto text = path.u8string();
  return std::string(text.begin(), text.end());
}

// The settings string's options, split at blanks.
void append_options(std::vector<std::string>& argv, const std::string& config) {
  std::string option;
  for (const char c : config + ' ') {
    if (c != ' ') {
      option += c;
    } else if (!option.empty()) {
      argv.push_back(option);
      option.clear();
    }
  }
}

// Line ends as "\n" whatever the engine's build writes, and no page separator.
std::string plain_lines(const std::string& output) {
  std::string text;
  for (std::size_t i = 0; i < output.size(); ++i) {
    const bool crlf = output[i] == '\r' && i + 1 < output.size() && output[i + 1] == '\n';
    if (!crlf && output[i] != '\f') text += output[i];
  }
  return text;
}

}  // namespace

TesseractOcr::TesseractOcr(std::string program, std::chrono::milliseconds timeout)
    : program_(std::move(program)), timeout_(timeout) {}

OcrReading TesseractOcr::read(const std::filesystem::path& image, const std::string& config) {
  ChildCommand command;
  // The engine is started in the image's folder and given the bare file name: some builds
  // cannot open a path with characters outside the system code page.
  command.argv = {program_, utf8(image.filename()), "stdout"};
  append_options(command.argv, config);
  command.working_dir = image.parent_path();
  command.environment = {{"OMP_THREAD_LIMIT", "1"}};
  command.timeout = timeout_;

  const ChildRun run = run_child(command);
  switch (run.outcome) {
    case ChildRun::Outcome::not_started:
      return {"", program_ + " could not be started (" + run.error + ")"};
    case ChildRun::Outcome::timed_out:
      return {"", program_ + " was stopped after " + std::to_string(timeout_.count()) + " ms"};
    case ChildRun::Outcome::finished:
      break;
  }
  if (run.exit_code != 0) {
    return {"", program_ + " ended with status " + std::to_string(run.exit_code)};
  }
  return {plain_lines(run.output), ""};
}

}  // namespace platform
