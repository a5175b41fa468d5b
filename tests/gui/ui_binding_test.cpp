// The two-way binding between the widget models and the real widgets of my.ui.
#include "gui/ui_binding.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <atomic>
#include <thread>

#include "base/errors.h"
#include "form/ui_file.h"
#include "gui/window_loader.h"
#include "qt_app.h"
#include "support/program_folder.h"

namespace {

using gui_test::settle;

std::filesystem::path my_ui() { return testing_support::source_dir() / "my.ui"; }

// Each test changes one side of the pair, runs `settle`, and reads the other side. `ui` and
// `window` are built from the same layout file, so they agree before the binding does any work.
class Binding : public ::testing::Test {
 protected:
  // The application object must exist before Qt can create a widget. The models are loaded before
  // the binding is made, because its constructor copies their state into the window.
  void SetUp() override {
    gui_test::qt_app();
    form::load_ui_file(my_ui(), ui);
    window = gui::load_window(my_ui());
    binding = std::make_unique<gui::UiBinding>(ui, *window);
    window->show();
    settle();
  }
  // The binding goes first, while the widgets it connects to still exist. A test may already have
  // reset it itself; resetting an empty pointer does nothing.
  void TearDown() override {
    binding.reset();
    window.reset();
  }

  // Looks the widget up by object name and type. A wrong name throws, which fails the one test
  // with a message instead of dereferencing null.
  template <typename View>
  View& view(const char* name) {
    auto* found = window->findChild<View*>(name);
    if (!found) throw std::runtime_error(std::string("no widget ") + name);
    return *found;
  }

  // Counts every `changed` of every model from now on.
  std::shared_ptr<std::atomic<int>> count_changes() {
    // The counter is shared because the connected lambdas stay in the models after the calling
    // test's locals are gone. It is atomic because models also emit from worker threads.
    auto count = std::make_shared<std::atomic<int>>(0);
    ui.forEach([&](form::Widget& model) { model.changed.connect([count] { ++*count; }); });
    ui.window.changed.connect([count] { ++*count; });
    return count;
  }

  // Runs f on a thread of its own, as a worker loop would.
  template <typename F>
  static void on_worker(F&& f) {
    // Joining here means every model change is finished when the call returns. The GUI thread was
    // blocked meanwhile and ran no events, so a test can still look at the widgets before the
    // copies arrive.
    std::thread worker(std::forward<F>(f));
    worker.join();
  }

  static void type(QWidget& widget, const QString& text) {
    for (const QChar c : text) {
      // The character travels as the event's text, with key code 0, which is enough for a line
      // edit to insert it. `sendEvent` delivers at once, so no event loop run is needed between
      // keystrokes.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(&widget, &press);
    }
  }

