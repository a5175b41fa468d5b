#pragma once

#include <string>

#include "drivers/input_value.h"
#include "form/form.h"
#include "platform/handle.h"

namespace drivers {

class InputRun;

// The HK/US client's input driver: clicks at fixed points of the trade panel brought to the
// front, Backspace and Enter posted to it, and global key presses with the clipboard, which
// reach the panel only while it is the foreground window.
class huashengexe {
 public:
  // Types a text into the field at (x, y) of the panel (the code field (112, 82)) and presses
  // Enter.
  void tiancode_huasheng3(form::Form& form, platform::Handle jubin, const std::string& neirong,
                          int x, int y);
  // Enters one order: the sell selector (132, 50) for "S", else the buy selector (50, 50); the
  // price into (112, 165) and the quantity into (112, 196), each box double-clicked and cleared
  // first, whatever it held; Enter posted to the panel, then one global Enter, two for a sell.
  void buysell_huasheng3(form::Form& form, platform::Handle jubin, const std::string& code,
                         const InputValue& price, const InputValue& num,
                         const std::string& fangxiang);
  // Clicks (x, y) of the window and pastes the value there with global keys; the window must
  // be in front (nothing brings it there).
  void tiandan(form::Form& form, platform::Handle jubin, int x, int y, const InputValue& info);
  // The same with six global Backspaces after the click, to clear the field first.
  void tianjijia(form::Form& form, platform::Handle jubin, int x, int y, const InputValue& info);

 private:
  void paste_at(form::Form& form, const std::string& label, platform::Handle jubin, int x, int y,
                int backspaces, const InputValue& info);
  void pressenter(InputRun& run, platform::Handle jubin, const std::string& fangxiang);
};

}  // namespace drivers
