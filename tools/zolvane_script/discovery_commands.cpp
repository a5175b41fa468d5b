// The window search's operations that no button calls, for the headless driver, and windows of
// other programs on the simulated desktop for them to meet.
//
//   call setForeground WINDOW            brings WINDOW (a handle or a handle name on the form)
//                                        to the front, holding the client input as a driver
//                                        run does
//   call helper_data1.bugudinsize [TOPSHUAXIN KEYONG TRADE PANKOU]
//                                        the older lookup of the first client's controls; the
//                                        window has no fields for its four sizes, so they may
//                                        be given here ("W,H" each), in that order
//   sim window CLASS WIDTH HEIGHT [CAPTION]
//                                        another program's top-level window; prints its handle
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "discovery/findhwnd.h"
#include "discovery/helper_data1.h"
#include "drivers/input_run.h"
#include "session.h"

namespace script {

namespace {

void setForeground(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "call setForeground WINDOW");
  const platform::Handle window = handle_of(s, args[0]);
  // An Alt tap is client input: it must not fall between the keys of an order.
  std::lock_guard input(drivers::client_input_lock());
  discovery::Findhwnd().setForeground(s.form, window);
}

void older_lookup(Session& s, const std::vector<std::string>& args) {
  if (args.empty()) {
    discovery::helper_data1().bugudinsize(s.form);
    return;
  }
  need(args, 4, "call helper_data1.bugudinsize [TOPSHUAXIN KEYONG TRADE PANKOU]");
  discovery::helper_data1().bugudinsize(s.form, {args[0], args[1], args[2], args[3]});
}

void window(Session& s, const std::vector<std::string>& args) {
  need(args, 3, "sim window CLASS WIDTH HEIGHT [CAPTION]");
  const int width = static_cast<int>(whole_number(args[1]));
  const int height = static_cast<int>(whole_number(args[2]));
  if (width <= 0 || height <= 0) throw UsageError("not a window size: " + args[1] + " " + args[2]);
  const std::string caption = args.size() > 3 ? args[3] : "";
  constexpr int kLeft = 300, kTop = 200;
  s.out << s.sim.desktop().create_window(
               0, {args[0], caption, {kLeft, kTop, kLeft + width, kTop + height}})
        << '\n';
}

const bool registered = register_command("call setForeground", setForeground) &&
                        register_command("call helper_data1.bugudinsize", older_lookup) &&
                        register_command("sim window", window);

}  // namespace

}  // namespace script
