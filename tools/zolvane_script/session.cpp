/*
 * Turns a line of input into a call of a registered command. The command files fill one shared
 * table through register_command during static initialisation; run_line later splits a line at
 * white space, looks the command up and hands it the remaining words. The readers here turn those
 * words into numbers, handles, accounts or rectangles. They report a bad word as UsageError, which
 * ends the driver, while other standard exceptions let it go on to the next line.
 */
#include "session.h"

#include <map>
#include <mutex>
#include <sstream>

#include "base/errors.h"
#include "base/number_parse.h"
#include "capture/point_zhongjie.h"

namespace script {

namespace {

std::map<std::string, Command>& commands() {
  // Built on the first call, so registrations from other files' static initialisers find a live
  // table whatever order those files are initialised in.
  static std::map<std::string, Command> table;
  return table;
}

}  // namespace

bool register_command(const std::string& name, Command command) {
  // A name registered twice keeps the later command. The constant true lets callers chain
  // registrations with && without cutting the chain short.
  commands()[name] = std::move(command);
  return true;
}

void need(const std::vector<std::string>& args, std::size_t n, const char* usage) {
  if (args.size() < n) throw UsageError(std::string("usage: ") + usage);
}

long long whole_number(const std::string& word) {
  const auto v = base::read_int(word);
  if (!v) throw UsageError("not a whole number: " + word);
  return *v;
}

double decimal_number(const std::string& word) {
  const auto v = base::read_float(word);
  if (!v) throw UsageError("not a number: " + word);
  return *v;
}

std::vector<std::pair<const char*, std::atomic<platform::Handle>*>> handle_attributes(
    form::Form& f) {
  // The pointers lead into the form itself, so they hold only while it lives, and a load gives the
  // handle of that moment.
  return {{"panel_trade", &f.panel_trade},
          {"codejubin", &f.codejubin},
          {"edit1", &f.edit1},
          {"edit2", &f.edit2},
          {"edit3", &f.edit3},
          {"edit4", &f.edit4},
          {"maxbuy", &f.maxbuy},
          {"maxsell", &f.maxsell},
          {"pankou_s1b1", &f.pankou_s1b1},
          {"pankou_topbtn_jubin", &f.pankou_topbtn_jubin},
          {"yingkuitop_shuaxin_btn", &f.yingkuitop_shuaxin_btn},
          {"weituo_btn", &f.weituo_btn},
          {"chengjiao_btn", &f.chengjiao_btn},
          {"chicang_biaoge", &f.chicang_biaoge},
          {"weituo_biaoge", &f.weituo_biaoge},
          {"quanche", &f.quanche},
          {"chebuy", &f.chebuy},
          {"chesell", &f.chesell},
          {"jiner_jubin", &f.jiner_jubin},
          {"shizhi_jubin", &f.shizhi_jubin},
          {"trade_huasheng", &f.trade_huasheng},
          {"position_huasheng", &f.position_huasheng},
          {"order_huasheng", &f.order_huasheng},
          {"panel_account", &f.panel_account}};
}

platform::Handle handle_of(Session& s, const std::string& word) {
  // A number is taken as the handle unchecked, before names are tried.
  if (const auto number = base::read_int(word)) return *number;
  for (const auto& [name, handle] : handle_attributes(s.form)) {
    if (word == name) return handle->load();
  }
  throw UsageError("not a handle or a handle on the form: " + word);
}

platform::sim::SimAccount& sim_account(Session& s, const std::string& client) {
  if (client == "vizezaz") return s.sim.vizezaz_account();
  if (client == "huasheng") return s.sim.huasheng_account();
  throw UsageError("no such client: " + client + " (vizezaz or huasheng)");
}

std::vector<int> rectangle_of(const std::string& word) {
  try {
    // Unreadable text and a wrong count of numbers, such as "1,2,3", both end in the UsageError
    // below.
    const auto numbers = capture::point_numbers(word);
    if (numbers.size() == 4) return numbers;
  } catch (const base::ValueError&) {
  }
  throw UsageError("not a rectangle X1,Y1,X2,Y2: " + word);
}

void run_line(Session& session, const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  if (words.empty() || words[0].front() == '#') return;

  // A two-word name ("call gridpass") wins over a one-word one.
  const auto& table = commands();
  if (words.size() >= 2) {
    // "market walk X 10" runs "market walk" with {X, 10}; "chart shown" has no two-word entry and
    // falls through to "chart" with {shown}.
    const auto it = table.find(words[0] + " " + words[1]);
    if (it != table.end()) {
      it->second(session, {words.begin() + 2, words.end()});
      return;
    }
  }
  const auto it = table.find(words[0]);
  if (it == table.end()) throw UsageError("unknown command: " + words[0]);
  it->second(session, {words.begin() + 1, words.end()});
}

}  // namespace script
