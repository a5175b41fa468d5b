/*
 * Turns a seed into the text of a command script, one command to a line. Each call builds a
 * generator, which draws a small working set from the window's widget names, writes up to three
 * opening lines and then the requested number of weighted random commands. The choices come from
 * one random engine in that object, so each draw shifts the ones after it: adding, removing or
 * reordering a draw changes the script that a known seed gives. The full name lists and the fixed
 * texts are shared between calls and only read.
 */
#include "script_generator.h"

#include <algorithm>
#include <random>
#include <vector>

#include "form/ui.h"

namespace driver_fuzz {

namespace {

// Widget names by kind.
struct Widgets {
  std::vector<std::string> edits, combos, checks, buttons, all;
};

// Every widget of the window.
Widgets window_widgets() {
  Widgets widgets;
  form::Ui ui;
  // The type tests are separate, so a widget of none of these kinds is still kept in all, where
  // the print command can pick it. The names are copied, as the Ui ends with this function.
  ui.forEach([&widgets](form::Widget& w) {
    widgets.all.push_back(w.objectName());
    if (dynamic_cast<form::LineEdit*>(&w)) widgets.edits.push_back(w.objectName());
    if (dynamic_cast<form::ComboBox*>(&w)) widgets.combos.push_back(w.objectName());
    if (dynamic_cast<form::CheckBox*>(&w)) widgets.checks.push_back(w.objectName());
    if (dynamic_cast<form::PushButton*>(&w)) widgets.buttons.push_back(w.objectName());
  });
  return widgets;
}

// Texts a user, a pasted cell or a damaged file could put into a field. The driver splits a
// line at blanks, so a text is one word or several.
const std::vector<std::string> kHostile = {
    "",
    "0",
    "1",
    "-1",
    "2",
    "100,200,300",
    "1,2,,3",
    "100,",
    ",",
    "9223372036854775807",
    "-9223372036854775808",
    "9223372036854775808",
    "99999999999",
    "4611686018427387904",
    "2147483647",
    "-2147483648",
    "1e308",
    "-1e308",
    "1e-320",
    "1e400",
    "nan",
    "inf",
    "-0",
    "0.0",
    "1.5",
    "10.24",
    "-2.38",
    ".5",
    "5.",
    "0x10",
    "1_000",
    "1,000",
    "1,1,100000,100000",
    "2147483647,2147483647",
    "../x",
    "../../escape",
    "..",
    ".",
    "a/b",
    "a\\b",
    "CON",
    "nul.txt",
    "COM1",
    "c:",
    "x*?",
    "\x01\x02",
    "\x7f",
    "\xff\xfe",
    "\xe4\xb8",
    "A股",
    "港股",
    "美股",
    "600000",
    "000001",
    "00700",
    "BILI",
    "1_600000_浦发银行",
    "S",
    "B",
    "无",
    "%s%n%x",
    "\"quoted,\"\"text\"",
    "NULL",
    "\r",
    "a b c",
};

class Generator {
 public:
  // Each script works a few widgets of each kind only, so that the texts it sets meet the
  // buttons that use them far more often than a pick from the whole window would.
  explicit Generator(std::uint64_t seed) : rng_(seed) {
    // Filled by the first generator and kept for the process. The language guards the
    // initialization of a local static, so generators made on several threads at once share one
    // finished list.
    static const Widgets window = window_widgets();
    widgets_.edits = few(window.edits);
    widgets_.combos = few(window.combos);
    widgets_.checks = few(window.checks);
    widgets_.buttons = few(window.buttons);
    widgets_.all = window.all;
  }

  // The opening lines come on top of the requested number: 40 commands give a script of 40 to 43
  // lines.
  std::string script(int commands) {
    std::string out;
    // Now and then the clients run from the start, as after a user opened them first.
    if (chance(0.5)) out += start_vizezaz();
    if (chance(0.3)) out += start_huasheng();
    if (chance(0.5)) out += "market path 600000 10.0 10.1 10.2 9.9 10.05\n";
    for (int i = 0; i < commands; ++i) out += command();
    return out;
  }

 private:
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  template <typename T>
  const T& pick(const std::vector<T>& items) {
    // The list must hold at least one item; otherwise the upper end would be -1, below the lower
    // end 0, which the distribution does not allow.
    return items[static_cast<std::size_t>(number(0, static_cast<int>(items.size()) - 1))];
  }

