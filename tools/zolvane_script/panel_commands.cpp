// The manual panel's workers, the chart and the readers no button calls, for the headless
// driver, on the widget texts, code and clients as they stand.
//
//   call gaokai_jiage S|B           the gap-open price helper's number
//   call gaokai_juli S|B            the gap-open distance helper's number (for "B" it sets
//                                   jijia_txt to the immediate-buy base price and prints 0.0)
//   call shangyibi1                 one pass of the base price from a recent fill, on this
//                                   thread (the button runs it on a thread of its own)
//   call pankou_askbid2 WINDOW X1,Y1,X2,Y2 X1,Y1,X2,Y2
//                                   the ask and bid read from two rectangles of WINDOW (a
//                                   handle or a handle name on the form): "ASK BID"
//   call pankou_askbid WINDOW X1,Y1,X2,Y2 X1,Y1,X2,Y2
//                                   the screen quote from those two rectangles: ask and bid,
//                                   the last price and the offset prices where the market
//                                   shows them ("print ask1", "print nowprice_txt")
//   call pankou_s1b12 WINDOW        reads and shows ask, bid and mid price from the rectangle
//                                   in x1, y1, x2, y2 and its shift x_pianyi, y_pianyi
//   call read_lastjiage             the last line of the code's order record, between quotes
//   call init_point                 fills point_tb with the built-in rows ("print point_tb")
//   call loadplot_click             the chart's eight series, one a line:
//                                   "x ...", "y0 ...", ..., "xkedu ...", "ykedu ..."
//   call loadplot_click2            the older drawer: lines, title and y ticks onto the figure
//   call update FRAMES              the older frame function: title, y ticks and marks
//   call loop_update FRAMES         the frame function: prints "frames: FRAMES", then draws
//                                   title, y ticks, lines and marks
//   chart current                   what the figure holds now (see views::describe)
//   chart shown                     what the chart window shows, after the frames drawn:
//                                   "frames N" first
//   chart clear                     empties the figure
#include <ostream>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "manual/jijia_data1.h"
#include "quotes/pankou_data1.h"
#include "quotes/pankou_data2.h"
#include "session.h"
#include "settings/save_zhongjie.h"
#include "views/chart_frame.h"
#include "views/show_data1.h"
#include "views/show_zhongjie.h"

namespace {

using script::need;
using script::Session;
using script::UsageError;

const std::string kPriceSettings = "--psm 6 --oem 3 -c tessedit_char_whitelist=0123456789.";

std::string direction(const std::vector<std::string>& args, const char* usage) {
  need(args, 1, usage);
  if (args[0] != "S" && args[0] != "B") throw UsageError(usage);
  return args[0];
}

int frames_of(const std::vector<std::string>& args, const char* usage) {
  need(args, 1, usage);
  return static_cast<int>(script::whole_number(args[0]));
}

void gaokai_jiage(Session& s, const std::vector<std::string>& args) {
  const std::string d = direction(args, "call gaokai_jiage S|B");
  s.out << base::num_text(manual::jijia_data1().gaokai_jiage(s.form, d)) << '\n';
}

void gaokai_juli(Session& s, const std::vector<std::string>& args) {
  const std::string d = direction(args, "call gaokai_juli S|B");
  s.out << base::num_text(manual::jijia_data1().gaokai_juli(s.form, d)) << '\n';
}

void shangyibi1(Session& s, const std::vector<std::string>&) {
  s.form.jijia.shangyibi1(s.form, "wuyong");
}

void pankou_askbid2(Session& s, const std::vector<std::string>& args) {
  need(args, 3, "call pankou_askbid2 WINDOW X1,Y1,X2,Y2 X1,Y1,X2,Y2");
  const auto [ask, bid] = quotes::pankou_data2().pankou_askbid2(
      s.form, script::handle_of(s, args[0]), script::rectangle_of(args[1]),
      script::rectangle_of(args[2]), kPriceSettings, kPriceSettings, "script_ask", "script_bid");
  s.out << base::num_text(ask) << ' ' << base::num_text(bid) << '\n';
}

void pankou_askbid(Session& s, const std::vector<std::string>& args) {
  need(args, 3, "call pankou_askbid WINDOW X1,Y1,X2,Y2 X1,Y1,X2,Y2");
  quotes::pankou_data1().pankou_askbid(s.form, script::handle_of(s, args[0]),
                                       script::rectangle_of(args[1]), script::rectangle_of(args[2]),
                                       kPriceSettings, kPriceSettings, "script_ask", "script_bid");
}

void pankou_s1b12(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "call pankou_s1b12 WINDOW");
  quotes::pankou_data2().pankou_s1b12(s.form, script::handle_of(s, args[0]));
}

