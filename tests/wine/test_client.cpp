// A broker-shaped client as a Windows program, for the check of the Windows program under Wine:
// the simulated A-share or HK/US client with real windows in front of it. Each window of the
// simulated client gets a real window of the same class, caption, size and place in the window
// tree (the system's Edit, Static, Button and dialog classes, subclassed; the clients' own
// classes registered here), so the program finds, clicks, pastes into, reads and captures them
// through the window system as it would a broker's client. What a real window is sent or
// posted goes to the simulated window's logic, what it is asked for (WM_GETTEXT) comes from it,
// and it paints what the simulated window draws, as the simulated desktop's captures render
// it. Behind the client stand the simulated account, broker and market, and the local quote
// server of that market.
//
//   zolvane-test-client vizezaz PROGRAM_FOLDER    the A-share client (the folder's tables)
//   zolvane-test-client huasheng                  the HK/US client, market 港股
//
// Standard output: "quotes URL" (the quote server's base address), then "ready" once the
// windows show. Standard input takes one command a line; each is answered by its output and
// "done N", N counting the commands from 1 (a command it cannot carry out answers
// "error ..." before that):
//
//   cash AMOUNT                      the account's cash
//   holding CODE TOTAL SELLABLE      a holding
//   path CODE PRICE...               the price takes these in turn, one a quote asked
//   fills never | after SECONDS      orders accepted from now on never fill, or whole so long
//                                    after their acceptance
//   accept after SECONDS             orders sent from now on are taken so long after their send
//                                    (0: at once), as a broker or a loaded machine may show them
//   place CODE B|S PRICE QUANTITY    an order the broker takes, placed outside the program
//   account                          "cash C frozen F", "holding CODE TOTAL SELLABLE",
//                                    "order CODE B|S PRICE QUANTITY", "fill CODE B|S PRICE
//                                    QUANTITY" (newest first), "row-cancels N" (the orders
//                                    cancelled by a click on their row)
//   cover on|off                     a window of another program covers the order list
//   hang                             the client stops answering, until "answer"
//   hang after-paste                 it stops answering inside the next paste into it (a sent
//                                    WM_PASTE or a typed Ctrl+V), the paste taken, and says
//                                    "hung" as it does, until "answer"
//   answer
//   loaded                           "loaded CODE": the code each HK/US trade panel has loaded
//   trace                            what reached the simulated windows, one a line
//   steal-focus on|off               while on, another window takes the foreground right after
//                                    every paste into the client, and the client says
//                                    "focus taken" each time
//   taken-keys                       "taken-keys N": the keys pressed into that window since it
//                                    last took the foreground, typed after it took it
//
// The client ends when its standard input does.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sim/shown_text.h"
#include "platform/sim/sim_platform.h"
#include "platform/sim/sim_screen_capture.h"

namespace {

using platform::Handle;
namespace sim = platform::sim;

// Where the client's windows stand: to the right of the program's window, which the check
// places at the screen's left edge, so that neither covers the other.
constexpr int kLeft = 1400;
constexpr int kTop = 0;
// How often the windows look for a change of what they draw.
constexpr UINT kRepaintMs = 30;
// Messages of the client's own message window: run a task; hang until answered.
constexpr UINT kRunTask = WM_APP + 1;
constexpr UINT kHang = WM_APP + 2;
// The HK/US client's trade panels, and the A-share client's order panels.
constexpr int kHuashengPanels = 1;
constexpr int kVizezazPanels = 3;

std::wstring wide(const std::string& text) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
  std::wstring out(size_t(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), out.data(), n);
  return out;
}

