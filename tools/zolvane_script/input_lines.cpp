/*
 * Hands lines from a detached reader thread to next() through a locked queue, whose wait a line,
 * the end of input or end() finishes.
 */
#include "input_lines.h"

#include <iostream>
#include <thread>

namespace script {

InputLines::InputLines() {
  std::thread([shared = shared_] {
    for (std::string line; std::getline(std::cin, line);) {
      // Locked only after getline returns, so a blocked read holds up neither next() nor end().
      std::lock_guard lock(shared->mutex);
      shared->lines.push_back(std::move(line));
      shared->changed.notify_all();
    }
    std::lock_guard lock(shared->mutex);
    shared->input_ended = true;
    shared->changed.notify_all();
  }).detach();
}

std::optional<std::string> InputLines::next() {
  std::unique_lock lock(shared_->mutex);
  shared_->changed.wait(
      lock, [&] { return shared_->dropped || shared_->input_ended || !shared_->lines.empty(); });
  // Lines still queued when the input ends are handed out first; after end() they are not.
  if (shared_->dropped || shared_->lines.empty()) return std::nullopt;
  std::string line = std::move(shared_->lines.front());
  shared_->lines.pop_front();
  return line;
}

void InputLines::end() {
  std::lock_guard lock(shared_->mutex);
  shared_->dropped = true;
  shared_->changed.notify_all();
}

}  // namespace script