void read_lastjiage(Session& s, const std::vector<std::string>&) {
  s.out << '"' << settings::save_zhongjie().read_lastjiage(s.form) << "\"\n";
}

void init_point(Session& s, const std::vector<std::string>&) {
  views::show_zhongjie().init_point(s.form);
}

template <typename T>
void print_series(std::ostream& out, const char* name, const std::vector<T>& values) {
  out << name;
  for (const T& v : values) out << ' ' << views::tick_text(static_cast<double>(v));
  out << '\n';
}

void loadplot_click(Session& s, const std::vector<std::string>&) {
  const views::ChartSeries c = views::show_zhongjie().loadplot_click(s.form);
  print_series(s.out, "x", c.x);
  print_series(s.out, "y0", c.y0);
  print_series(s.out, "y1", c.y1);
  print_series(s.out, "y2", c.y2);
  print_series(s.out, "y3", c.y3);
  print_series(s.out, "y4", c.y4);
  print_series(s.out, "xkedu", c.xkedu);
  print_series(s.out, "ykedu", c.ykedu);
}

views::ChartSeries series(Session& s) { return views::show_zhongjie().loadplot_click(s.form); }

void loadplot_click2(Session& s, const std::vector<std::string>&) {
  views::show_data1().loadplot_click2(s.form.plt, series(s));
}

void update(Session& s, const std::vector<std::string>& args) {
  const int frames = frames_of(args, "call update FRAMES");
  views::show_data1().update(frames, s.form, s.form.plt, series(s));
}

void loop_update(Session& s, const std::vector<std::string>& args) {
  const int frames = frames_of(args, "call loop_update FRAMES");
  s.out.flush();
  views::show_data1().loop_update(frames, s.form, s.form.plt, series(s));
}

void chart(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "chart current|shown|clear");
  if (args[0] == "current") {
    s.out << views::describe(s.form.plt.current());
  } else if (args[0] == "shown") {
    s.out << "frames " << s.form.plt.frames_drawn() << '\n' << views::describe(s.form.plt.shown());
  } else if (args[0] == "clear") {
    s.form.plt.clf();
  } else {
    throw UsageError("chart current|shown|clear");
  }
}

const bool registered = script::register_command("call gaokai_jiage", &gaokai_jiage) &&
                        script::register_command("call gaokai_juli", &gaokai_juli) &&
                        script::register_command("call shangyibi1", &shangyibi1) &&
                        script::register_command("call pankou_askbid2", &pankou_askbid2) &&
                        script::register_command("call pankou_askbid", &pankou_askbid) &&
                        script::register_command("call pankou_s1b12", &pankou_s1b12) &&
                        script::register_command("call read_lastjiage", &read_lastjiage) &&
                        script::register_command("call init_point", &init_point) &&
                        script::register_command("call loadplot_click", &loadplot_click) &&
                        script::register_command("call loadplot_click2", &loadplot_click2) &&
                        script::register_command("call update", &update) &&
                        script::register_command("call loop_update", &loop_update) &&
                        script::register_command("chart", &chart);

}  // namespace
