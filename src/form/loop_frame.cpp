#include "form/loop_frame.h"

#include <exception>

#include "form/form.h"
#include "form/limited_lines.h"
#include "form/tick.h"

namespace form {

namespace {

constexpr double kSameLineInterval = 10.0;

}  // namespace

LoopFrame::LoopFrame(Form& form) : form_(form) {}

LoopFrame::~LoopFrame() { join_all(); }

std::atomic<bool>& LoopFrame::flag(LoopKind kind) {
  switch (kind) {
    case LoopKind::price:
      return Tick::xianjia_kaiguan;
    case LoopKind::trading:
      return Tick::zidongjiaoyi;
    case LoopKind::fills:
      break;
  }
  return Tick::querychengjiao_kaiguan;
}

void LoopFrame::start(LoopKind kind, std::function<void(std::uint64_t)> body) {
  join(kind);
  const std::uint64_t generation = ++generations_[index(kind)];
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([this, kind, generation, body = std::move(body), done] {
    // A loop writes the same refusal, wait or failed reading on every pass while nothing
    // changes: whatever it logs goes under the limit, and only the lines that record what was
    // done to an order (Form::record) are written each time.
    const LimitedLines limited;
    pass(kind, generation, std::string(loop_name(kind)), [&] {
      body(generation);
      return true;
    });
    *done = true;
  });
  std::lock_guard lock(mutex_);
  slots_[kind] = Slot{std::move(thread), done};
}

bool LoopFrame::go_on(LoopKind kind, std::uint64_t generation) const {
  return flag(kind) && generations_[index(kind)] == generation;
}

bool LoopFrame::pass(LoopKind kind, std::uint64_t generation, const std::string& label,
                     const std::function<bool()>& body) {
  try {
    return body() || failed(kind, generation, nullptr);
  } catch (const std::exception& e) {
    const std::string line = label + "," + e.what();
    return failed(kind, generation, &line);
  } catch (...) {
    const std::string line = label + ",unknown error";
    return failed(kind, generation, &line);
  }
}

bool LoopFrame::failed(LoopKind kind, std::uint64_t generation, const std::string* line) {
  if (line) log_limited(*line);
  if (kind != LoopKind::price) return true;
  // What is shown now belongs to whoever stopped this run, or to the run that replaced it.
  if (go_on(kind, generation)) {
    form_.ui.fangxiang_txt.setText("无");
    form_.stop_quotes_and_trading();
  }
  return false;
}

void LoopFrame::log_limited(const std::string& line) { write(line, true); }

void LoopFrame::log_unlimited(const std::string& line) { write(line, false); }

void LoopFrame::write(const std::string& line, bool limited) {
  const double now = form_.platform.clock().now();
  {
    std::lock_guard lock(lines_mutex_);
    // A log emptied since (each start of 自动交易 or 刷新现价 empties it) no longer shows the
    // lines held back as repeats: each is news again, or a refusal would stay unseen for 10 s.
    const std::uint64_t clears = form_.ui.messbox.clears();
    if (clears != log_clears_) {
      last_written_.clear();
      log_clears_ = clears;
    }
    // Lines quiet for long enough are forgotten, so the table stays small.
    std::erase_if(last_written_, [&](const auto& entry) {
      return entry.first != line && now - entry.second >= kSameLineInterval;
    });
    const auto [it, fresh] = last_written_.try_emplace(line, now);
    if (limited && !fresh && now - it->second < kSameLineInterval) return;
    it->second = now;
  }
  form_.ui.messbox.append(line);
}

bool LoopFrame::running(LoopKind kind) const {
  std::lock_guard lock(mutex_);
  const auto it = slots_.find(kind);
  return it != slots_.end() && it->second.thread.joinable() && !*it->second.done;
}

void LoopFrame::join(LoopKind kind) {
  std::thread thread;
  {
    std::lock_guard lock(mutex_);
    const auto it = slots_.find(kind);
    if (it == slots_.end()) return;
    thread = std::move(it->second.thread);
    slots_.erase(it);
  }
  // A loop that starts its own kind again (nothing does today) must not wait for itself.
  if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
  if (thread.joinable()) thread.detach();
}

void LoopFrame::join_all() {
  for (const LoopKind kind : all_loop_kinds) join(kind);
}

}  // namespace form
