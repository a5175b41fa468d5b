// The commands that act on the window's widgets as a user would, and print them.
#include <algorithm>
#include <chrono>
#include <ostream>
#include <sstream>
#include <thread>

#include "base/number_parse.h"
#include "base/text.h"
#include "session.h"

namespace script {

namespace {

// The rest of the line as typed, blanks inside kept as single blanks.
std::string rest(const std::vector<std::string>& args, std::size_t from) {
  return base::join({args.begin() + static_cast<long>(std::min(from, args.size())), args.end()},
                    " ");
}

int number(const std::string& text) {
  const auto v = base::read_int(text);
  if (!v) throw UsageError("not a whole number: " + text);
  return static_cast<int>(*v);
}

// One line per widget: multi-line values (tables, the log) have their line breaks shown as " | ".
std::string one_line(std::string text) {
  std::string out;
  for (const auto& piece : base::split(text, "\n")) out += (out.empty() ? "" : " | ") + piece;
  return out;
}

void set(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "set WIDGET [TEXT]");
  widget<form::LineEdit>(s, args[0]).setText(rest(args, 1));
}

void select(Session& s, const std::vector<std::string>& args) {
  need(args, 2, "select COMBO INDEX");
  widget<form::ComboBox>(s, args[0]).setCurrentIndex(number(args[1]));
}

void check(Session& s, const std::vector<std::string>& args) {
  need(args, 2, "check CHECKBOX 0|1");
  widget<form::CheckBox>(s, args[0]).setChecked(number(args[1]) != 0);
}

void click(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "click BUTTON");
  auto* w = s.form.ui.find(args[0]);
  if (auto* button = dynamic_cast<form::PushButton*>(w)) {
    button->click();
  } else if (auto* box = dynamic_cast<form::CheckBox*>(w)) {
    box->click();
  } else {
    throw UsageError("no button or check box: " + args[0]);
  }
}

void wait(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "wait SECONDS");
  const auto seconds = base::read_float(args[0]);
  if (!seconds || *seconds < 0) throw UsageError("not a number of seconds: " + args[0]);
  s.form.platform.clock().sleep(*seconds);
}

// The words of a text, one space between each: a script line cannot say how many spaces a log
// line has between two words.
std::string words(const std::string& text) {
  std::istringstream in(text);
  std::string word, joined;
  while (in >> word) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

// Waits until a line of the log holds the text's words, however long the work before it takes
// in real time (a worker's readings and clicks), up to two minutes; prints "waitlog: not seen:
// TEXT" when it did not come.
void waitlog(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "waitlog TEXT");
  const std::string text = rest(args, 0);
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  const auto seen = [&] {
    const auto lines = s.form.ui.messbox.lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return words(line).find(text) != std::string::npos;
    });
  };
  while (!seen()) {
    if (std::chrono::steady_clock::now() > give_up) {
      s.out << "waitlog: not seen: " << text << '\n';
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void print(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "print WIDGET");
  auto* w = s.form.ui.find(args[0]);
  if (!w) throw UsageError("no such widget: " + args[0]);
  s.out << w->describe() << '\n';
}

void log(Session& s, const std::vector<std::string>&) {
  for (const auto& line : s.form.ui.messbox.lines()) s.out << line << '\n';
}

void dump(Session& s, const std::vector<std::string>&) {
  s.form.ui.forEach(
      [&](form::Widget& w) { s.out << w.objectName() << '=' << one_line(w.describe()) << '\n'; });
  s.out << "window=" << s.form.ui.window.describe() << '\n';
}

const bool registered = register_command("set", set) && register_command("select", select) &&
                        register_command("check", check) && register_command("click", click) &&
                        register_command("wait", wait) && register_command("waitlog", waitlog) &&
                        register_command("print", print) && register_command("log", log) &&
                        register_command("dump", dump);

}  // namespace

}  // namespace script
