/*
 * Declares the window's widget models from six lists of names, one list per kind of widget. Each
 * list is a macro that takes another macro X and applies it to every name in it, so the same list
 * first produces the members of Ui and later the calls in forEach, on which find relies. A name
 * added to a list therefore becomes a member and is visited with no further edit here. The lists
 * hold names only; the widget type is chosen where a list is expanded.
 */
#pragma once

#include "form/check_box.h"
#include "form/combo_box.h"
#include "form/line_edit.h"
#include "form/push_button.h"
#include "form/table_widget.h"
#include "form/text_log.h"
#include "form/window_geometry.h"

// Every widget of my.ui that the program uses, by kind, under its object name. The GUI binding
// and the widget test walk these lists, so a model without a widget cannot go unnoticed.
#define ZOLVANE_COMBO_BOXES(X) \
  X(quanshang_combox)          \
  X(xitong_combox)             \
  X(gaokai_combox)             \
  X(celue_combox)              \
  X(chuangkou_combox)

// Entries of all the lists become members of one struct, so each must be a valid C++ identifier
// and may stand in only one list, once.
#define ZOLVANE_CHECK_BOXES(X) \
  X(gaokai_cb)                 \
  X(zidin_)                    \
  X(paqu)                      \
  X(yifen)                     \
  X(zonggutest_cb)             \
  X(codetest_cb)

// Every line but the last ends in a backslash, which keeps the list a single macro. An entry added
// at the end needs a backslash on the line before it.
#define ZOLVANE_PUSH_BUTTONS(X) \
  X(autotrade_btn)              \
  X(shuaxinxianjia)             \
  X(querychengjiao_btn)         \
  X(wangge_shezhi_btn)          \
  X(fristquery)                 \
  X(showplot_btn)               \
  X(shangyibi_btn)              \
  X(readcode_btn)               \
  X(savecode_btn)               \
  X(savesize_btn)               \
  X(readsize_btn)               \
  X(savepoint_btn)              \
  X(readpoint_btn)              \
  X(savelan_btn)                \
  X(readlan_btn)                \
  X(savegezi)                   \
  X(readgezi)                   \
  X(savewangge_btn)             \
  X(readwangge_btn)             \
  X(jiaoyanshuju_btn)           \
  X(shoubuy)                    \
  X(shousell)                   \
  X(liuyidan_btn)               \
  X(liuyidan_btn2)              \
  X(chesell5dang_btn)           \
  X(chebuy5dang_btn)            \
  X(quanche_btn)                \
  X(quanche_btn2)               \
  X(cheselllweituo_btn)         \
  X(chebuyweituo_btn)           \
  X(xianjia_btn)                \
  X(xianjia_btn2)               \
  X(close_btn)                  \
  X(close_btn2)                 \
  X(mashangbuy_btn)             \
  X(mashangsell_btn)            \
  X(zengjia_num_btn)            \
  X(jianshao_num_btn)           \
  X(zizeng_btn2)                \
  X(zijian_btn2)                \
  X(zizeng_btn3)                \
  X(zijian_btn3)

#define ZOLVANE_TABLE_WIDGETS(X) \
  X(code_tb)                     \
  X(lan_tb)                      \
  X(point_tb)                    \
  X(size_tb)

// A list of one, in the same form as the others, so its member and its visit are produced the same
// way.
#define ZOLVANE_TEXT_LOGS(X) X(messbox)

