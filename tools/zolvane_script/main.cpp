// zolvane-script: starts the form on the simulated desktop in a program folder and runs
// commands from standard input, one a line. For the project's end-to-end tests.
//
//   zolvane-script PROGRAM_FOLDER [CLOCK_SPEED]
//
// Exit status: 0 after the last line or a request to end it (SIGTERM, SIGINT, SIGHUP), 1 when
// the form cannot start, 2 for an unknown command or widget.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "base/number_parse.h"
#include "input_lines.h"
#include "platform/termination.h"
#include "session.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: zolvane-script PROGRAM_FOLDER [CLOCK_SPEED]\n";
    return 2;
  }
  platform::sim::SimOptions options;
  if (argc >= 3) {
    const auto speed = base::read_float(argv[2]);
    if (!speed || *speed <= 0) {
      std::cerr << "zolvane-script: not a clock speed: " << argv[2] << '\n';
      return 2;
    }
    options.clock_speed = *speed;
  }
  const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
  options.program_folder = folder;
  platform::sim::SimPlatform sim(options);

  std::unique_ptr<control::myForm> form;
  try {
    form = std::make_unique<control::myForm>(sim, folder);
  } catch (const std::exception& e) {
    std::cerr << "zolvane-script: the form cannot start: " << e.what() << '\n';
    return 1;
  }

  // Clicks run on the window's handler thread as they do in the program; each line waits for
  // the handlers it started, and the recent-fill price pass, as a user waits for an action to
  // end.
  form->handlers.start();
  script::Session session{*form, sim, std::cout};
  script::InputLines input;
  // A request to end the driver (SIGTERM) takes effect after the line that runs: the close
  // below follows, as at the end of the input.
  const platform::TerminationWatch termination([&input] { input.end(); });
  while (const auto next = input.next()) {
    const std::string& line = *next;
    try {
      script::run_line(session, line);
      form->handlers.drain();
      form->join_shangyibi();
    } catch (const script::UsageError& e) {
      std::cerr << "zolvane-script: " << e.what() << '\n';
      return 2;
    } catch (const std::exception& e) {
      // An operation the command ran failed: say so and go on, as the window would.
      std::cerr << "zolvane-script: " << line << ": " << e.what() << '\n';
    }
    std::cout.flush();
  }
  form->close();
  return 0;
}
