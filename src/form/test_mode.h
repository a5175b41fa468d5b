#pragma once

#include "form/form.h"

namespace form {

// The line of an order refused while 模拟总股 (test mode) is ticked.
inline constexpr const char* kTestModeRefusal = "模拟总股已勾选,不下单";

// While 模拟总股 (test mode) is ticked the program trades nothing: no order key is pressed,
// whoever asks for the order. True, with the refusal line, when it is ticked.
bool test_mode_refuses(Form& form);

// The same for an order of automatic trading: 自动交易 stops with the refusal as well, so the
// trader sees that it no longer runs, rather than a loop that goes on refusing unseen. An order
// still pending stays with the fill watcher.
bool test_mode_stops_trading(Form& form);

}  // namespace form
