/*
 * Checks which OCR engine is chosen at start and the line logged about it: the library in process
 * when it can load its data, otherwise the tesseract program, with the reason in brackets. Each
 * test first fixes ZOLVANE_OCR through a guard object, then calls choose(), which catches the
 * engine and the log together. The expected results depend on whether the library is built in. The
 * tests are left out on Windows.
 */
#include "platform/ocr_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "base/text.h"
#include "platform/tesseract_ocr.h"
#include "support/program_folder.h"

namespace capture_test {
namespace {

#ifndef _WIN32

// ZOLVANE_OCR set to a value, or unset, for the life of the object.
struct OcrWanted {
  // Used after construction just as a flag for "was set". The text is copied into the next member,
  // since setenv may invalidate the pointer getenv returned; this member must stay declared first
  // because the copy is made from it.
  const char* saved = std::getenv("ZOLVANE_OCR");
  const std::string saved_value = saved ? saved : "";
  explicit OcrWanted(const char* value) {
    if (value) {
      setenv("ZOLVANE_OCR", value, 1);
    } else {
      unsetenv("ZOLVANE_OCR");
    }
  }
  // Tells "unset before" from "set to an empty string", so later tests see the environment exactly
  // as it was.
  ~OcrWanted() {
    if (saved) {
      setenv("ZOLVANE_OCR", saved_value.c_str(), 1);
    } else {
      unsetenv("ZOLVANE_OCR");
    }
  }
};

struct Choice {
  std::unique_ptr<platform::OcrEngine> engine;
  std::string log;
  // Tells the engines apart by their dynamic type, independently of what the log claims.
  bool program() const { return dynamic_cast<platform::TesseractOcr*>(engine.get()) != nullptr; }
};

Choice choose(const platform::TesseractLibraryOptions& library) {
  std::ostringstream log;
  auto engine = platform::choose_ocr_engine(library, "tesseract", log);
  return {std::move(engine), log.str()};
}

TEST(OcrChoice, TheLibraryWhenItLoadsItsEnglishData) {
  // Unsets the variable, so that a value from the developer's shell cannot decide the choice. The
  // object needs a name to live until the end of the test.
  const OcrWanted any(nullptr);
  const Choice choice = choose({});
#ifdef ZOLVANE_OCR_LIBRARY
  EXPECT_FALSE(choice.program());
  EXPECT_TRUE(base::starts_with(choice.log, "zolvane: OCR by the Tesseract library 5."))
      << choice.log;
  EXPECT_TRUE(choice.log.ends_with(" with its eng data\n")) << choice.log;
#else
  EXPECT_TRUE(choice.program());
  EXPECT_EQ(choice.log,
            "zolvane: OCR by the program tesseract, one run per reading (the Tesseract library is "
            "not built into this program)\n");
#endif
}

TEST(OcrChoice, TheProgramWhenTheLibraryCannotLoadTheData) {
  const OcrWanted any(nullptr);
  const testing_support::ProgramFolder empty(false, false);
  const Choice choice = choose({empty.path().string(), "eng"});
  EXPECT_TRUE(choice.program());
  // The common start stops before the reason, which differs between builds: not built in, or
  // unable to load the data.
  EXPECT_TRUE(base::starts_with(choice.log,
                                "zolvane: OCR by the program tesseract, one run per "
                                "reading (the Tesseract library "))
      << choice.log;
  // One newline means the fallback is reported on a single line.
  EXPECT_EQ(std::count(choice.log.begin(), choice.log.end(), '\n'), 1) << choice.log;
#ifdef ZOLVANE_OCR_LIBRARY
  EXPECT_TRUE(choice.log.ends_with("cannot load the eng data for engine mode 3 from " +
                                   empty.path().string() + ")\n"))
      << choice.log;
#endif
}

TEST(OcrChoice, TheProgramWhenTheEnvironmentAsksForIt) {
  const OcrWanted program("program");
  // The options are the same defaults as in the first test, so the variable alone turns the choice
  // to the program.
  const Choice choice = choose({});
  EXPECT_TRUE(choice.program());
  EXPECT_EQ(choice.log,
            "zolvane: OCR by the program tesseract, one run per reading (ZOLVANE_OCR=program)\n");
}

#endif

}  // namespace
}  // namespace capture_test