  // Members are destroyed in reverse order, so the models outlive both the window and the binding.
  form::Ui ui;
  std::unique_ptr<QWidget> window;
  std::unique_ptr<gui::UiBinding> binding;
};

TEST_F(Binding, NamesEveryModelWithoutAWidgetOfItsKind) {
  auto other = gui::load_window(my_ui());
  delete other->findChild<QLineEdit*>("jijia_txt");
  delete other->findChild<QPushButton*>("fristquery");
  // A label under a model's name is no line edit.
  delete other->findChild<QLineEdit*>("bid1");
  (new QLabel(other.get()))->setObjectName("bid1");
  form::Ui fresh;
  try {
    gui::UiBinding failing(fresh, *other);
    FAIL() << "a window without those widgets was bound";
  } catch (const form::UiFileError& error) {
    // One error has to name all the misfits together, not just the first one found, while `ask1`,
    // whose widget is intact, must stay out of it.
    const std::string what = error.what();
    EXPECT_NE(what.find("jijia_txt"), std::string::npos) << what;
    EXPECT_NE(what.find("fristquery"), std::string::npos) << what;
    EXPECT_NE(what.find("bid1"), std::string::npos) << what;
    EXPECT_EQ(what.find("ask1"), std::string::npos) << what;
  }
}

TEST_F(Binding, ShowsTheModelsAtOnce) {
  ui.jijia_txt.setText("9.87");
  ui.quanshang_combox.addItems({"A股", "港股"});
  // No `settle` runs before the checks, so the values can only come from the constructor's own
  // copy; what the first binding has queued is still waiting.
  gui::UiBinding again(ui, *window);
  EXPECT_EQ(view<QLineEdit>("jijia_txt").text(), "9.87");
  EXPECT_EQ(view<QComboBox>("quanshang_combox").count(), 2);
  EXPECT_EQ(view<QPushButton>("autotrade_btn").text(), "自动交易");
}

TEST_F(Binding, ChangesMadeOnAWorkerReachTheWidgetsOnTheGuiThread) {
  on_worker([&] {
    ui.jijia_txt.setText("10.5");
    ui.buyge_chouma.setEnabled(false);
    ui.autotrade_btn.setText("自动中...");
    ui.paqu.setChecked(true);
    ui.xitong_combox.addItems({"3440_1440", "2560_1440", "1920_1080"});
    ui.xitong_combox.setCurrentIndex(1);
    ui.lan_tb.setRowCount(2);
    ui.lan_tb.setHorizontalHeaderLabels({"0", "1"});
    ui.lan_tb.setItem(1, 1, "-1.26_100");
    ui.point_tb.setItem(0, 0, "底仓框2560*1440");
    ui.messbox.append("第一行");
    ui.window.setGeometry(100, 26, 608, 417);
  });
  // Nothing is touched off the GUI thread: the copies wait for the event loop.
  EXPECT_EQ(view<QLineEdit>("jijia_txt").text(), "");
  settle();

  EXPECT_EQ(view<QLineEdit>("jijia_txt").text(), "10.5");
  EXPECT_FALSE(view<QLineEdit>("buyge_chouma").isEnabled());
  EXPECT_EQ(view<QPushButton>("autotrade_btn").text(), "自动中...");
  EXPECT_TRUE(view<QCheckBox>("paqu").isChecked());
  auto& combo = view<QComboBox>("xitong_combox");
  EXPECT_EQ(combo.count(), 3);
  EXPECT_EQ(combo.currentText(), "2560_1440");
  auto& lan = view<QTableWidget>("lan_tb");
  EXPECT_EQ(lan.rowCount(), 2);
  // Nobody sets a column count: the two header labels alone give the table two columns.
  EXPECT_EQ(lan.columnCount(), 2);
  EXPECT_EQ(lan.horizontalHeaderItem(1)->text(), "1");
  ASSERT_NE(lan.item(1, 1), nullptr);
  EXPECT_EQ(lan.item(1, 1)->text(), "-1.26_100");
  // A cell the model never set gets no item at all, rather than an item with empty text.
  EXPECT_EQ(lan.item(0, 0), nullptr);
  auto& point = view<QTableWidget>("point_tb");
  // This title comes from the layout file; filling a cell must leave the headers alone.
  EXPECT_EQ(point.horizontalHeaderItem(3)->text(), "行高");
  EXPECT_EQ(point.item(0, 0)->text(), "底仓框2560*1440");
  EXPECT_EQ(view<QTextEdit>("messbox").toPlainText(), "第一行");
  EXPECT_EQ(window->geometry(), QRect(100, 26, 608, 417));
}

TEST_F(Binding, ManyWorkersEndWithTheWidgetShowingTheModel) {
  std::atomic<int> finished{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([&, t] {
      for (int i = 0; i < 500; ++i) {
        // Each thread writes its own range, for example thread 2 at step 7 writes 2007, so a stale
        // value from another thread cannot pass for the right one.
        ui.nowprice_txt.setText(std::to_string(t * 1000 + i));
        ui.messbox.append(std::to_string(t) + ":" + std::to_string(i));
      }
      ++finished;
    });
  }
  // The GUI thread keeps copying while the workers write.
  while (finished < 4) settle();
  for (auto& worker : workers) worker.join();
  // The loop can end with copies still queued, written after its last `settle` began. This run
  // delivers them. The checks compare with the model because which thread writes last is not
  // fixed.
  settle();
  EXPECT_EQ(view<QLineEdit>("nowprice_txt").text().toStdString(), ui.nowprice_txt.text());
  EXPECT_EQ(view<QTextEdit>("messbox").toPlainText().toStdString(), ui.messbox.toPlainText());
}

TEST_F(Binding, TheLogGrowsByItsNewLinesAndFollowsAClear) {
  auto& log = view<QTextEdit>("messbox");
  ui.messbox.append("a");
  ui.messbox.append("b");
  settle();
  // A mark only the widget holds survives an append, which adds the new line alone.
  QTextCursor(log.document()).insertText("*");
  // The new cursor stood at position 0, so the mark sits before "a". Rewriting the whole text
  // would lose it. The tags must show as typed, not as formatting.
  ui.messbox.append("c <b>not bold</b>");
  settle();
  EXPECT_EQ(log.toPlainText(), "*a\nb\nc <b>not bold</b>");

  // Clear and append both happen before the event loop runs, so the binding has to notice that the
  // old lines are gone and not just add "x" below them.
  ui.messbox.clear();
  ui.messbox.append("x");
  settle();
  EXPECT_EQ(log.toPlainText(), "x");
}

TEST_F(Binding, TheLogStaysAtItsEndWhileLinesArrive) {
  auto& log = view<QTextEdit>("messbox");
  for (int i = 0; i < 200; ++i) ui.messbox.append("line " + std::to_string(i));
  settle();
  QScrollBar* bar = log.verticalScrollBar();
  // Without overflow both value and maximum would be 0 and the comparisons below would pass for
  // nothing.
  ASSERT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());
  for (int i = 0; i < 50; ++i) ui.messbox.append("more " + std::to_string(i));
  settle();
  EXPECT_EQ(bar->value(), bar->maximum());
}

