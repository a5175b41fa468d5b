#include "app/start_output.h"

#include <iostream>
#include <streambuf>

namespace app {

// Passes every character on to the stream's own buffer and keeps a copy. Unbuffered, so a
// line written from another thread is kept whole under the lock. What the own buffer refuses
// is kept all the same, and the stream is not told: a Windows program with a window has no
// console, and a stream that had failed once would write nothing more, not even to the copy.
class StartOutput::Tee : public std::streambuf {
 public:
  Tee(std::ostream& stream, std::mutex& mutex, std::string& kept)
      : stream_(stream), own_(stream.rdbuf()), mutex_(mutex), kept_(kept) {
    stream_.rdbuf(this);
  }
  ~Tee() override { restore(); }

  void restore() {
    if (stream_.rdbuf() == this) stream_.rdbuf(own_);
  }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    xsputn(&ch, 1);
    return c;
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    std::lock_guard lock(mutex_);
    kept_.append(text, static_cast<std::size_t>(count));
    own_->sputn(text, count);
    return count;
  }
  int sync() override { return own_->pubsync(); }

 private:
  std::ostream& stream_;
  std::streambuf* const own_;
  std::mutex& mutex_;
  std::string& kept_;
};

StartOutput::StartOutput()
    : out_(std::make_unique<Tee>(std::cout, mutex_, kept_)),
      err_(std::make_unique<Tee>(std::cerr, mutex_, kept_)) {}

StartOutput::~StartOutput() = default;

std::string StartOutput::take() {
  out_->restore();
  err_->restore();
  std::lock_guard lock(mutex_);
  std::string text = std::move(kept_);
  kept_.clear();
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

}  // namespace app
