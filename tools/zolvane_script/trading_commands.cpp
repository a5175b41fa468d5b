// Automatic trading's operations that no button calls, for the headless driver.
//
//   call fristbi        the opening-gap first trade for the form's market: its limit gate, then
//                       the sell and buy decisions of the mode in gaokai_combox
#include <vector>

#include "session.h"
#include "trading/trade2_fristbi.h"

namespace script {

namespace {

void fristbi(Session& s, const std::vector<std::string>&) {
  trading::trade2_fristbi().duokong_panduan(s.form, s.form.quanshang.get());
}

const bool registered = register_command("call fristbi", fristbi);

}  // namespace

}  // namespace script
