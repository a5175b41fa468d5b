/*
 * Keeps a tree of simulated windows in one map from handle to window and answers window queries,
 * messages, key events and painting from it. The map, the foreground handle and the refusal flag
 * are guarded by mutex_; the answering flag is atomic and read without it. Calls that reach a
 * WindowBehaviour copy its shared pointer under the lock and call it with the lock released, so a
 * behaviour may call back into the desktop and stays alive even if its window is destroyed
 * meanwhile. Messages, sent or posted, go through deliver(), which records them before they are
 * handled.
 */
#include "platform/sim/sim_desktop.h"

#include <algorithm>
#include <stdexcept>

#include "base/text.h"

namespace platform::sim {

// A behaviour overrides just what it needs: by default it answers 0, ignores keys, keeps the
// caption as its text, and draws, fills and covers nothing.
LResult WindowBehaviour::message(Handle, Message, WParam, LParam) { return 0; }
void WindowBehaviour::key(Handle, int, bool) {}
std::optional<std::string> WindowBehaviour::text(Handle) const { return std::nullopt; }
std::vector<TextRun> WindowBehaviour::paint(Handle) const { return {}; }
std::vector<FilledRect> WindowBehaviour::fills(Handle) const { return {}; }
bool WindowBehaviour::covered(Handle, const Rect&) const { return false; }

namespace {

// Folds just A to Z, byte by byte, so bytes of non-ASCII characters must match exactly. Titles of
// different lengths are unequal, as std::equal has both ends.
bool same_title(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

Desktop::Desktop(Trace& trace) : trace_(trace) {
  // The root must exist first: create_window() hangs top-level windows below it, and find_window()
  // reads it with at(), which throws for a missing key.
  windows_[kDesktop] = Window{{"#32769", "", {0, 0, 3440, 1440}}, 0, {}, nullptr};
}

Desktop::~Desktop() = default;

Handle Desktop::create_window(Handle parent, WindowSpec spec,
                              std::shared_ptr<WindowBehaviour> behaviour, Handle handle) {
  std::lock_guard lock(mutex_);
  if (parent == 0) parent = kDesktop;
  const auto up = windows_.find(parent);
  // Both throws come before the tree is changed, so a refused call leaves no half-made window.
  if (up == windows_.end())
    throw std::invalid_argument("no parent window " + std::to_string(parent));
  // A handle chosen by a caller may lie among those to be allocated, so handles in use are
  // skipped: with 65538 taken by choice, the first allocated one is 65539.
  if (handle == 0) {
    while (windows_.count(next_handle_)) ++next_handle_;
    handle = next_handle_++;
  } else if (windows_.count(handle)) {
    throw std::invalid_argument("window handle in use: " + std::to_string(handle));
  }
  up->second.children.push_back(handle);
  windows_[handle] = Window{std::move(spec), parent, {}, std::move(behaviour)};
  return handle;
}

// Call with mutex_ held. Erasing the children leaves this iterator and the list being walked
// valid, since a std::map erase touches just the erased element. The parent's list still names the
// window afterwards; destroy_window() sees to that for the top of the tree.
void Desktop::erase_tree(Handle window) {
  const auto it = windows_.find(window);
  if (it == windows_.end()) return;
  for (const Handle child : it->second.children) erase_tree(child);
  if (foreground_ == window) foreground_ = 0;
  windows_.erase(window);
}

void Desktop::destroy_window(Handle window) {
  std::lock_guard lock(mutex_);
  const auto it = windows_.find(window);
  if (it == windows_.end() || window == kDesktop) return;
  // Unlinked before erasing: a stale handle left in the list would make collect() and
  // find_window() throw when they look it up with at().
  auto& siblings = windows_[it->second.parent].children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
  erase_tree(window);
}

bool Desktop::exists(Handle window) const {
  std::lock_guard lock(mutex_);
  return windows_.count(window) > 0;
}

void Desktop::set_caption(Handle window, std::string caption) {
  std::lock_guard lock(mutex_);
  const auto it = windows_.find(window);
  if (it != windows_.end()) it->second.spec.caption = std::move(caption);
}

void Desktop::move_window(Handle window, WindowRect rect) {
  std::lock_guard lock(mutex_);
  const auto it = windows_.find(window);
  if (it != windows_.end()) it->second.spec.rect = rect;
}

void Desktop::refuse_foreground(bool refuse) {
  std::lock_guard lock(mutex_);
  refuse_foreground_ = refuse;
}

void Desktop::user_activates(Handle window) {
  std::lock_guard lock(mutex_);
  // An unknown handle leaves no window in front.
  foreground_ = windows_.count(window) ? window : 0;
}

void Desktop::key_event(int virtual_key, bool down) {
  Handle target = 0;
  std::shared_ptr<WindowBehaviour> behaviour;
  {
    std::lock_guard lock(mutex_);
    // Recorded even when no window is in front or the program is hung: the trace tells what was
    // injected, not what was received.
    trace_.record(down ? Call::key_down(virtual_key) : Call::key_up(virtual_key));
    target = foreground_;
    const auto it = windows_.find(target);
    if (it != windows_.end()) behaviour = it->second.behaviour;
  }
  if (behaviour && answering_) behaviour->key(target, virtual_key, down);
}

Handle Desktop::find_window(const std::string& title) {
  // An empty title would otherwise match the first window without a caption.
  if (title.empty()) return 0;
  std::lock_guard lock(mutex_);
  // Looks at top-level windows only, in the order they were created, so the oldest of several with
  // the same title wins.
  for (const Handle top : windows_.at(kDesktop).children) {
    if (same_title(windows_.at(top).spec.caption, title)) return top;
  }
  return 0;
}

// Call with mutex_ held. Goes depth first: a window A with a child A1, followed by a sibling B,
// gives A, A1, B.
void Desktop::collect(Handle parent, std::vector<Handle>& out) const {
  for (const Handle child : windows_.at(parent).children) {
    out.push_back(child);
    collect(child, out);
  }
}

std::vector<Handle> Desktop::child_windows(Handle parent) {
  std::lock_guard lock(mutex_);
  std::vector<Handle> out;
  if (windows_.count(parent)) collect(parent, out);
  return out;
}

std::optional<std::string> Desktop::class_name(Handle window) {
  std::lock_guard lock(mutex_);
  const auto it = windows_.find(window);
  if (it == windows_.end()) return std::nullopt;
  return it->second.spec.class_name;
}

std::optional<std::string> Desktop::window_text(Handle window) {
  std::lock_guard lock(mutex_);
  const auto it = windows_.find(window);
  if (it == windows_.end()) return std::nullopt;
  return it->second.spec.caption;
}

std::optional<WindowRect> Desktop::window_rect(Handle window) {
  std::lock_guard lock(mutex_);
  const auto it = windows_.find(window);
  if (it == windows_.end()) return std::nullopt;
  return it->second.spec.rect;
}

Handle Desktop::foreground_window() {
  std::lock_guard lock(mutex_);
  return foreground_;
}

bool Desktop::set_foreground_window(Handle window) {
  std::lock_guard lock(mutex_);
  // A refused switch returns before the recording, so the trace holds just the switches that took
  // place.
  if (refuse_foreground_ || window == kDesktop || !windows_.count(window)) return false;
  trace_.record(Call::foreground(window));
  foreground_ = window;
  return true;
}

// Call with mutex_ held. A window without a behaviour gives a present but null pointer, a missing
// window gives nothing; deliver() needs the difference, as the first answers 0 and the second
// fails.
std::optional<std::shared_ptr<WindowBehaviour>> Desktop::behaviour_of(Handle window) const {
  const auto it = windows_.find(window);
  if (it == windows_.end()) return std::nullopt;
  return it->second.behaviour;
}

std::optional<LResult> Desktop::deliver(Call call) {
  std::shared_ptr<WindowBehaviour> behaviour;
  {
    std::lock_guard lock(mutex_);
    const auto found = behaviour_of(call.window);
    if (!found) return std::nullopt;
    behaviour = *found;
    trace_.record(call);
  }
  // Checked after the recording, so a message to a hung program is in the trace although it gets
  // no answer.
  if (!answering_) return std::nullopt;
  if (!behaviour) return 0;
  return behaviour->message(call.window, call.message, call.wparam, call.lparam);
}

std::optional<LResult> Desktop::send_message(Handle window, Message message, WParam wparam,
                                             LParam lparam) {
  return deliver(Call::send(window, message, wparam, lparam));
}

// Posted messages are handled at once, in the order they were posted: the drivers pause
// before anything depends on them, so the client has always handled them by then.
bool Desktop::post_message(Handle window, Message message, WParam wparam, LParam lparam) {
  return deliver(Call::post(window, message, wparam, lparam)).has_value();
}

std::optional<std::string> Desktop::control_text(Handle window) {
  // Unlike in deliver(), a hung program fails here before anything is recorded.
  if (!answering_) return std::nullopt;
  std::shared_ptr<WindowBehaviour> behaviour;
  std::string caption;
  {
    std::lock_guard lock(mutex_);
    const auto it = windows_.find(window);
    if (it == windows_.end()) return std::nullopt;
    behaviour = it->second.behaviour;
    caption = it->second.spec.caption;
  }
  std::string text = caption;
  if (behaviour) {
    if (auto own = behaviour->text(window)) text = std::move(*own);
  }
  // Reading a text takes two messages, one for its length and one for the text with room for the
  // terminating null: a length of 3 is recorded as a request for 4. Both are recorded under one
  // lock, so no other desktop call records between them.
  const auto length = static_cast<WParam>(base::text_length(text));
  std::lock_guard lock(mutex_);
  trace_.record(Call::send(window, wm_gettextlength, 0, 0));
  trace_.record(Call::send(window, wm_gettext, length + 1, 0));
  return text;
}

std::optional<WindowPainter::Picture> Desktop::paint(Handle window) const {
  std::shared_ptr<WindowBehaviour> behaviour;
  Picture picture;
  {
    std::lock_guard lock(mutex_);
    const auto it = windows_.find(window);
    if (it == windows_.end()) return std::nullopt;
    picture.width = it->second.spec.rect.width();
    picture.height = it->second.spec.rect.height();
    behaviour = it->second.behaviour;
  }
  // A window without a behaviour still gives a picture of its size, with no text in it.
  if (behaviour) picture.runs = behaviour->paint(window);
  return picture;
}

std::vector<FilledRect> Desktop::fills(Handle window) const {
  std::shared_ptr<WindowBehaviour> behaviour;
  {
    std::lock_guard lock(mutex_);
    // A missing window and one without a behaviour both become a null pointer here, as neither has
    // anything to fill.
    behaviour = behaviour_of(window).value_or(nullptr);
  }
  return behaviour ? behaviour->fills(window) : std::vector<FilledRect>{};
}

bool Desktop::covered(Handle window, const Rect& rect) const {
  std::shared_ptr<WindowBehaviour> behaviour;
  {
    std::lock_guard lock(mutex_);
    behaviour = behaviour_of(window).value_or(nullptr);
  }
  return behaviour && behaviour->covered(window, rect);
}

}  // namespace platform::sim
