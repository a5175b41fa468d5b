#include <memory>

#include "control/handler_boundary.h"
#include "control/helper.h"
#include "control/myform.h"
#include "control/shown_settings.h"
#include "orders/chedan_zhongjie.h"
#include "settings/save_zhongjie.h"

namespace control {

// Every control joined to its operation, once, in this order. Settings operations get a new
// feature object per signal: they keep no state.
void myForm::wire() {
  using settings::save_zhongjie;
  const auto on = [this](auto& signal, const char* label, std::function<void()> handler) {
    connect_handler(*this, handlers, signal, label, std::move(handler));
  };

  on(ui.savesize_btn.clicked, "save_zhongjie.save_jubin_size",
     [this] { save_zhongjie().save_jubin_size(*this); });
  on(ui.readsize_btn.clicked, "save_zhongjie.read_jubin_size",
     [this] { read_shown_size_table(*this); });
  on(ui.savepoint_btn.clicked, "save_zhongjie.save_point_csv",
     [this] { save_zhongjie().save_point_csv(*this); });
  on(ui.readpoint_btn.clicked, "save_zhongjie.read_point_csv",
     [this] { read_shown_point_table(*this); });

  // A click means what the button said when it was made: clicks made while a start waits for
  // the last trading loop must not turn into a stop, a start, a stop once it is over.
  connect_click(*this, handlers, ui.autotrade_btn.clicked, "autotrade_click", [this] {
    return [this, shown = ui.autotrade_btn.text()] { autotrade_click(shown); };
  });
  on(ui.shuaxinxianjia.clicked, "shuaxinxianjia", [this] { shuaxinxianjia(); });
  on(ui.querychengjiao_btn.clicked, "querychengjiao_btn", [this] { querychengjiao_btn(); });
  on(ui.jiaoyanshuju_btn.clicked, "helper.yanzhengshuju",
     [this] { control::helper().yanzhengshuju(*this); });

  // The cancel buttons. A cancel of the code's rows releases the order pending at the click.
  using orders::chedan_zhongjie;
  const auto chedan = std::make_shared<chedan_zhongjie>();
  const auto own_orders = [this, chedan] {
    chedan->clickcode_dijiaoshibai(*this, "S", "只撤自身", chedan_zhongjie::pending_id());
  };
  on(ui.liuyidan_btn.clicked, "chedan_zhongjie.clickcode_dijiaoshibai", own_orders);
  on(ui.liuyidan_btn2.clicked, "chedan_zhongjie.clickcode_dijiaoshibai", own_orders);
  on(ui.chesell5dang_btn.clicked, "chedan_zhongjie.pankou_topbtn_chedan",
     [this, chedan] { chedan->pankou_topbtn_click(*this, "S"); });
  on(ui.chebuy5dang_btn.clicked, "chedan_zhongjie.pankou_topbtn_chedan",
     [this, chedan] { chedan->pankou_topbtn_click(*this, "B"); });
  const auto button_cancel = [this, chedan](const char* fangxiang) {
    return [this, chedan, fangxiang] {
      chedan->weituokuang_chedan_btn(*this, fangxiang, "手工撤单", chedan_zhongjie::pending_id());
    };
  };
  on(ui.quanche_btn.clicked, "chedan_zhongjie.weituokuang_chedan_btn", button_cancel("quanche"));
  on(ui.quanche_btn2.clicked, "chedan_zhongjie.weituokuang_chedan_btn", button_cancel("quanche"));
  on(ui.cheselllweituo_btn.clicked, "chedan_zhongjie.weituokuang_chedan_btn", button_cancel("S"));
  on(ui.chebuyweituo_btn.clicked, "chedan_zhongjie.weituokuang_chedan_btn", button_cancel("B"));

  on(ui.fristquery.clicked, "fristquery_click", [this] { fristquery_click(); });
  on(ui.savelan_btn.clicked, "save_zhongjie.save_lan", [this] { save_zhongjie().save_lan(*this); });
  on(ui.readlan_btn.clicked, "save_zhongjie.read_lan", [this] { read_shown_lot_rows(*this); });
  on(ui.savegezi.clicked, "save_zhongjie.save_shezhi",
     [this] { save_zhongjie().save_shezhi(*this); });
  on(ui.readgezi.clicked, "save_zhongjie.read_shezhi",
     [this] { save_zhongjie().read_shezhi(*this); });
  on(ui.savewangge_btn.clicked, "save_zhongjie.save_wangge",
     [this] { save_zhongjie().save_wangge(*this); });
  on(ui.readwangge_btn.clicked, "save_zhongjie.read_wangge",
     [this] { save_zhongjie().read_wangge(*this); });

  // The grid settings of the selected code, before the lot list is built from them. With no
  // code list there is no code to read them for, and a first start says nothing about it.
  const std::string layout_lots = ui.chouma.text();
  const std::string layout_factor = ui.choumafangda.text();
  if (code.get() != "0") save_zhongjie().read_wangge(*this);
  const bool stored_lots =
      ui.chouma.text() != layout_lots || ui.choumafangda.text() != layout_factor;

  on(ui.savecode_btn.clicked, "save_zhongjie.save_code",
     [this] { save_zhongjie().save_code(*this); });

  on(ui.quanshang_combox.currentIndexChanged, "quanshang_Changed", [this] { quanshang_Changed(); });
  on(ui.chuangkou_combox.currentIndexChanged, "chuangkou_Changed", [this] { chuangkou_Changed(); });
  on(ui.xitong_combox.currentIndexChanged, "xitong_combox_Changed",
     [this] { xitong_combox_Changed(); });
  on(ui.gaokai_combox.currentIndexChanged, "gaokai_combox_Changed",
     [this] { gaokai_combox_Changed(); });
  on(ui.celue_combox.currentIndexChanged, "celue_combox_Changed",
     [this] { celue_combox_Changed(); });
  on(ui.gaokai_cb.clicked, "gaokai_cb_click", [this] { gaokai_cb_click(); });
  on(ui.readcode_btn.clicked, "quanshang_Changed", [this] { quanshang_Changed(); });
  on(ui.wangge_shezhi_btn.clicked, "wangge_shezhi_click", [this] { wangge_shezhi_click(); });
  on(ui.zidin_.clicked, "zidinjia_click", [this] { zidinjia_click(); });

  on(ui.xianjia_btn.clicked, "jijia_zhongjie.xianjia1", [this] { jijia.xianjia1(*this); });
  on(ui.xianjia_btn2.clicked, "jijia_zhongjie.xianjia1__", [this] { jijia.xianjia1__(*this); });
  on(ui.close_btn.clicked, "jijia_zhongjie.close1", [this] { jijia.close1(*this); });
  on(ui.close_btn2.clicked, "jijia_zhongjie.close1__", [this] { jijia.close1__(*this); });
  on(ui.mashangbuy_btn.clicked, "jijia_zhongjie.mashangbuy", [this] { jijia.mashangbuy(*this); });
  on(ui.mashangsell_btn.clicked, "jijia_zhongjie.mashangsell",
     [this] { jijia.mashangsell(*this); });
  on(ui.shangyibi_btn.clicked, "shangyibi_click", [this] { shangyibi_click(); });

  on(ui.shoubuy.clicked, "shou_zhongjie.shoubuy", [this] { shou.shoubuy(*this, "B"); });
  on(ui.shousell.clicked, "shou_zhongjie.shousell", [this] { shou.shousell(*this, "S"); });

  on(ui.zengjia_num_btn.clicked, "jisuan_zhongjie.zengjia_num",
     [this] { jisuan.zengjia_num(*this); });
  on(ui.jianshao_num_btn.clicked, "jisuan_zhongjie.jianshao_num",
     [this] { jisuan.jianshao_num(*this); });
  on(ui.zizeng_btn2.clicked, "jisuan_zhongjie.zizeng_zidinjia",
     [this] { jisuan.zizeng_zidinjia(*this, "S"); });
  on(ui.zijian_btn2.clicked, "jisuan_zhongjie.zizeng_zidinjia",
     [this] { jisuan.zizeng_zidinjia(*this, "B"); });
  on(ui.zizeng_btn3.clicked, "jisuan_zhongjie.zizeng_jijia",
     [this] { jisuan.zizeng_jijia(*this, "S"); });
  on(ui.zijian_btn3.clicked, "jisuan_zhongjie.zizeng_jijia",
     [this] { jisuan.zizeng_jijia(*this, "B"); });
  // The calculators recompute on every change of their inputs, typed or set by a button.
  const auto percent_to_price = [this] { manual::jisuan_zhongjie().baifenbi2_Changed(*this); };
  on(ui.baifenbi2.textChanged, "jisuan_zhongjie.baifenbi2_Changed", percent_to_price);
  on(ui.qianjia.textChanged, "jisuan_zhongjie.baifenbi2_Changed", percent_to_price);
  on(ui.baifenbi22.textChanged, "jisuan_zhongjie.baifenbi22_Changed",
     [this] { manual::jisuan_zhongjie().baifenbi22_Changed(*this); });

  // A chart click is taken when it is made: one made while a frame is still being drawn or
  // waits to be drawn is ignored, so two frames never mix in the one figure.
  ui.showplot_btn.clicked.connect([this](auto&&...) {
    if (chart_claimed_.exchange(true)) {
      log("anima_click,上一帧网格图还没有画完");
      return;
    }
    handlers.post([this] {
      run_handler(*this, "anima_click", [this] { anima_click(); });
      chart_claimed_ = false;
    });
  });

  // my.ui's own lot texts must make a lot list. Lot texts saved with a grid setting are saved as
  // typed and may not: they get the handler's log line instead of keeping the window from ever
  // opening again, and the user mends them there.
  if (stored_lots) {
    run_handler(*this, "choumalen_init", [this] { choumalen_init(); });
  } else {
    choumalen_init();
  }
}

}  // namespace control