// ask1, bid1 and shuliang are text fields here, separate from the numeric statics of the same
// names in Tick.
#define ZOLVANE_LINE_EDITS(X) \
  X(nowprice_txt)             \
  X(close)                    \
  X(ask1)                     \
  X(bid1)                     \
  X(junjia)                   \
  X(minute1_speed)            \
  X(duoyifen_txt)             \
  X(now_upjuli)               \
  X(now_diejuli)              \
  X(sellge_juli)              \
  X(buyge_juli)               \
  X(sellge_chouma)            \
  X(buyge_chouma)             \
  X(fangxiang_txt)            \
  X(fantanhuitiao_txt)        \
  X(jijia_txt)                \
  X(sellge1)                  \
  X(buyge1)                   \
  X(duokongnum_txt)           \
  X(kongnum)                  \
  X(duonum)                   \
  X(fangda2)                  \
  X(fangda3)                  \
  X(minjuli_txt)              \
  X(choumafangda)             \
  X(up_p)                     \
  X(die_p)                    \
  X(up_pingyi)                \
  X(die_pingyi)               \
  X(up_suofang)               \
  X(die_suofang)              \
  X(pi1)                      \
  X(pi2)                      \
  X(chouma)                   \
  X(wanggename_txt)           \
  X(gaokai_juli_txt)          \
  X(dikai_juli_txt)           \
  X(gaokai_chouma_txt)        \
  X(dikai_chouma_txt)         \
  X(dang1)                    \
  X(dang2)                    \
  X(dang3)                    \
  X(timeout1)                 \
  X(timeout2)                 \
  X(timeout3)                 \
  X(baseup)                   \
  X(basedie)                  \
  X(lanindex)                 \
  X(zidinjia)                 \
  X(qianjia)                  \
  X(baifenbi2)                \
  X(baifenbi22)               \
  X(result22)                 \
  X(shuliang)                 \
  X(shangyibi_txt)            \
  X(dicang_txt)               \
  X(trade_xyzhou)             \
  X(x1)                       \
  X(y1)                       \
  X(x2)                       \
  X(y2)                       \
  X(x_pianyi)                 \
  X(y_pianyi)

namespace form {

// The window's widgets as thread-safe models, each named exactly like its widget in my.ui.
struct Ui {
// #name turns the identifier into a string: ZOLVANE_MEMBER(LineEdit, pi1) gives LineEdit
// pi1{"pi1"}; so a member and its object name cannot drift apart.
#define ZOLVANE_MEMBER(kind, name) kind name{#name};
// A list hands its X a single argument, so each kind has a one-argument wrapper that fills in the
// type.
#define ZOLVANE_COMBO(name) ZOLVANE_MEMBER(ComboBox, name)
#define ZOLVANE_CHECK(name) ZOLVANE_MEMBER(CheckBox, name)
#define ZOLVANE_BUTTON(name) ZOLVANE_MEMBER(PushButton, name)
#define ZOLVANE_TABLE(name) ZOLVANE_MEMBER(TableWidget, name)
#define ZOLVANE_LOG(name) ZOLVANE_MEMBER(TextLog, name)
#define ZOLVANE_EDIT(name) ZOLVANE_MEMBER(LineEdit, name)
  // Members are constructed in the order of these expansions and destroyed in reverse; window,
  // declared after them, is built last and destroyed first.
  ZOLVANE_COMBO_BOXES(ZOLVANE_COMBO)
  ZOLVANE_CHECK_BOXES(ZOLVANE_CHECK)
  ZOLVANE_PUSH_BUTTONS(ZOLVANE_BUTTON)
  ZOLVANE_TABLE_WIDGETS(ZOLVANE_TABLE)
  ZOLVANE_TEXT_LOGS(ZOLVANE_LOG)
  ZOLVANE_LINE_EDITS(ZOLVANE_EDIT)
#undef ZOLVANE_COMBO
#undef ZOLVANE_CHECK
#undef ZOLVANE_BUTTON
#undef ZOLVANE_TABLE
#undef ZOLVANE_LOG
#undef ZOLVANE_EDIT
#undef ZOLVANE_MEMBER

  // The main window itself: its position and client size.
  WindowGeometry window{"window"};

  // Calls f(widget) for every widget model above, in the order of the lists.
  template <typename F>
  void forEach(F&& f) {
// The semicolon belongs to the macro because the lists put nothing between their entries. f
// receives a different type from list to list, so it must accept them all, as a generic lambda
// does, or one taking Widget& as in find.
#define ZOLVANE_VISIT(name) f(name);
    // Keep these lines in the order used for the members above. The same f object is called
    // throughout, so what it gathers carries over from one widget to the next; its result is
    // ignored, so it cannot end the walk early. window is in no list and is not visited.
    ZOLVANE_COMBO_BOXES(ZOLVANE_VISIT)
    ZOLVANE_CHECK_BOXES(ZOLVANE_VISIT)
    ZOLVANE_PUSH_BUTTONS(ZOLVANE_VISIT)
    ZOLVANE_TABLE_WIDGETS(ZOLVANE_VISIT)
    ZOLVANE_TEXT_LOGS(ZOLVANE_VISIT)
    ZOLVANE_LINE_EDITS(ZOLVANE_VISIT)
#undef ZOLVANE_VISIT
  }

  // The widget model of that object name, or nothing.
  Widget* find(const std::string& name);
};

}  // namespace form
