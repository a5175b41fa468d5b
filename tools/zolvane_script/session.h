#pragma once

#include <atomic>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "control/myform.h"
#include "platform/sim/sim_platform.h"

namespace script {

// What every command works on: the form started on the simulated desktop, and the output.
struct Session {
  control::myForm& form;
  platform::sim::SimPlatform& sim;
  std::ostream& out;
};

// A command's words are off (unknown widget, missing argument): the driver exits with status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A command gets the words after its name.
using Command = std::function<void(Session&, const std::vector<std::string>& args)>;

// Makes a command known under a name of one word ("set") or two ("call gridpass"). Files of
// commands register theirs at start-up:
//   static const bool registered = script::register_command("call gridpass", &gridpass);
bool register_command(const std::string& name, Command command);

// Runs one input line; throws UsageError for an unknown command.
void run_line(Session& session, const std::string& line);

// UsageError naming the usage when a command got fewer than n words.
void need(const std::vector<std::string>& args, std::size_t n, const char* usage);

// The word as a whole number, a decimal number, or UsageError.
long long whole_number(const std::string& word);
double decimal_number(const std::string& word);

// The client handles on the form, by attribute name.
std::vector<std::pair<const char*, std::atomic<platform::Handle>*>> handle_attributes(
    form::Form& form);
// A window given by its handle or by the name of a handle attribute of the form
// ("position_huasheng"), or UsageError.
platform::Handle handle_of(Session& session, const std::string& word);

// The account behind a simulated client, "vizezaz" or "huasheng", or UsageError.
platform::sim::SimAccount& sim_account(Session& session, const std::string& client);

// A rectangle "X1,Y1,X2,Y2", or UsageError.
std::vector<int> rectangle_of(const std::string& word);

// The widget model of that name, of that kind, or UsageError.
template <typename W>
W& widget(Session& session, const std::string& name) {
  auto* w = dynamic_cast<W*>(session.form.ui.find(name));
  if (!w) throw UsageError("no such widget of that kind: " + name);
  return *w;
}

}  // namespace script
