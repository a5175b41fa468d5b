#pragma once

#include <tesseract/baseapi.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class TesseractEnginePool;

// Gives an engine lent by a pool back to it.
struct EngineGiveBack {
  TesseractEnginePool* pool = nullptr;
  int engine_mode = 0;
  void operator()(tesseract::TessBaseAPI* engine) const;
};

// Loaded Tesseract engines of one language, kept for the life of the pool. Each is lent to one
// reading at a time: an engine is not safe to share, and the reading threads come and go, so
// the engines live here and not with them. Safe to use from several threads at once.
class TesseractEnginePool {
 public:
  using Engine = tesseract::TessBaseAPI;

  using Lease = std::unique_ptr<Engine, EngineGiveBack>;

  struct Loan {
    Lease lease;          // null when no engine could be had
    std::string failure;  // why not, for the log
  };

  // `datapath` "" is the library's own data folder.
  TesseractEnginePool(std::string datapath, std::string language, std::size_t max_engines);
  ~TesseractEnginePool();
  TesseractEnginePool(const TesseractEnginePool&) = delete;
  TesseractEnginePool& operator=(const TesseractEnginePool&) = delete;

  // An idle engine of the engine mode; else one loaded now, while fewer than the most are
  // loaded for the mode; else the first one given back before the deadline.
  Loan lend(int engine_mode, std::chrono::steady_clock::time_point deadline);

 private:
  struct Mode {
    std::vector<std::unique_ptr<Engine>> idle;
    std::size_t loaded = 0;  // idle or lent
  };

  friend struct EngineGiveBack;
  std::unique_ptr<Engine> load(int engine_mode, std::string& failure) const;
  void give_back(int engine_mode, Engine* engine);

  const std::string datapath_;
  const std::string language_;
  const std::size_t max_engines_;
  std::mutex mutex_;
  std::condition_variable given_back_;
  std::map<int, Mode> modes_;
};

}  // namespace platform
