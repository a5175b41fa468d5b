// The client input drivers' operations that no button calls, for the headless driver.
//
//   call pressenter                      Enter in the first client's confirmation dialog (an
//                                        untitled "#32770" window of 454 by 242 pixels, see
//                                        "sim window"); nothing when there is none
#include <string>
#include <vector>

#include "discovery/findhwnd.h"
#include "drivers/pankouexe.h"
#include "session.h"

namespace script {

namespace {

void pressenter(Session& s, const std::vector<std::string>&) {
  drivers::pankouexe().pressenter(s.form, discovery::confirm_dialog(s.form));
}

const bool registered = register_command("call pressenter", pressenter);

}  // namespace

}  // namespace script
