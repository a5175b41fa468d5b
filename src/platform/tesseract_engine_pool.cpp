#include "platform/tesseract_engine_pool.h"

#include <leptonica/allheaders.h>

namespace platform {

namespace {

#ifdef _WIN32
constexpr const char* kNullDevice = "NUL";
#else
constexpr const char* kNullDevice = "/dev/null";
#endif

}  // namespace

void EngineGiveBack::operator()(tesseract::TessBaseAPI* engine) const {
  pool->give_back(engine_mode, engine);
}

TesseractEnginePool::TesseractEnginePool(std::string datapath, std::string language,
                                         std::size_t max_engines)
    : datapath_(std::move(datapath)), language_(std::move(language)), max_engines_(max_engines) {
  // The library's messages (a picture's missing resolution, a file that is no image, a data
  // file it cannot open) would go to the program's standard error; the OCR program's standard
  // error is discarded too. Each reading that fails says why in its own words. The settings
  // are the whole process's: made once, before any engine runs.
  static std::once_flag quiet;
  std::call_once(quiet, [] {
    Engine().SetVariable("debug_file", kNullDevice);
    setMsgSeverity(L_SEVERITY_NONE);
  });
}

TesseractEnginePool::~TesseractEnginePool() = default;

TesseractEnginePool::Loan TesseractEnginePool::lend(
    int engine_mode, std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  Mode& mode = modes_[engine_mode];
  const auto available = [&] { return !mode.idle.empty() || mode.loaded < max_engines_; };
  if (!given_back_.wait_until(lock, deadline, available)) {
    return {Lease(), "no engine came free within the time limit"};
  }
  if (!mode.idle.empty()) {
    Engine* engine = mode.idle.back().release();
    mode.idle.pop_back();
    return {Lease(engine, {this, engine_mode}), ""};
  }
  // Loading takes a while: other readings go on meanwhile.
  ++mode.loaded;
  lock.unlock();
  std::string failure;
  auto engine = load(engine_mode, failure);
  if (!engine) {
    lock.lock();
    --mode.loaded;
    given_back_.notify_one();
    return {Lease(), failure};
  }
  return {Lease(engine.release(), {this, engine_mode}), ""};
}

std::unique_ptr<TesseractEnginePool::Engine> TesseractEnginePool::load(int engine_mode,
                                                                       std::string& failure) const {
  auto engine = std::make_unique<Engine>();
  const char* datapath = datapath_.empty() ? nullptr : datapath_.c_str();
  if (engine->Init(datapath, language_.c_str(),
                   static_cast<tesseract::OcrEngineMode>(engine_mode)) != 0) {
    failure = "cannot load the " + language_ + " data for engine mode " +
              std::to_string(engine_mode) + (datapath_.empty() ? "" : " from " + datapath_);
    return nullptr;
  }
  return engine;
}

void TesseractEnginePool::give_back(int engine_mode, Engine* engine) {
  {
    std::lock_guard lock(mutex_);
    modes_[engine_mode].idle.emplace_back(engine);
  }
  given_back_.notify_one();
}

}  // namespace platform