  // Works on its own copy, so shuffling leaves the shared window lists as they are.
  std::vector<std::string> few(std::vector<std::string> names) {
    std::shuffle(names.begin(), names.end(), rng_);
    // A list shorter than the number drawn stays whole: with a draw of 6, 50 names are cut to 6
    // but 3 names stay 3. Without the minimum, resize would add empty names.
    names.resize(std::min(names.size(), static_cast<std::size_t>(number(2, 8))));
    return names;
  }

  std::string text() {
    // One text in twenty is a run of at least 1000 nines, far beyond any 64-bit number.
    if (chance(0.05)) return std::string(static_cast<std::size_t>(number(1000, 20000)), '9');
    // Copied because gluing appends to it: "100," followed by "-1" becomes "100,-1".
    std::string t = pick(kHostile);
    // Two texts glued together, as a bad paste gives.
    if (chance(0.2)) t += pick(kHostile);
    return t;
  }

  std::string start_vizezaz() {
    static const std::vector<std::string> resolutions = {"2560_1440", "1920_1080", "3440_1440"};
    return "sim vizezaz " + std::to_string(number(1, 3)) + " " + pick(resolutions) + "\n";
  }
  std::string start_huasheng() {
    return "sim huasheng " + std::to_string(number(1, 2)) + (chance(0.5) ? " 港股\n" : " 美股\n");
  }

  // One draw from 0 to 99 picks the sort of command, each limit below ending a band: 35 in 100 set
  // a text, 10 select, 7 check, 20 click, 6 wait, 4 print, 8 run an operation, 5 change the
  // market, 3 start a client and 2 close one. A band begins where the test before it ends, so
  // moving a limit resizes two bands.
  std::string command() {
    static const std::vector<std::string> operations = {"call row_juli",
                                                        "call row_chouma",
                                                        "call gridpass",
                                                        "call chushihua",
                                                        "call bugudinsize",
                                                        "call huasheng_jubin",
                                                        "call yanzhengshuju",
                                                        "call tiancode_vizezaz",
                                                        "call tiancode_huasheng",
                                                        "locate holdings 600000",
                                                        "locate orders 600000",
                                                        "locate holdings 00700",
                                                        "sim handles",
                                                        "sim account vizezaz",
                                                        "sim account huasheng",
                                                        "log",
                                                        "dump",
                                                        "market quote 600000"};
    // Turning the failure off stands twice, so it is as likely as the two entries that make the
    // market fail or answer empty taken together.
    static const std::vector<std::string> market = {"market fail on",
                                                    "market fail off",
                                                    "market fail empty",
                                                    "market fail off",
                                                    "market stall 0.5",
                                                    "market stall 0",
                                                    "market walk 600000 10.0 7",
                                                    "market path 00700 300 301 299"};
    const int kind = number(0, 99);
    if (kind < 35) return "set " + pick(widgets_.edits) + " " + text() + "\n";
    if (kind < 45) {
      // Four in five indexes lie near the start of the list, with -1 just below it; the rest
      // spread up to 100000 either way.
      const int index = chance(0.8) ? number(-1, 4) : number(-100000, 100000);
      return "select " + pick(widgets_.combos) + " " + std::to_string(index) + "\n";
    }
    if (kind < 52) return "check " + pick(widgets_.checks) + " " + (chance(0.5) ? "1\n" : "0\n");
    if (kind < 72) {
      return "click " + (chance(0.8) ? pick(widgets_.buttons) : pick(widgets_.checks)) + "\n";
    }
    if (kind < 78) return "wait " + std::to_string(number(0, 5)) + "\n";
    if (kind < 82) return "print " + pick(widgets_.all) + "\n";
    if (kind < 90) return pick(operations) + "\n";
    if (kind < 95) return pick(market) + "\n";
    if (kind < 97) return start_vizezaz();
    if (kind < 98) return start_huasheng();
    return chance(0.5) ? "sim close vizezaz\n" : "sim close huasheng\n";
  }

  std::mt19937_64 rng_;
  Widgets widgets_;
};

}  // namespace

// No generator state passes from one call to the next, so scripts can be made in any order and on
// several threads without changing what a seed gives.
std::string random_script(std::uint64_t seed, int commands) {
  return Generator(seed).script(commands);
}

}  // namespace driver_fuzz
