#pragma once

#include <string>
#include <vector>

#include "form/form.h"
#include "platform/handle.h"

namespace discovery {

struct PixelSize {
  int width = 0;
  int height = 0;
};

// The window search: lists the windows below a top-level window found by its title, or below
// the desktop, and picks from such a list by window class together with the caption, the
// exact pixel size of the window rectangle, or both. Lists keep the enumeration order unless
// sorted by screen position. A window that vanishes during a scan is skipped. A fresh object
// serves each lookup.
class Findhwnd {
 public:
  // Brings the window to the front when it is not there: one tap of Alt, then the switch.
  // Nothing in the program calls it; the caller holds the client input, as for any key.
  void setForeground(form::Form& form, platform::Handle handle);

  // The list the last desk_list_jubin call made; empty before.
  std::vector<platform::Handle> desk_list;

  // Every window on the desktop, at any depth; also kept as desk_list.
  const std::vector<platform::Handle>& desk_list_jubin(form::Form& form);
  // Every descendant of the top-level window with exactly that title; empty when there is
  // none (never the whole desktop).
  std::vector<platform::Handle> zhuanyeban_alljubin(form::Form& form, const std::string& biaoti);
  // The windows of desk_list with that class and caption, ordered by their left edges ("x") or
  // top edges ("y"), equal edges in enumeration order; any other axis text keeps the
  // enumeration order.
  std::vector<platform::Handle> classbiaoti_sort(form::Form& form, const std::string& ziclassname,
                                                 const std::string& zibiaoti,
                                                 const std::string& x_is_y);
  // The handles above 10000 with that class and pixel size; logs each other entry, and an
  // empty list.
  std::vector<platform::Handle> class_size(form::Form& form,
                                           const std::vector<platform::Handle>& handles,
                                           const std::string& ziclassname, PixelSize xy);
  // The handles with that class and caption, whatever their value.
  std::vector<platform::Handle> class_biaoti(form::Form& form,
                                             const std::vector<platform::Handle>& handles,
                                             const std::string& ziclassname,
                                             const std::string& zibiaoti);
  // As class_size with the caption as a further condition, for handles above 50000.
  std::vector<platform::Handle> class_biaoti_size(form::Form& form,
                                                  const std::vector<platform::Handle>& handles,
                                                  const std::string& classname,
                                                  const std::string& biaoti, PixelSize xy);

 private:
  std::vector<platform::Handle> pick_sized(form::Form& form,
                                           const std::vector<platform::Handle>& handles,
                                           platform::Handle threshold, const std::string& classname,
                                           const std::string* caption, PixelSize xy);
};

// The A-share client's confirmation dialog: the first untitled "#32770" window of 454 by 242
// pixels on the desktop; 0 when there is none.
platform::Handle confirm_dialog(form::Form& form);

// The fill-tip dialogs: every window of class "#32770" of 454 by 242 pixels on the desktop,
// whatever its caption and handle.
std::vector<platform::Handle> fill_tip_dialogs(form::Form& form);

// A handle list as the log shows it: "[65540, 65541]", "[]".
std::string handle_list_text(const std::vector<platform::Handle>& handles);

}  // namespace discovery
