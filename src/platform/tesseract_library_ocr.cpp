#include <leptonica/allheaders.h>
#include <tesseract/ocrclass.h>
#ifdef _OPENMP
#include <omp.h>
#endif

#include <algorithm>
#include <utility>
#include <vector>

#include "base/table.h"
#include "platform/ocr_settings.h"
#include "platform/ocr_text.h"
#include "platform/tesseract_engine_pool.h"
#include "platform/tesseract_library.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
using Engine = TesseractEnginePool::Engine;

struct PixFree {
  void operator()(Pix* pix) const { pixDestroy(&pix); }
};
using Picture = std::unique_ptr<Pix, PixFree>;

// One thread per reading, as the program runs with OMP_THREAD_LIMIT=1: up to eleven readings run
// at once, and a library built with OpenMP would start threads of its own for each of them,
// which only fight over the cores and spin while they wait. The setting may be the calling
// thread's own, so each reading makes it.
void one_thread_per_reading() {
#if defined(_OPENMP) && _OPENMP >= 200805
  omp_set_max_active_levels(0);
#endif
}

OcrReading failed(const std::string& why) { return {"", "tesseract library: " + why}; }
OcrReading refused(const std::string& why, const std::string& config) {
  return failed(why + " in OCR settings \"" + config + "\"");
}

// The capture file's image. Read through the standard library, so a program folder whose path
// the system code page cannot spell is read as well as any other.
Picture read_picture(const std::filesystem::path& image) {
  const auto bytes = base::read_file(image);
  if (!bytes) return nullptr;
  return Picture(pixReadMem(reinterpret_cast<const l_uint8*>(bytes->data()), bytes->size()));
}

// Undoes what one reading did to an engine when the reading ends, however it ends: the
// variables it set go back to what they were (the last set first, so a name set twice gets its
// first value back) and its image and results are dropped. What the legacy engine, when it ran,
// learnt from the picture is forgotten too: the program starts every reading afresh.
class ReadingScope {
 public:
  explicit ReadingScope(Engine& engine) : engine_(engine) {}
  ReadingScope(const ReadingScope&) = delete;
  ReadingScope& operator=(const ReadingScope&) = delete;
  ~ReadingScope() {
    for (auto it = previous_.rbegin(); it != previous_.rend(); ++it) {
      engine_.SetVariable(it->first.c_str(), it->second.c_str());
    }
    engine_.Clear();
    int mode = 0;
    if (!engine_.GetIntVariable("tessedit_ocr_engine_mode", &mode) ||
        mode != tesseract::OEM_LSTM_ONLY) {
      engine_.ClearAdaptiveClassifier();
    }
  }

  // Sets the variable for this reading; why not, when it cannot be.
  std::string set(const std::string& name, const std::string& value) {
    std::string before;
    if (!engine_.GetVariableAsString(name.c_str(), &before)) return "unknown variable " + name;
    if (!engine_.SetVariable(name.c_str(), value.c_str())) {
      return "variable " + name + " cannot be set";
    }
    previous_.emplace_back(name, std::move(before));
    return "";
  }

 private:
  Engine& engine_;
  std::vector<std::pair<std::string, std::string>> previous_;
};

class TesseractLibraryOcr : public OcrEngine {
 public:
  explicit TesseractLibraryOcr(const TesseractLibraryOptions& options)
      : pool_(options.datapath, options.language, options.max_engines), timeout_(options.timeout) {}

  // Loads one engine of the default mode, which the first reading then uses; why not, when
  // it cannot be loaded.
  std::string load_first() {
    return pool_.lend(OcrSettings{}.engine_mode, Clock::now() + timeout_).failure;
  }

  OcrReading read(const std::filesystem::path& image, const std::string& config) override {
    const auto deadline = Clock::now() + timeout_;
    const OcrSettings settings = ocr_settings(config);
    if (!settings.error.empty()) return refused(settings.error, config);
    const Picture picture = read_picture(image);
    if (!picture) return failed("cannot read the image " + image.filename().string());
    const auto loan = pool_.lend(settings.engine_mode, deadline);
    if (!loan.lease) return failed(loan.failure);
    return recognise(*loan.lease, config, settings, picture.get(), deadline);
  }

 private:
  OcrReading recognise(Engine& engine, const std::string& config, const OcrSettings& settings,
                       Pix* picture, Clock::time_point deadline) const {
    ReadingScope scope(engine);
    for (const auto& [name, value] : settings.variables) {
      if (const std::string why = scope.set(name, value); !why.empty()) return refused(why, config);
    }
    engine.SetPageSegMode(static_cast<tesseract::PageSegMode>(settings.page_mode));
    engine.SetImage(picture);
    one_thread_per_reading();
    tesseract::ETEXT_DESC monitor;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // A deadline of 0 ms would be none at all.
    monitor.set_deadline_msecs(static_cast<int>(std::max<long long>(left.count(), 1)));
    if (engine.Recognize(&monitor) < 0) {
      if (monitor.deadline_exceeded()) {
        return failed("was stopped after " + std::to_string(timeout_.count()) + " ms");
      }
      return failed("could not recognise the image");
    }
    const std::unique_ptr<char[]> text(engine.GetUTF8Text());
    if (!text) return failed("gave no text");
    return {plain_lines(text.get()), ""};
  }

  TesseractEnginePool pool_;
  const std::chrono::milliseconds timeout_;
};

}  // namespace

LoadedLibrary load_tesseract_library(const TesseractLibraryOptions& options) {
  const std::string library = "the Tesseract library " + std::string(Engine::Version());
  auto engine = std::make_unique<TesseractLibraryOcr>(options);
  if (const std::string why = engine->load_first(); !why.empty()) {
    return {nullptr, library + " " + why};
  }
  return {std::move(engine), library + " with its " + options.language + " data"};
}

}  // namespace platform
