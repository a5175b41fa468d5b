#pragma once

namespace platform {

// Reading the text of an image file.
class OcrEngine {
 public:
  virtual ~OcrEngine() = default;
};

}  // namespace platform
