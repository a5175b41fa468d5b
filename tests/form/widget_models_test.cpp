/*
 * Checks the widget models without a display: slots connected to their signals collect what is
 * emitted, and each test compares that record or the state left behind. The signals must follow
 * real changes or user clicks, slots may call back into the widget, and the log must accept lines
 * from several threads at once.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "form/ui.h"

namespace {

TEST(ComboBox, FollowsQtEmissionRules) {
  form::ComboBox combo("c");
  std::vector<int> seen;
  combo.currentIndexChanged.connect([&](int i) { seen.push_back(i); });

  combo.addItems({"a", "b"});  // first item becomes current
  combo.addItems({"c"});       // index unchanged: no signal
  combo.setCurrentIndex(2);
  combo.setCurrentIndex(2);  // same index: no signal
  combo.setCurrentIndex(7);  // outside the items: none current
  combo.addItems({"d"});     // only adding to an empty box makes an entry current
  EXPECT_EQ(combo.currentIndex(), -1);
  combo.setCurrentIndex(1);
  combo.clear();  // current entry dropped
  combo.clear();  // already none: no signal
  // In order: 0 from the first item, 2 from the move, -1 from index 7, 1 from the move back and -1
  // from the first clear. The four calls that leave the index alone add nothing.
  EXPECT_EQ(seen, (std::vector<int>{0, 2, -1, 1, -1}));
  EXPECT_EQ(combo.currentText(), "");
  EXPECT_EQ(combo.count(), 0);
}

TEST(ComboBox, SlotSeesTheNewStateAndMayChangeTheBox) {
  form::ComboBox combo("c");
  std::string text_in_slot;
  combo.currentIndexChanged.connect([&](int) {
    text_in_slot = combo.currentText();
    // With "first" added the count is 1, so the slot adds "second". The count of 2 then keeps this
    // branch from running again.
    if (combo.count() == 1) combo.addItem("second");  // re-entry must not deadlock
  });
  combo.addItem("first");
  EXPECT_EQ(text_in_slot, "first");
  EXPECT_EQ(combo.count(), 2);
}

TEST(LineEdit, TextChangedOnlyWhenTheTextDiffers) {
  form::LineEdit edit("e");
  std::vector<std::string> seen;
  edit.textChanged.connect([&](const std::string& t) { seen.push_back(t); });
  edit.setText("1");
  edit.setText("1");
  edit.setText("");
  EXPECT_EQ(seen, (std::vector<std::string>{"1", ""}));
}

TEST(CheckBoxAndButton, OnlyAUsersClickEmitsClicked) {
  form::CheckBox box("b");
  form::PushButton button("p");
  std::vector<bool> clicks;
  int presses = 0;
  box.clicked.connect([&](bool checked) { clicks.push_back(checked); });
  button.clicked.connect([&](bool) { ++presses; });

  box.setChecked(true);
  button.setText("x");
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(presses, 0);

  box.click();
  box.click();
  button.click();
  // setChecked(true) came first, so the first click unchecks the box and the second checks it
  // again.
  EXPECT_EQ(clicks, (std::vector<bool>{false, true}));
  EXPECT_EQ(presses, 1);
}

TEST(TableWidget, ItemsOutsideTheTableAreIgnored) {
  form::TableWidget table("t");
  table.setRowCount(2);
  table.setHorizontalHeaderLabels({"a", "b"});
  table.setItem(1, 1, "x");
  // Row 5 lies outside the two rows; the item is dropped and the table does not grow.
  table.setItem(5, 0, "y");
  EXPECT_EQ(table.columnCount(), 2);
  EXPECT_EQ(table.item(1, 1), "x");
  EXPECT_FALSE(table.item(0, 0).has_value());
  EXPECT_FALSE(table.item(5, 0).has_value());
  table.setRowCount(1);
  EXPECT_FALSE(table.item(1, 1).has_value());
}

TEST(TextLog, AppendsFromManyThreadsWithoutLosingLines) {
  form::TextLog log("messbox");
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&log] {
      for (int i = 0; i < 100; ++i) log.append("line");
    });
  }
  // All writers are joined before the count is read, so exactly 8 * 100 = 800 lines must be there.
  for (auto& t : threads) t.join();
  EXPECT_EQ(log.lines().size(), 800u);
  log.clear();
  EXPECT_EQ(log.toPlainText(), "");
}

TEST(Ui, FindsEveryWidgetByItsObjectName) {
  form::Ui ui;
  int count = 0;
  ui.forEach([&](form::Widget& w) {
    ++count;
    EXPECT_EQ(ui.find(w.objectName()), &w);
  });
  // The sum is 121 and has to be changed with every widget added to or removed from the Ui. Two
  // widgets sharing a name would already fail in the loop, since find returns one pointer for
  // both.
  EXPECT_EQ(count, 5 + 6 + 42 + 4 + 1 + 63);
  EXPECT_EQ(ui.find("no_such_widget"), nullptr);
}

}  // namespace
