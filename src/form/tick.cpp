/*
 * Defines the shared run state with its start values. reset puts them back one by one, not as a
 * single step, so a thread reading meanwhile can see old and new values side by side.
 */
#include "form/tick.h"

namespace form {

Guarded<std::string> Tick::chuangkou{"0"};
std::atomic<bool> Tick::xianjia_kaiguan{false};
std::atomic<bool> Tick::zidongjiaoyi{false};
std::atomic<bool> Tick::querychengjiao_kaiguan{false};
PendingOrderSlot Tick::zongorder;
CodesInDoubt Tick::in_doubt;
LateListings Tick::late_listings;
ManualOrders Tick::manual_orders;
std::atomic<double> Tick::duoyifen_s1{0.0};
std::atomic<double> Tick::duoyifen_b1{0.0};
std::atomic<double> Tick::xianjia{0.0};
std::atomic<double> Tick::ask1{0.0};
std::atomic<double> Tick::bid1{0.0};
std::atomic<long long> Tick::n{0};
std::atomic<long long> Tick::shuliang{0};

void Tick::reset() {
  chuangkou = "0";
  xianjia_kaiguan = false;
  zidongjiaoyi = false;
  querychengjiao_kaiguan = false;
  // The slot's id counter runs on, so an id held from before cannot match a later order.
  zongorder.clear();
  in_doubt.clear();
  late_listings.clear();
  manual_orders.clear();
  duoyifen_s1 = 0.0;
  duoyifen_b1 = 0.0;
  xianjia = 0.0;
  ask1 = 0.0;
  bid1 = 0.0;
  n = 0;
  shuliang = 0;
}

}  // namespace form
