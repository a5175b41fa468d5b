#pragma once

#include <optional>
#include <string>

#include "form/form.h"

namespace discovery {

// The size texts ("width,height") the older lookup takes from the window's fields of these
// names; nothing for a field the window does not have.
struct OlderLookupSizes {
  std::optional<std::string> topshuaxin_btn;  // the refresh button above the holdings list
  std::optional<std::string> keyongsize;      // the available-quantity labels
  std::optional<std::string> tradesize;       // the trade panels
  std::optional<std::string> pankousize;      // the order-book panels
};

// The older form of the first client's control lookup, which nothing in the program calls.
// Beside the size table's lookup it differs thus: its sizes come from window fields; it takes
// the code box and the four boxes of every order panel from one search for untitled "Edit"
// controls, five a panel after one leading control; it reads no balance labels; and it sets the
// order panel's handles only when exactly ten trade panels, twenty labels and ten order books
// are found.
class helper_data1 {
 public:
  // With the sizes typed in the window's fields topshuaxin_btn, keyongsize, tradesize and
  // pankousize; a field the window lacks gets one log line and its search finds nothing.
  void bugudinsize(form::Form& form);
  void bugudinsize(form::Form& form, const OlderLookupSizes& texts);
};

// What the window's fields of those names hold.
OlderLookupSizes older_lookup_sizes(form::Form& form);

}  // namespace discovery
