// What the program writes while it starts is kept for the window's log and still reaches the
// streams: the Windows program has no console to show it.
#include "app/start_output.h"

#include <gtest/gtest.h>

#include <QtGlobal>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/qt_messages.h"

namespace {

// Stands in for a stream's own buffer (the console, a file) while a test runs.
class Captured {
 public:
  explicit Captured(std::ostream& stream) : stream_(stream), own_(stream.rdbuf(text_.rdbuf())) {}
  ~Captured() { stream_.rdbuf(own_); }
  std::string text() const { return text_.str(); }

 private:
  std::ostream& stream_;
  std::ostringstream text_;
  std::streambuf* const own_;
};

TEST(StartOutput, KeepsBothStreamsInOrderAndPassesThemOn) {
  Captured out(std::cout);
  Captured err(std::cerr);
  app::StartOutput kept;
  std::cerr << "zolvane: OCR by the program tesseract" << std::endl;
  std::cout << "下单窗口刷新btn 坐标为空" << std::endl;
  std::cerr << "a line without its end";

  EXPECT_EQ(
      kept.take(),
      "zolvane: OCR by the program tesseract\n下单窗口刷新btn 坐标为空\na line without its end");
  EXPECT_EQ(out.text(), "下单窗口刷新btn 坐标为空\n");
  EXPECT_EQ(err.text(), "zolvane: OCR by the program tesseract\na line without its end");
}

// A Windows program with a window has no console: its streams' buffers refuse every character.
class Refusing : public std::streambuf {};

TEST(StartOutput, KeepsEveryLineWhereTheStreamsGoNowhere) {
  Refusing nowhere;
  std::streambuf* const own = std::cerr.rdbuf(&nowhere);
  std::string taken;
  {
    app::StartOutput kept;
    std::cerr << "zolvane: OCR by the program tesseract" << std::endl;
    std::cerr << "zolvane: a second line" << std::endl;
    taken = kept.take();
  }
  const bool good = std::cerr.good();
  std::cerr.rdbuf(own);
  std::cerr.clear();

  EXPECT_EQ(taken, "zolvane: OCR by the program tesseract\nzolvane: a second line");
  EXPECT_TRUE(good);
}

TEST(StartOutput, KeepsNothingAfterItWasTaken) {
  Captured err(std::cerr);
  app::StartOutput kept;
  std::cerr << "at start" << std::endl;
  ASSERT_EQ(kept.take(), "at start");
  std::cerr << "later" << std::endl;

  EXPECT_EQ(kept.take(), "");
  EXPECT_EQ(err.text(), "at start\nlater\n");
}

TEST(StartOutput, KeepsEveryLineOfThreadsWritingAtOnceWhole) {
  Captured err(std::cerr);
  app::StartOutput kept;
  const std::string line = "zolvane: a line of forty characters....";
  auto write = [&] {
    for (int i = 0; i < 200; ++i) std::cerr << (line + "\n");
  };
  std::thread other(write);
  write();
  other.join();

  const std::string text = kept.take() + "\n";
  std::istringstream lines(text);
  int count = 0;
  for (std::string seen; std::getline(lines, seen); ++count) ASSERT_EQ(seen, line);
  EXPECT_EQ(count, 400);
}

TEST(StartOutput, KeepsQtsMessagesOnceTheyAreRouted) {
  Captured err(std::cerr);
  app::StartOutput kept;
  app::route_qt_messages();
  qWarning("QFont::setPointSize: Point size <= 0 (0), must be greater than 0");
  qInstallMessageHandler(nullptr);

  EXPECT_EQ(kept.take(),
            "zolvane: QFont::setPointSize: Point size <= 0 (0), must be greater than 0");
}

}  // namespace
