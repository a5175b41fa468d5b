/*
 * Searches the listed models by object name; window is not among them.
 */
#include "form/ui.h"

namespace form {

Widget* Ui::find(const std::string& name) {
  Widget* found = nullptr;
  forEach([&](Widget& w) {
    if (w.objectName() == name) found = &w;
  });
  return found;
}

}  // namespace form