// The log is the trader's record of what the program did: an entry takes one row, so the pane
// shows as many entries as it is rows high, and a wider window shows more of each.
TEST_F(Binding, TheLogShowsAnEntryOnOneRowAndWidensWithTheWindow) {
  auto& log = view<QTextEdit>("messbox");
  const std::string entry =
      "查询买单中... 窗口1 递交 100股 价格 10.0 方向 B 买递交失败,但是来不及撤单就已经成交";
  for (int i = 0; i < 3; ++i) ui.messbox.append(entry);
  settle();
  const QFontMetricsF metrics(log.font());
  // Three entries on one row each take three line heights plus the two margins. A single wrapped
  // entry would add a fourth row and reach the limit.
  EXPECT_LT(log.document()->size().height(),
            4 * metrics.lineSpacing() + 2 * log.document()->documentMargin());

  const int right_gap = window->width() - log.geometry().x() - log.width();
  const int width = log.width();
  window->resize(window->width() + 300, window->height());
  settle();
  EXPECT_EQ(log.width(), width + 300);
  EXPECT_EQ(window->width() - log.x() - log.width(), right_gap);
  // This asks for 300 pixels less than the starting width; the log must not shrink below the width
  // it had at the start.
  window->resize(window->width() - 600, window->height());
  settle();
  EXPECT_EQ(log.width(), width);
}

