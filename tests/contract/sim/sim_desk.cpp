// The contract's test client on the simulated desktop.
#include <map>
#include <mutex>

#include "contract/contract_desk.h"
#include "platform/sim/sim_platform.h"
#include "platform/sim/text_field.h"

namespace contract {
namespace {

using platform::Handle;
using platform::LParam;
using platform::LResult;
using platform::Message;
using platform::WParam;

// Plays the contract's test client on the simulated desktop, with one behaviour object answering
// for the top-level window and its seven descendants. The desk creates that object, which builds
// the windows and registers itself with each of them. Messages, keys, text queries and capture
// queries then arrive at it with a window handle, and it picks the answer by comparing the handle
// with those it kept while building. Text, click count and cover state are shared between these
// calls under one mutex. The client has to be started before a cover is laid.
constexpr int kLeft = 100;  // where the client's window sits on the screen
constexpr int kTop = 100;

// Turns client coordinates into a screen rectangle: at(10, 40, 120, 24) gives {110, 140, 230,
// 164}.
platform::WindowRect at(int x, int y, int width, int height) {
  return {kLeft + x, kTop + y, kLeft + x + width, kTop + y + height};
}

class ClientBehaviour : public platform::sim::WindowBehaviour {
 public:
  explicit ClientBehaviour(platform::sim::SimClipboard& clipboard) : clipboard_(clipboard) {}

  // Creation order is part of the contract, since the tests pick the children by index. `self`
  // must be the shared pointer to this very object, because each window is given it as its
  // behaviour.
  void build(platform::sim::Desktop& desktop, const std::string& title,
             const std::shared_ptr<ClientBehaviour>& self) {
    top_ = desktop.create_window(
        0, {"ZolvaneContractClient", title, at(0, 0, Layout::width, Layout::height)}, self);
    const auto edit = [&](Handle parent, int x, int y) {
      return desktop.create_window(
          parent, {"Edit", "", at(x, y, Layout::edit_width, Layout::edit_height)}, self);
    };
    first_ = edit(top_, 10, 10);
    boxes_[first_].set_text("1000");
    // The lookup alone adds an empty field, which is what makes this handle count as an edit box.
    boxes_[edit(top_, 10, 40)];
    press_ = desktop.create_window(top_, {"Button", "Press", at(10, 70, 80, 24)}, self);
    label_ = desktop.create_window(top_, {"Static", "准备", at(10, 100, 120, 20)}, self);
    const Handle panel =
        desktop.create_window(top_, {"ZolvaneContractPanel", "", at(200, 10, 180, 60)}, self);
    // Positions are relative to the top-level window even inside the panel: 210, 20 is 10, 10
    // within a panel at 200, 10.
    boxes_[edit(panel, 210, 20)].set_text("inner");
    colour_ = desktop.create_window(
        top_,
        {"ZolvaneContractColour", "",
         at(Layout::colour_x, Layout::colour_y, Layout::colour_size, Layout::colour_size)},
        self);
  }
  Handle top() const { return top_; }
  void cover(Cover how) {
    std::lock_guard lock(mutex_);
    cover_ = how;
  }

  LResult message(Handle window, Message message, WParam wparam, LParam) override {
    std::lock_guard lock(mutex_);
    const auto it = boxes_.find(window);
    platform::sim::TextField* box = it == boxes_.end() ? nullptr : &it->second;
    // Counting only the button-up makes a down and up pair one press.
    if (window == press_ && message == platform::wm_lbuttonup) {
      label_text_ = "pressed " + std::to_string(++presses_);
    } else if (box && message == platform::wm_lbuttondblclk) {
      box->select_all();
    } else if (box && message == platform::wm_keydown && wparam == platform::vk_back) {
      box->backspace();
    } else if (box && message == platform::wm_paste) {
      box->insert(clipboard_.content());
    }
    return 0;
  }

