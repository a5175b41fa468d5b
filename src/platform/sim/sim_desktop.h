#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/sim_trace.h"
#include "platform/sim/window_painter.h"
#include "platform/window_system.h"

namespace platform::sim {

// How a simulated window reacts. One object usually serves all windows of one simulated
// program and tells them apart by handle. Called without any lock of the desktop held, from
// whichever thread sent the message or injected the key.
class WindowBehaviour {
 public:
  virtual ~WindowBehaviour() = default;
  // A message sent or posted to the window; the answer of a sent message.
  virtual LResult message(Handle window, Message message, WParam wparam, LParam lparam);
  // A global key event while the window is in front.
  virtual void key(Handle window, int virtual_key, bool down);
  // The text a control gives for WM_GETTEXT; nothing: its caption.
  virtual std::optional<std::string> text(Handle window) const;
  // The text the window draws, in window coordinates.
  virtual std::vector<TextRun> paint(Handle window) const;
  // The areas the window fills with a colour, in window coordinates.
  virtual std::vector<FilledRect> fills(Handle window) const;
  // Whether another window covers any of `rect` of the window (window coordinates), so that
  // no capture of it can be made.
  virtual bool covered(Handle window, const Rect& rect) const;
};

struct WindowSpec {
  std::string class_name;
  std::string caption;
  WindowRect rect;  // screen coordinates, frame included
};

// The simulated desktop: a tree of windows below the desktop window, each with a class, a
// caption, a screen rectangle and optionally a behaviour; the foreground window; global key
// events delivered to it. Every message, key event and foreground switch is recorded in the
// trace. Window handles are allocated above 65536; tests may choose their own to probe
// validity thresholds.
class Desktop : public WindowSystem, public WindowPainter {
 public:
  explicit Desktop(Trace& trace);
  ~Desktop() override;

  // Creates a window as the last child of `parent` (0: a top-level window). Throws
  // std::invalid_argument for a parent that does not exist or a chosen handle in use.
  Handle create_window(Handle parent, WindowSpec spec,
                       std::shared_ptr<WindowBehaviour> behaviour = nullptr, Handle handle = 0);
  // Removes the window and its descendants; the foreground goes with them.
  void destroy_window(Handle window);
  bool exists(Handle window) const;
  void set_caption(Handle window, std::string caption);
  void move_window(Handle window, WindowRect rect);
  // While set, foreground switches are refused, as Windows refuses them to a program that may
  // not take the foreground.
  void refuse_foreground(bool refuse);
  // Puts a window in front without recording a switch by the program (the user clicked it).
  void user_activates(Handle window);
  // A global key event: the foreground window receives it.
  void key_event(int virtual_key, bool down);
  // A hung program: while it does not answer, messages to the windows fail (as a send with a
  // time limit does), posts and key events are lost and control texts cannot be read.
  void set_answering(bool answering) { answering_ = answering; }

  // WindowSystem
  Handle find_window(const std::string& title) override;
  Handle desktop_window() override { return kDesktop; }
  std::vector<Handle> child_windows(Handle parent) override;
  std::optional<std::string> class_name(Handle window) override;
  std::optional<std::string> window_text(Handle window) override;
  std::optional<WindowRect> window_rect(Handle window) override;
  Handle foreground_window() override;
  bool set_foreground_window(Handle window) override;
  std::optional<LResult> send_message(Handle window, Message message, WParam wparam,
                                      LParam lparam) override;
  bool post_message(Handle window, Message message, WParam wparam, LParam lparam) override;
  std::optional<std::string> control_text(Handle window) override;

  // WindowPainter
  std::optional<Picture> paint(Handle window) const override;
  std::vector<FilledRect> fills(Handle window) const override;
  bool covered(Handle window, const Rect& rect) const override;

 private:
  static constexpr Handle kDesktop = 65537;
  struct Window {
    WindowSpec spec;
    Handle parent = 0;
    std::vector<Handle> children;
    std::shared_ptr<WindowBehaviour> behaviour;
  };
  // The behaviour of a window that exists (it may have none); nothing when it does not.
  std::optional<std::shared_ptr<WindowBehaviour>> behaviour_of(Handle window) const;
  std::optional<LResult> deliver(Call call);
  void collect(Handle parent, std::vector<Handle>& out) const;
  void erase_tree(Handle window);

  Trace& trace_;
  mutable std::mutex mutex_;
  std::map<Handle, Window> windows_;
  Handle next_handle_ = kDesktop + 1;
  Handle foreground_ = 0;
  std::atomic<bool> answering_{true};
  bool refuse_foreground_ = false;
};

}  // namespace platform::sim
