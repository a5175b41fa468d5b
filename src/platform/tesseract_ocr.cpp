#include "platform/tesseract_ocr.h"

#include "platform/child_process.h"
#include "platform/ocr_settings.h"
#include "platform/ocr_text.h"

namespace platform {

namespace {

std::string utf8(const std::filesystem::path& path) {
  const auto text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace

TesseractOcr::TesseractOcr(std::string program, std::chrono::milliseconds timeout)
    : program_(std::move(program)), timeout_(timeout) {}

OcrReading TesseractOcr::read(const std::filesystem::path& image, const std::string& config) {
  ChildCommand command;
  // The engine is started in the image's folder and given the bare file name: some builds
  // cannot open a path with characters outside the system code page.
  command.argv = {program_, utf8(image.filename()), "stdout"};
  for (auto& option : ocr_options(config)) command.argv.push_back(std::move(option));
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
