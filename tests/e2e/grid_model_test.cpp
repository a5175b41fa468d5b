// The grid rows and the grid pass as the window computes them from its fields: a grid of three
// lots (100, 200, 300) stored as the first code's grid settings, so that start-up builds the
// lot list from it.
#include <gtest/gtest.h>

#include <string>

#include "e2e/driver_test.h"
#include "e2e/script_runner.h"

namespace {

// Drives whole scripts through the headless driver and compares the complete output, so one extra
// or missing line fails a test. The fixture stores a settings file, start-up turns it into lots
// and starting positions, and the tests then print the distance and lot rows or run one grid pass
// on prices set by hand. The expected numbers all depend on that one stored row, so changing a
// value there means working them out again.
class GridModel : public e2e::DriverTest {
 protected:
  // Has to run before the first script, because the driver reads the settings at start-up. The
  // values match the header by position, and the lot list is quoted because it contains commas.
  void SetUp() override {
    folder.write("data/A股/shezhi/600000/1.txt",
                 "fangda2,fangda3,minjuli_txt,choumafangda,up_p,die_p,up_pingyi,die_pingyi,"
                 "up_suofang,die_suofang,pi1,pi2,chouma,wanggename_txt\r\n"
                 "1.5,2,0.4,1,1,2,0,2,0.1,0.2,0,1,\"100,200,300\",1\r\n");
  }
};

TEST_F(GridModel, StartUpBuildsTheLotListFromTheStoredGridSettings) {
  EXPECT_EQ(run("print chouma\nprint sellge1\nprint buyge1\n"), "100,200,300\n3\n3\n");
}

// Three lots give rows of six entries, mirrored around the middle: 100 sits at the third and
// fourth places, 300 at both ends.
TEST_F(GridModel, DistanceAndLotRowsOfTheWorkedExample) {
  EXPECT_EQ(run("call row_juli\ncall row_chouma\n"),
            "0.59 0.55 0.4 0.57 0.82 0.88\n"
            "-1.26 -1.26 -1.48 -0.74 -0.63 -0.63\n"
            "300 200 100 100 200 300\n"
            "300 200 100 100 200 300\n");
}

// The sell rows change at the third entry (0.4 to 2.38, lot 100 to 500), the buy rows at the
// fourth (-0.74 to -2.38, lot 100 to 800).
TEST_F(GridModel, GapOpenLevelsReplaceTheInnermostEntries) {
  EXPECT_EQ(run("check gaokai_cb 1\n"
                "set gaokai_chouma_txt 500\nset dikai_chouma_txt 800\n"
                "call row_juli\ncall row_chouma\n"),
            "0.59 0.55 2.38 0.57 0.82 0.88\n"
            "-1.26 -1.26 -1.48 -2.38 -0.63 -0.63\n"
            "300 200 500 100 200 300\n"
            "300 200 100 800 200 300\n");
}

TEST_F(GridModel, GridPassWritesDistancesDirectionLotsAndLabelByStrategy) {
  struct Case {
    const char* name;
    const char* setup;     // strategy (celue_combox index) and fields
    const char* expected;  // the direction printed, then the widgets printed below
  };
  // The order must match the lines in each expected text, after the direction.
  const char* printed[] = {"now_upjuli",    "now_diejuli",  "sellge_juli",      "buyge_juli",
                           "sellge_chouma", "buyge_chouma", "fantanhuitiao_txt"};
  // Distances are percentages of the base price: ask 10.16 over base 10 gives 1.6, bid 10.15 gives
  // 1.5. Positions count from 0, so 5 picks the last entry, 0.88, and 6 is past the end. The last
  // case expects only seven empty lines, as the pass prints no direction either.
  const Case cases[] = {
      {"fixed distances, ask not far enough",
       "select celue_combox 2\nset jijia_txt 10\nset ask1 10.12\nset bid1 10.11\n"
       "set sellge_juli 1.5\nset buyge_juli -1.5\n",
       "无\n1.2\n1.1\n1.5\n-1.5\n\n\n\n"},
      {"fixed distances, prices below the base",
       "select celue_combox 2\nset jijia_txt 10\nset ask1 9.95\nset bid1 9.94\n"
       "set sellge_juli 1.5\nset buyge_juli -1.5\n",
       "无\n-0.5\n-0.6\n1.5\n-1.5\n\n\n\n"},
      {"fixed distances, sell reached: one lot into both fields",
       "select celue_combox 2\nset jijia_txt 10\nset ask1 10.16\nset bid1 10.15\n"
       "set sellge_juli 1.5\nset buyge_juli -1.5\n",
       "S\n1.6\n1.5\n1.5\n-1.5\n100\n100\n上涨\n"},
      {"distances of the level, no direction: label emptied",
       "select celue_combox 1\nset jijia_txt 10\nset ask1 10.02\nset bid1 10.01\n"
       "set fantanhuitiao_txt old\n",
       "无\n0.2\n0.1\n0.4\n-0.74\n100\n100\n\n"},
      {"distances of the level, buy reached",
       "select celue_combox 1\nset jijia_txt 10\nset ask1 9.92\nset bid1 9.91\n",
       "B\n-0.8\n-0.9\n0.4\n-0.74\n100\n100\n下跌\n"},
      {"two levels above the middle: sell from the rebound list",
       "select celue_combox 0\nset sellge1 5\nset buyge1 5\n"
       "set jijia_txt 10\nset ask1 10.1\nset bid1 10.09\n",
       "S\n1.0\n0.9\n0.88\n-0.63\n100\n100\n反弹\n"},
      {"position beyond the rows: zeros, no direction, lots kept",
       "select celue_combox 0\nset sellge1 6\nset buyge1 6\n"
       "set jijia_txt 10\nset ask1 10.1\nset bid1 10.09\nset sellge_chouma 7\n",
       "无\n1.0\n0.9\n0.0\n0.0\n7\n\n\n"},
      {"an empty best bid: the pass writes nothing", "set jijia_txt 10\nset ask1 10.1\n",
       "\n\n\n\n\n\n\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string script = c.setup;
    script += "call gridpass\n";
    for (const char* widget : printed) script += std::string("print ") + widget + "\n";
    // Each case is a fresh driver run, so fields it does not set hold their start-up values.
    EXPECT_EQ(run(script), c.expected);
  }
}

TEST_F(GridModel, PositionBeyondTheRowsIsLoggedWithTheWindowNumber) {
  EXPECT_EQ(run("select celue_combox 0\nset sellge1 6\nset jijia_txt 10\nset ask1 10.1\n"
                "set bid1 10.09\ncall gridpass\nlog\n"),
            "无\nchouma_data1.loop_quchugezi_juli2,窗口1 索引超出\n");
}

}  // namespace