std::string narrow(const std::wstring& text) {
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(size_t(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

std::mutex output_mutex;
void say(const std::string& line) {
  std::lock_guard lock(output_mutex);
  std::cout << line << std::endl;
}

// One real window in front of a simulated one.
struct Mirror {
  Handle sim = 0;
  Handle top = 0;  // the simulated top-level window it belongs to
  HWND hwnd = nullptr;
  WNDPROC original = nullptr;
  int width = 0;
  int height = 0;
  std::string drawn;  // what it drew last, to tell when it must draw again
};

class Client {
 public:
  Client(sim::SimPlatform& sim, bool huasheng)
      : sim_(sim),
        huasheng_(huasheng),
        account_(huasheng ? sim.huasheng_account() : sim.vizezaz_account()),
        capture_(sim.painter()) {}

  void mirror_desktop();
  LRESULT handle(Mirror& m, UINT message, WPARAM wparam, LPARAM lparam);
  void repaint_changed();
  void run_on_window_thread(std::function<void()> task);
  HWND message_window() const { return message_window_; }
  void set_message_window(HWND window) { message_window_ = window; }

  void cover(bool on);
  void hang() { PostMessageW(message_window_, kHang, 0, 0); }
  void hang_after_paste() { hang_after_paste_ = true; }
  void answer() { SetEvent(answered_); }
  void steal_focus(bool on) { steal_focus_ = on; }
  int row_cancels() const { return row_cancels_; }
  // A key down that reached the window that took the foreground, typed at `time` (as
  // GetMessageTime gives it).
  void key_in_thief(LONG time) {
    if (time - taken_at_ > 0) ++taken_keys_;
  }
  int taken_keys() const { return taken_keys_; }

  static Client* instance;
  std::map<HWND, Mirror*> by_hwnd;

 private:
  void paint(Mirror& m);
  std::string drawn(const Mirror& m) const;
  void take_clipboard();
  void after_paste();

  // The A-share order list, the HK/US order panel.
  Handle order_list() const;

  sim::SimPlatform& sim_;
  const bool huasheng_;
  sim::SimAccount& account_;
  sim::SimScreenCapture capture_;
  std::vector<std::unique_ptr<Mirror>> mirrors_;
  HWND message_window_ = nullptr;
  HWND cover_ = nullptr;
  HWND thief_ = nullptr;
  HANDLE answered_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  std::atomic<bool> steal_focus_{false};
  std::atomic<bool> hang_after_paste_{false};
  std::atomic<int> row_cancels_{0};
  // Ctrl as the typed keys the client took left it. Wine takes the modifiers afresh from the X
  // keyboard when a window of the client gets the X focus, which the program's keys never
  // press: a key handled after that reads Ctrl up through GetKeyState, however it was typed.
  bool control_down_ = false;
  // When the other window last took the foreground (the tick of the system's clock, fresh from
  // the server), and the keys it got typed after that.
  std::atomic<LONG> taken_at_{0};
  std::atomic<int> taken_keys_{0};

 public:
  HANDLE answered() const { return answered_; }
};

Client* Client::instance = nullptr;

LRESULT CALLBACK thief_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Alt alone, the program's way to take the foreground back, comes as a system key.
  if (message == WM_KEYDOWN && Client::instance) {
    Client::instance->key_in_thief(static_cast<LONG>(GetMessageTime()));
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

LRESULT CALLBACK mirror_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Before the window is recorded (its creation) it is any window of its class.
  Client* client = Client::instance;
  if (client == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  const auto it = client->by_hwnd.find(hwnd);
  if (it == client->by_hwnd.end()) return DefWindowProcW(hwnd, message, wparam, lparam);
  return client->handle(*it->second, message, wparam, lparam);
}

// The client's own classes take this procedure from the start; the system's classes get it by
// subclassing and keep their names.
const wchar_t* system_class(const std::string& name) {
  if (name == "Edit") return L"Edit";
  if (name == "Static") return L"Static";
  if (name == "Button") return L"Button";
  if (name == "#32770") return reinterpret_cast<const wchar_t*>(WC_DIALOG);
  return nullptr;
}

void register_own_class(const std::wstring& name, WNDPROC procedure, HBRUSH background = nullptr) {
  WNDCLASSW window_class{};
  if (GetClassInfoW(GetModuleHandleW(nullptr), name.c_str(), &window_class)) return;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  window_class.style = CS_DBLCLKS;
  window_class.hbrBackground = background;
  window_class.lpszClassName = name.c_str();
  RegisterClassW(&window_class);
}

void Client::mirror_desktop() {
  auto& desktop = sim_.desktop();
  const std::vector<Handle> all = desktop.child_windows(desktop.desktop_window());
  // The parent of a window: the one of the fewest descendants that holds it.
  std::map<Handle, std::vector<Handle>> below;
  for (const Handle h : all) below[h] = desktop.child_windows(h);
  const auto parent_of = [&](Handle h) {
    Handle parent = 0;
    std::size_t fewest = SIZE_MAX;
    for (const auto& [p, descendants] : below) {
      if (std::find(descendants.begin(), descendants.end(), h) != descendants.end() &&
          descendants.size() < fewest) {
        parent = p;
        fewest = descendants.size();
      }
    }
    return parent;
  };
  std::map<Handle, Mirror*> of_sim;
  std::vector<RECT> placed;
  for (const Handle h : all) {
    const auto rect = desktop.window_rect(h);
    const auto class_name = desktop.class_name(h);
    const auto caption = desktop.window_text(h);
    if (!rect || !class_name || !caption) continue;
    const Handle parent = parent_of(h);
    auto m = std::make_unique<Mirror>();
    m->sim = h;
    m->top = parent ? of_sim.at(parent)->top : h;
    m->width = rect->width();
    m->height = rect->height();
    const wchar_t* system = system_class(*class_name);
    const std::wstring own = wide(*class_name);
    if (!system) register_own_class(own, mirror_procedure);
    int x = rect->left + kLeft, y = rect->top + kTop;
    if (!parent) {
      // The simulated desktop lets windows overlap, the screen does not: a window that would
      // cover one placed before it goes below it.
      for (bool moved = true; moved;) {
        moved = false;
        for (const RECT& other : placed) {
          const RECT mine{x, y, x + m->width, y + m->height};
          RECT common;
          if (IntersectRect(&common, &mine, &other)) {
            y = other.bottom + 8;
            moved = true;
          }
        }
      }
      placed.push_back({x, y, x + m->width, y + m->height});
    }
    HWND parent_hwnd = nullptr;
    DWORD style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
    if (parent) {
      const auto parent_rect = desktop.window_rect(parent);
      x = rect->left - parent_rect->left;
      y = rect->top - parent_rect->top;
      parent_hwnd = of_sim.at(parent)->hwnd;
      style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    }
    m->hwnd = CreateWindowExW(0, system ? system : own.c_str(), wide(*caption).c_str(), style, x, y,
                              m->width, m->height, parent_hwnd, nullptr, GetModuleHandleW(nullptr),
                              nullptr);
    if (!m->hwnd) continue;
    if (system) {
      m->original = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrW(m->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(mirror_procedure)));
    } else {
      m->original = DefWindowProcW;
    }
    by_hwnd[m->hwnd] = m.get();
    of_sim[h] = m.get();
    mirrors_.push_back(std::move(m));
  }
  // The A-share client's order window and the HK/US panels stand in front, as a user leaves
  // them.
  for (const auto& m : mirrors_) {
    if (m->top == m->sim) {
      SetWindowPos(m->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    }
  }
  register_own_class(L"ZolvaneTestClientThief", thief_procedure);
  thief_ =
      CreateWindowExW(0, L"ZolvaneTestClientThief", L"another program", WS_POPUP, 0, kTop + 1600,
                      200, 40, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// The clipboard the program put a text on, for the simulated client's paste.
void Client::take_clipboard() {
  if (!OpenClipboard(message_window_)) return;
  std::wstring text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  sim_.sim_clipboard().set_content(narrow(text));
}

void Client::after_paste() {
  if (hang_after_paste_.exchange(false)) {
    // Inside the paste's own handling: a sender of WM_PASTE waits on it, typed keys queue up.
    say("hung");
    WaitForSingleObject(answered_, INFINITE);
  }
  if (!steal_focus_) return;
  ShowWindow(thief_, SW_SHOW);
  SetForegroundWindow(thief_);
  // Asking the server brings the clock it stamps typed keys by up to date here.
  GetForegroundWindow();
  taken_at_ = static_cast<LONG>(GetTickCount());
  taken_keys_ = 0;
  say("focus taken");
}

LRESULT Client::handle(Mirror& m, UINT message, WPARAM wparam, LPARAM lparam) {
  auto& desktop = sim_.desktop();
  switch (message) {
    case WM_GETTEXTLENGTH:
      return LRESULT(wide(desktop.control_text(m.sim).value_or("")).size());
    case WM_GETTEXT: {
      const std::wstring text = wide(desktop.control_text(m.sim).value_or(""));
      if (wparam == 0) return 0;
      const std::size_t n = std::min<std::size_t>(text.size(), wparam - 1);
      auto* buffer = reinterpret_cast<wchar_t*>(lparam);
      text.copy(buffer, n);
      buffer[n] = L'\0';
      return LRESULT(n);
    }
    case WM_SETTEXT:
      return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK: {
      const std::size_t open = account_.open_orders().size();
      desktop.send_message(m.sim, message, wparam, lparam);
      if (m.sim == order_list() && account_.open_orders().size() < open) ++row_cancels_;
      repaint_changed();
      return 0;
    }
    case WM_PASTE:
      take_clipboard();
      desktop.send_message(m.sim, message, wparam, lparam);
      repaint_changed();
      after_paste();
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
      // A key the program posts comes with no key data; a key typed (or injected as typed)
      // reaches the window in front, as a global key.
      if (lparam == 0) {
        desktop.post_message(m.sim, message, wparam, lparam);
      } else {
        const bool down = message == WM_KEYDOWN;
        if (wparam == VK_CONTROL) control_down_ = down;
        const bool paste = down && wparam == 'V' && control_down_;
        // What is on the clipboard as the paste comes.
        if (paste) take_clipboard();
        desktop.user_activates(m.top);
        desktop.key_event(int(wparam), down);
        if (paste) after_paste();
      }
      repaint_changed();
      return 0;
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
    case WM_CLOSE:
      return 0;
    case WM_ACTIVATE:
      desktop.send_message(m.sim, message, wparam, lparam);
      break;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      paint(m);
      return 0;
    default:
      break;
  }
  return CallWindowProcW(m.original, m.hwnd, message, wparam, lparam);
}

std::string Client::drawn(const Mirror& m) const {
  const auto picture = sim_.painter().paint(m.sim);
  std::ostringstream out;
  if (!picture) return out.str();
  for (const auto& run : picture->runs) out << run.x << ',' << run.y << ',' << run.text << '\n';
  for (const auto& fill : sim_.painter().fills(m.sim)) out << fill.x << ',' << fill.y << '\n';
  return out.str();
}

void Client::repaint_changed() {
  for (const auto& m : mirrors_) {
    std::string now = drawn(*m);
    if (now != m->drawn) {
      m->drawn = std::move(now);
      // Drawn at once, before the next message: the program reads what a key changed soon
      // after the key, as a user sees a client redraw at once.
      InvalidateRect(m->hwnd, nullptr, FALSE);
      UpdateWindow(m->hwnd);
    }
  }
}

// The pixels the simulated desktop's capture renders for the window, black text on white.
void Client::paint(Mirror& m) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(m.hwnd, &ps);
  auto image = capture_.grab(m.sim, {0, 0, m.width, m.height});
  if (!image) image = platform::Image(m.width, m.height);
  const int stride = (image->width * 3 + 3) / 4 * 4;
  std::vector<std::uint8_t> rows(std::size_t(stride) * std::size_t(image->height));
  for (int y = 0; y < image->height; ++y) {
    std::memcpy(rows.data() + std::size_t(stride) * std::size_t(y), image->pixel(0, y),
                std::size_t(image->width) * 3);
  }
  BITMAPINFO info{};
  info.bmiHeader = {
      sizeof(BITMAPINFOHEADER), image->width, -image->height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  SetDIBitsToDevice(dc, 0, 0, DWORD(image->width), DWORD(image->height), 0, 0, 0,
                    UINT(image->height), rows.data(), &info, DIB_RGB_COLORS);
  EndPaint(m.hwnd, &ps);
}

void Client::run_on_window_thread(std::function<void()> task) {
  SendMessageW(message_window_, kRunTask, 0, reinterpret_cast<LPARAM>(&task));
}

Handle Client::order_list() const {
  if (huasheng_) {
    const auto c = sim_.huasheng();
    return c ? c->handles().order : 0;
  }
  const auto c = sim_.vizezaz();
  return c ? c->handles().order_list : 0;
}

void Client::cover(bool on) {
  if (!on) {
    if (cover_) DestroyWindow(cover_);
    cover_ = nullptr;
    return;
  }
  const Handle list = order_list();
  for (const auto& m : mirrors_) {
    if (m->sim != list) continue;
    RECT r;
    GetWindowRect(m->hwnd, &r);
    // Grey all over: nothing the reader takes for a row.
    register_own_class(L"ZolvaneTestClientCover", DefWindowProcW,
                       reinterpret_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    cover_ =
        CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, L"ZolvaneTestClientCover",
                        L"covering window", WS_POPUP, r.left, r.top, r.right - r.left,
                        r.bottom - r.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ShowWindow(cover_, SW_SHOWNOACTIVATE);
    UpdateWindow(cover_);
  }
}

LRESULT CALLBACK message_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case kRunTask:
      (*reinterpret_cast<std::function<void()>*>(lparam))();
      return 0;
    case kHang:
      // The window thread answers nothing, sent or posted, until told to.
      WaitForSingleObject(Client::instance->answered(), INFINITE);
      return 0;
    case WM_TIMER:
      Client::instance->repaint_changed();
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

sim::Side side_of(const std::string& text) {
  return text == "S" ? sim::Side::sell : sim::Side::buy;
}
const char* side_text(sim::Side side) { return side == sim::Side::sell ? "S" : "B"; }

// One command of the control channel; false for one it does not know.
bool command(Client& client, sim::SimPlatform& sim, sim::SimAccount& account,
             const std::string& line) {
  std::istringstream in(line);
  std::string word;
  in >> word;
  if (word == "cash") {
    double amount = 0;
    if (!(in >> amount)) return false;
    account.set_cash(amount);
  } else if (word == "holding") {
    std::string code;
    long long total = 0, sellable = 0;
    if (!(in >> code >> total >> sellable)) return false;
    account.set_holding(code, total, sellable);
  } else if (word == "path") {
    std::string code;
    std::vector<double> prices;
    in >> code;
    for (double p; in >> p;) prices.push_back(p);
    if (code.empty() || prices.empty()) return false;
    sim.market().set_path(code, prices);
  } else if (word == "fills") {
    std::string how;
    in >> how;
    sim::BrokerPlan plan = account.plan();
    plan.market = nullptr;
    if (how == "never") {
      plan.fills.clear();
    } else if (double after = 0; how == "after" && (in >> after)) {
      plan.fills = {{after, 100.0}};
    } else {
      return false;
    }
    account.set_plan(plan);
  } else if (word == "accept") {
    double after = 0;
    if (!(in >> word >> after) || word != "after" || after < 0) return false;
    sim::BrokerPlan plan = account.plan();
    plan.accept_after = after;
    account.set_plan(plan);
  } else if (word == "place") {
    std::string code, side;
    double price = 0;
    long long quantity = 0;
    if (!(in >> code >> side >> price >> quantity)) return false;
    if (!account.place(code, side_of(side), price, quantity)) say("error the broker refused it");
  } else if (word == "account") {
    say("cash " + sim::money_text(account.cash()) + " frozen " + sim::money_text(account.frozen()));
    for (const auto& h : account.holdings()) {
      say("holding " + h.code + " " + std::to_string(h.total) + " " + std::to_string(h.sellable));
    }
    for (const auto& o : account.open_orders()) {
      say("order " + o.code + " " + side_text(o.side) + " " + sim::price_text(o.price) + " " +
          std::to_string(o.quantity));
    }
    for (const auto& f : account.fills()) {
      say("fill " + f.code + " " + side_text(f.side) + " " + sim::price_text(f.price) + " " +
          std::to_string(f.quantity));
    }
    say("row-cancels " + std::to_string(client.row_cancels()));
  } else if (word == "cover") {
    in >> word;
    client.run_on_window_thread([&client, on = word == "on"] { client.cover(on); });
  } else if (word == "hang") {
    std::string when;
    in >> when;
    if (when == "after-paste") {
      client.hang_after_paste();
    } else if (when.empty()) {
      client.hang();
    } else {
      return false;
    }
  } else if (word == "answer") {
    client.answer();
  } else if (word == "loaded") {
    if (const auto c = sim.huasheng()) {
      for (const Handle panel : c->handles().trades) say("loaded " + c->loaded_code(panel));
    }
  } else if (word == "trace") {
    // What reached the simulated client, for a check that failed to show.
    for (const auto& call : sim.trace().calls()) say("trace " + sim::describe(call));
  } else if (word == "steal-focus") {
    in >> word;
    client.steal_focus(word == "on");
  } else if (word == "taken-keys") {
    say("taken-keys " + std::to_string(client.taken_keys()));
  } else {
    return false;
  }
  return true;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  const std::wstring which = argc > 1 ? argv[1] : L"";
  const bool huasheng = which == L"huasheng";
  if (!huasheng && !(which == L"vizezaz" && argc > 2)) {
    std::cerr << "usage: see the head of test_client.cpp\n";
    return 2;
  }
  sim::SimOptions options{1.0, huasheng ? std::filesystem::path() : std::filesystem::path(argv[2])};
  options.clock_pace = sim::ClockPace::real_time;
  sim::SimPlatform sim(options);
  if (huasheng) {
    sim.start_huasheng(kHuashengPanels, "港股");
  } else {
    sim.start_vizezaz(kVizezazPanels, "2560_1440");
  }
  sim::SimAccount& account = huasheng ? sim.huasheng_account() : sim.vizezaz_account();
  say("quotes " + sim.quote_server().base_url());

  Client client(sim, huasheng);
  Client::instance = &client;
  register_own_class(L"ZolvaneTestClientMessages", message_procedure);
  client.set_message_window(CreateWindowExW(0, L"ZolvaneTestClientMessages", L"", 0, 0, 0, 0, 0,
                                            HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                                            nullptr));
  client.mirror_desktop();
  SetTimer(client.message_window(), 1, kRepaintMs, nullptr);
  const DWORD window_thread = GetCurrentThreadId();

  std::thread control([&] {
    long long n = 0;
    for (std::string line; std::getline(std::cin, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty()) continue;
      ++n;
      if (!command(client, sim, account, line)) say("error " + line);
      say("done " + std::to_string(n));
    }
    client.answer();
    PostThreadMessageW(window_thread, WM_QUIT, 0, 0);
  });
  say("ready");

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  control.join();
  Client::instance = nullptr;
  return 0;
}