TEST_F(Binding, CopiesIntoWidgetsEmitNoModelSignal) {
  // The entries are added and shown before the listeners connect, so the index counter sees only
  // the later move from 0 to 1.
  ui.celue_combox.addItems({"a", "b"});
  settle();
  auto changes = count_changes();
  int index_changes = 0;
  ui.celue_combox.currentIndexChanged.connect([&](int) { ++index_changes; });
  int clicks = 0;
  ui.zidin_.clicked.connect([&](bool) { ++clicks; });
  int texts = 0;
  ui.qianjia.textChanged.connect([&](const std::string&) { ++texts; });

  on_worker([&] {
    ui.qianjia.setText("10.12");
    ui.zidin_.setChecked(true);
    ui.celue_combox.setCurrentIndex(1);
    ui.code_tb.setItem(0, 0, "1_600000_ABC");
    ui.messbox.append("line");
    ui.window.resize(608, 540);
  });
  // Taken after the worker has ended and before the widgets are updated, so any rise after
  // `settle` would be a widget's signal echoed back into a model.
  const int made = *changes;
  settle();
  EXPECT_EQ(*changes, made);
  // The one text change and the one index change are the worker's own calls. `setChecked` from the
  // program is not a click, so that count stays 0.
  EXPECT_EQ(texts, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(index_changes, 1);
}

TEST_F(Binding, TypingReachesTheModelOncePerKeystroke) {
  std::vector<std::string> seen;
  ui.baifenbi2.textChanged.connect([&](const std::string& text) { seen.push_back(text); });
  type(view<QLineEdit>("baifenbi2"), "-1");
  // Checked before `settle`: typing reaches the model directly, and only the way back to the
  // widget is queued. The later run would expose an echo as a third entry in `seen`.
  EXPECT_EQ(ui.baifenbi2.text(), "-1");
  settle();
  EXPECT_EQ(seen, (std::vector<std::string>{"-", "-1"}));
}

TEST_F(Binding, ClicksReachTheModelOnce) {
  int clicks = 0;
  ui.fristquery.clicked.connect([&](bool) { ++clicks; });
  view<QPushButton>("fristquery").click();
  settle();
  EXPECT_EQ(clicks, 1);
}

TEST_F(Binding, ACheckBoxClickEndsInTheStateTheUserSees) {
  std::vector<bool> seen;
  ui.zidin_.clicked.connect([&](bool checked) { seen.push_back(checked); });
  auto& box = view<QCheckBox>("zidin_");
  box.click();
  EXPECT_TRUE(ui.zidin_.isChecked());
  EXPECT_EQ(seen, std::vector<bool>{true});

  // The program unticked the box, but the widget has not shown it yet when the user clicks it
  // to untick it as well.
  on_worker([&] { ui.zidin_.setChecked(false); });
  // The widget still shows a tick, so this click clears it. The model is already false; flipping
  // its own state would turn it true, so the widget's new state must be what counts.
  box.click();
  EXPECT_FALSE(ui.zidin_.isChecked());
  settle();
  EXPECT_FALSE(box.isChecked());
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(Binding, ChoosingAComboEntryReachesTheModelOnce) {
  ui.xitong_combox.addItems({"3440_1440", "2560_1440", "1920_1080"});
  // The widget needs its entries before a key can move through them. Down then goes from entry 0
  // to entry 1.
  settle();
  std::vector<int> seen;
  ui.xitong_combox.currentIndexChanged.connect([&](int index) { seen.push_back(index); });
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(&view<QComboBox>("xitong_combox"), &down);
  settle();
  EXPECT_EQ(ui.xitong_combox.currentIndex(), 1);
  EXPECT_EQ(seen, std::vector<int>{1});
}

TEST_F(Binding, ACellEditReachesTheModel) {
  auto changes = count_changes();
  auto& table = view<QTableWidget>("code_tb");
  // An edit through the item delegate, also of a cell that had no item yet.
  table.model()->setData(table.model()->index(2, 0), "3_600001_ABC");
  EXPECT_EQ(ui.code_tb.item(2, 0), std::optional<std::string>("3_600001_ABC"));
  EXPECT_EQ(*changes, 1);
  table.model()->setData(table.model()->index(2, 0), "3_600002_ABC");
  EXPECT_EQ(ui.code_tb.item(2, 0), std::optional<std::string>("3_600002_ABC"));
  settle();
  EXPECT_EQ(*changes, 2);
}

TEST_F(Binding, AnErrorBehindAUserActionIsLoggedAndGoesNoFurther) {
  // Qt does not support exceptions passing through its event handling, so the binding has to stop
  // this one and log it as the widget's name, a comma and the message.
  ui.fristquery.clicked.connect([](bool) { throw base::ValueError("could not convert 'x'"); });
  view<QPushButton>("fristquery").click();
  EXPECT_EQ(ui.messbox.lines().back(), "fristquery,could not convert 'x'");
}

// A value the program sets shows from its start, so a minus sign is never the part scrolled away.
TEST_F(Binding, AFieldSetByTheProgramShowsTheStartOfItsText) {
  on_worker([&] { ui.minute1_speed.setText("-0.123456789012345"); });
  settle();
  // `QLineEdit::setText` leaves the cursor at the end, which scrolls a long text to its tail;
  // position 0 brings the start into view.
  EXPECT_EQ(view<QLineEdit>("minute1_speed").cursorPosition(), 0);
}

// The offscreen screen is 800 by 600 pixels.
TEST_F(Binding, TheWindowKeepsThePlaceTheUserMovedItToWhenOnlyItsSizeChanges) {
  ui.window.setGeometry(100, 26, 608, 417);
  settle();
  EXPECT_EQ(window->geometry(), QRect(100, 26, 608, 417));
  // Moving the widget directly stands for the user's drag. The later model change alters only the
  // size, so the place 100, 26 set earlier must not come back.
  window->setGeometry(30, 20, 608, 417);
  ui.window.resize(608, 540);
  settle();
  EXPECT_EQ(window->geometry(), QRect(30, 20, 608, 540));
}

// A window placed or grown past the screen's edge is moved just inside it, no farther.
TEST_F(Binding, TheWindowIsMovedJustInsideTheScreen) {
  const QRect screen = window->screen()->availableGeometry();
  ASSERT_EQ(screen, QRect(0, 0, 800, 600)) << "the offscreen platform's screen";
  ui.window.setGeometry(1000, 26, 608, 417);
  settle();
  // The right edge allows x up to 800 - 608 = 192; y already fits and stays 26.
  EXPECT_EQ(window->geometry(), QRect(192, 26, 608, 417));
  window->setGeometry(50, 100, 608, 417);
  ui.window.resize(608, 540);
  settle();
  // Growing to 540 from y = 100 would end at 640, so y becomes 600 - 540 = 60, and x keeps its 50.
  EXPECT_EQ(window->geometry(), QRect(50, 60, 608, 540));
}

TEST_F(Binding, ChangesAfterTheBindingIsGoneAreIgnored) {
  // This copy is still queued when the binding goes, and the worker's change comes after it.
  // Neither "1.0" nor "2.0" may reach the widget, which outlives the binding here.
  ui.jijia_txt.setText("1.0");
  binding.reset();
  on_worker([&] { ui.jijia_txt.setText("2.0"); });
  settle();
  EXPECT_EQ(view<QLineEdit>("jijia_txt").text(), "");
}

}  // namespace
