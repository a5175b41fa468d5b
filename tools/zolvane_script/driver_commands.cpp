// The client input drivers' operations that no button calls, for the headless driver. Values
// are handed on as typed, like the texts of window fields.
//
//   call pressenter                      Enter in the first client's confirmation dialog (an
//                                        untitled "#32770" window of 454 by 242 pixels, see
//                                        "sim window"); nothing when there is none
//   call dijiao_buy|dijiao_sell WINDOW CODE PRICE QUANTITY
//                                        the older entry: code, price and quantity pasted into
//                                        the one control WINDOW (a handle or a handle name)
//   call GetF8data.buy|GetF8data.sell WINDOW CODE PRICE BASEXIANJIA EXEBUYNUM EXESELLNUM
//                                        the same with a record's values; prints the order
//                                        record, "KEY=TEXT" a field, on one line
//   call click_sellchu|click_buyru WINDOW
//                                        the sell or buy selector of a window not in front
//   call yichengjiao_tips                the fill tip's button and Enter, when exactly one
//                                        "#32770" window of 454 by 242 pixels is up
#include <ostream>
#include <string>
#include <vector>

#include "base/text.h"
#include "discovery/findhwnd.h"
#include "drivers/getf8data.h"
#include "drivers/pankouexe.h"
#include "session.h"

namespace script {

namespace {

using drivers::GetF8data;

void pressenter(Session& s, const std::vector<std::string>&) {
  drivers::pankouexe().pressenter(s.form, discovery::confirm_dialog(s.form));
}

template <typename Paste>
Command paste_command(const char* usage, Paste paste) {
  return [usage, paste](Session& s, const std::vector<std::string>& args) {
    need(args, 4, usage);
    (GetF8data().*paste)(s.form, handle_of(s, args[0]), args[1], args[2], args[3]);
  };
}

template <typename Enter>
Command record_command(const char* usage, Enter enter) {
  return [usage, enter](Session& s, const std::vector<std::string>& args) {
    need(args, 6, usage);
    const drivers::OlderTick tick{args[1], args[2], args[3], args[4], args[5]};
    std::vector<std::string> fields;
    for (const auto& [key, text] : (GetF8data().*enter)(s.form, handle_of(s, args[0]), tick)) {
      fields.push_back(key + "=" + text);
    }
    s.out << base::join(fields, " ") << '\n';
  };
}

template <typename Click>
Command click_command(const char* usage, Click click) {
  return [usage, click](Session& s, const std::vector<std::string>& args) {
    need(args, 1, usage);
    (GetF8data().*click)(s.form, handle_of(s, args[0]));
  };
}

void yichengjiao_tips(Session& s, const std::vector<std::string>&) {
  GetF8data().yichengjiao_tips(s.form, discovery::fill_tip_dialogs(s.form));
}

const char* const kRecordUsage =
    "call GetF8data.buy|GetF8data.sell WINDOW CODE PRICE BASEXIANJIA EXEBUYNUM EXESELLNUM";

const bool registered =
    register_command("call pressenter", pressenter) &&
    register_command("call dijiao_buy", paste_command("call dijiao_buy WINDOW CODE PRICE QUANTITY",
                                                      &GetF8data::dijiao_buy)) &&
    register_command(
        "call dijiao_sell",
        paste_command("call dijiao_sell WINDOW CODE PRICE QUANTITY", &GetF8data::dijiao_sell)) &&
    register_command("call GetF8data.buy", record_command(kRecordUsage, &GetF8data::buy)) &&
    register_command("call GetF8data.sell", record_command(kRecordUsage, &GetF8data::sell)) &&
    register_command("call click_sellchu",
                     click_command("call click_sellchu WINDOW", &GetF8data::click_sellchu)) &&
    register_command("call click_buyru",
                     click_command("call click_buyru WINDOW", &GetF8data::click_buyru)) &&
    register_command("call yichengjiao_tips", yichengjiao_tips);

}  // namespace

}  // namespace script
