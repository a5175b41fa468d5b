// Commands of the grid model for the headless driver.
//
//   call row_juli    two lines: the sell distance row, then the buy distance row; entries are
//                    separated by single blanks, numbers written as number texts and the buy
//                    row's texts as they stand:
//                      0.59 0.55 0.4 0.57 0.82 0.88
//                      -1.26 -1.26 -1.48 -0.74 -0.63 -0.63
//   call row_chouma  two lines: the sell lot row, then the buy lot row, whole numbers separated
//                    by single blanks:
//                      300 200 100 100 200 300
//                      300 200 100 100 200 300
//   call gridpass    one grid pass on the current widget texts; prints the direction it showed
//                    ("S", "B" or "无") on a line of its own, or nothing when the pass stopped at
//                    its guard or the strategy is none of the four.
//
// Empty rows print empty lines. An error of the grid model (a field that is no number) reaches
// the driver like that of any other command.

#include <ostream>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "gridmodel/chouma_zhongjie.h"
#include "gridmodel/grid_values.h"
#include "gridmodel/loop_get_juli_chouma.h"
#include "session.h"

namespace {

void no_arguments(const std::string& command, const std::vector<std::string>& args) {
  if (!args.empty()) throw script::UsageError(command + " takes no arguments");
}

template <typename Row, typename Text>
void print_row(std::ostream& out, const Row& row, Text text) {
  for (std::size_t i = 0; i < row.size(); ++i) out << (i == 0 ? "" : " ") << text(row[i]);
  out << '\n';
}

void row_juli(script::Session& session, const std::vector<std::string>& args) {
  no_arguments("call row_juli", args);
  const auto rows = gridmodel::chouma_zhongjie().row_juli(session.form);
  print_row(session.out, rows.fristrow_juli, [](double juli) { return base::num_text(juli); });
  print_row(session.out, rows.secondrow_juli, &gridmodel::juli_text);
}

void row_chouma(script::Session& session, const std::vector<std::string>& args) {
  no_arguments("call row_chouma", args);
  const auto rows = gridmodel::chouma_zhongjie().row_chouma(session.form);
  const auto lot_text = [](long long lot) { return base::int_text(lot); };
  print_row(session.out, rows.fristrow_chouma, lot_text);
  print_row(session.out, rows.secondrow_chouma, lot_text);
}

void gridpass(script::Session& session, const std::vector<std::string>& args) {
  no_arguments("call gridpass", args);
  if (const auto fangxiang = gridmodel::loop_get_juli_chouma(session.form)) {
    session.out << *fangxiang << '\n';
  }
}

const bool registered = script::register_command("call row_juli", &row_juli) &&
                        script::register_command("call row_chouma", &row_chouma) &&
                        script::register_command("call gridpass", &gridpass);

}  // namespace
