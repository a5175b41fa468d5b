// A request from outside to end the driver, made while the price loop and the fill watcher
// run, takes the close path (every loop stopped, every worker waited for) and ends with status
// 0, not by the signal itself.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "e2e/script_runner.h"
#include "support/program_folder.h"

namespace {

class Termination : public ::testing::TestWithParam<int> {};

TEST_P(Termination, StopsTheRunningLoopsAndExitsWithStatus0) {
  const testing_support::ProgramFolder folder;
  e2e::ScriptSession session(folder.path());
  for (const auto& line : e2e::lines("sim vizezaz 3 2560_1440\nmarket path 600000 10 10.2\n"
                                     "click fristquery\n")) {
    session.send(line);
  }
  session.read_line();  // the client's start line
  session.send("click shuaxinxianjia");
  ASSERT_EQ(session.wait_for("now_upjuli", "2.1"), "2.1");
  session.send("click querychengjiao_btn");
  ASSERT_EQ(session.print("querychengjiao_btn"), "成交中...");

  const auto rest = session.end_by(GetParam());
  EXPECT_EQ(rest.status, 0);
  EXPECT_EQ(rest.out, "");
  EXPECT_EQ(rest.err, "");
}

INSTANTIATE_TEST_SUITE_P(Signals, Termination, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) {
                           return std::string(info.param == SIGTERM  ? "SIGTERM"
                                              : info.param == SIGINT ? "SIGINT"
                                                                     : "SIGHUP");
                         });

}  // namespace
