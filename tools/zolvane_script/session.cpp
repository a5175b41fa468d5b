#include "session.h"

#include <map>
#include <mutex>
#include <sstream>

namespace script {

namespace {

std::map<std::string, Command>& commands() {
  static std::map<std::string, Command> table;
  return table;
}

}  // namespace

bool register_command(const std::string& name, Command command) {
  commands()[name] = std::move(command);
  return true;
}

void need(const std::vector<std::string>& args, std::size_t n, const char* usage) {
  if (args.size() < n) throw UsageError(std::string("usage: ") + usage);
}

void run_line(Session& session, const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  if (words.empty() || words[0].front() == '#') return;

  // A two-word name ("call gridpass") wins over a one-word one.
  const auto& table = commands();
  if (words.size() >= 2) {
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