  // The first box has the keyboard focus.
  void key(Handle, int virtual_key, bool down) override {
    std::lock_guard lock(mutex_);
    if (!down) return;
    if (virtual_key == platform::vk_back) {
      boxes_[first_].backspace();
    } else if (virtual_key >= 'A' && virtual_key <= 'Z') {
      // Key codes of letters are the capitals, so 0x41 inserts "a".
      boxes_[first_].insert(std::string(1, static_cast<char>(virtual_key - 'A' + 'a')));
    }
  }

  // An empty box gives an empty string, while a window that is neither label nor box gives
  // nullopt.
  std::optional<std::string> text(Handle window) const override {
    std::lock_guard lock(mutex_);
    if (window == label_) return label_text_;
    const auto it = boxes_.find(window);
    if (it == boxes_.end()) return std::nullopt;
    return it->second.text();
  }

  // A cover shown hides what it lies over, the coloured area: all of its window, and that part
  // of the top-level window.
  bool covered(Handle window, const platform::Rect& rect) const override {
    std::lock_guard lock(mutex_);
    if (cover_ != Cover::over && cover_ != Cover::owned_over) return false;
    if (window == colour_) return true;
    // Strict comparisons let rectangles that merely share an edge pass as uncovered. The area
    // spans x 200 to 260, so the first box, ending at x 130, stays free.
    return window == top_ && rect.x1 < Layout::colour_x + Layout::colour_size &&
           Layout::colour_x < rect.x2 && rect.y1 < Layout::colour_y + Layout::colour_size &&
           Layout::colour_y < rect.y2;
  }

  // The coloured area in the window's and in its own coordinates.
  std::vector<platform::sim::FilledRect> fills(Handle window) const override {
    if (window == top_) {
      return {{Layout::colour_x, Layout::colour_y, Layout::colour_size, Layout::colour_size,
               kColourBlue, kColourGreen, kColourRed}};
    }
    if (window == colour_) {
      return {
          {0, 0, Layout::colour_size, Layout::colour_size, kColourBlue, kColourGreen, kColourRed}};
    }
    return {};
  }

 private:
  platform::sim::SimClipboard& clipboard_;
  // Mutable so that the const queries can lock it too.
  mutable std::mutex mutex_;
  Handle top_ = 0, first_ = 0, press_ = 0, label_ = 0, colour_ = 0;
  std::map<Handle, platform::sim::TextField> boxes_;  // the edit boxes
  std::string label_text_ = "准备";
  int presses_ = 0;
  Cover cover_ = Cover::none;
};

class SimDesk : public Desk {
 public:
  platform::WindowSystem& windows() override { return sim_.windows(); }
  platform::Clipboard& clipboard() override { return sim_.clipboard(); }
  platform::Keyboard& keyboard() override { return sim_.keyboard(); }
  platform::ScreenCapture& capture() override { return sim_.capture(); }

  Handle start_client(const std::string& title) override {
    client_ = std::make_shared<ClientBehaviour>(sim_.sim_clipboard());
    client_->build(sim_.desktop(), title, client_);
    return client_->top();
  }
  void close_client() override {
    // Makes a second close harmless: a test may close the client itself before the fixture's
    // teardown does.
    if (client_ && sim_.desktop().exists(client_->top())) {
      sim_.desktop().destroy_window(client_->top());
    }
  }
  void hold_clipboard(bool hold) override {
    if (hold) {
      sim_.sim_clipboard().hold();
    } else {
      sim_.sim_clipboard().release();
    }
  }
  void cover(Cover how) override { client_->cover(how); }
  // The simulated windows have no frame.
  int client_left() override { return 0; }
  int client_top() override { return 0; }

 private:
  // Declared before client_, which keeps a reference to the clipboard obtained from it.
  platform::sim::SimPlatform sim_;
  std::shared_ptr<ClientBehaviour> client_;
};

}  // namespace

std::unique_ptr<Desk> make_desk() { return std::make_unique<SimDesk>(); }

}  // namespace contract
