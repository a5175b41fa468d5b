/*
 * Connects the form to the file layer: an action reads what it needs from the form, hands it to a
 * temporary save_data1 and passes on the result. Actions that test the market first copy its text,
 * so the test and the path use the same value even though market() reads the combo anew. The index
 * and the grid name are not passed along, because the file layer takes them from the form itself.
 */
#include "settings/save_zhongjie.h"

#include "base/text.h"
#include "settings/save_data1.h"

namespace settings {

namespace {

// The market shown in the combo, read at every call.
std::string market(form::Form& form) { return form.ui.quanshang_combox.currentText(); }

// The market test: a combo without a market text of at least 2 characters stops an action
// silently.
bool market_chosen(const std::string& quanshang) { return base::text_length(quanshang) >= 2; }

}  // namespace

// No market test is needed here, since read_code2 makes the same one and returns an empty list.
std::vector<std::string> save_zhongjie::read_code(form::Form& form) const {
  return save_data1().read_code2(form, market(form));
}

void save_zhongjie::save_code(form::Form& form) const {
  const std::string quanshang = market(form);
  if (market_chosen(quanshang)) save_data1().save_code2(form, quanshang);
}

// The point table has no length test in either layer. An empty market is therefore refused by the
// name check in settings_file with a log line, where the size table stays silent.
base::Table save_zhongjie::read_point_csv(form::Form& form) const {
  return save_data1().read_point_csv2(form, market(form), form.xitong.get());
}

base::Table save_zhongjie::read_jubin_size(form::Form& form) const {
  const std::string quanshang = market(form);
  // Stays empty when no market is chosen, so the caller sees the same result as for a missing
  // file.
  base::Table table;
  if (market_chosen(quanshang)) {
    table = save_data1().read_jubin_size2(form, quanshang, form.xitong.get());
  }
  return table;
}

// As with reading the point table, the market goes on untested, and a one-character market is
// accepted as a folder.
void save_zhongjie::save_point_csv(form::Form& form) const {
  save_data1().save_point_csv2(form, market(form), form.xitong.get());
}

void save_zhongjie::save_jubin_size(form::Form& form) const {
  const std::string quanshang = market(form);
  if (market_chosen(quanshang)) save_data1().save_jubin_size2(form, quanshang, form.xitong.get());
}

// save_lan2 would log a short market together with a short code. Testing the market here first
// keeps that case silent, so its message appears only for the code.
void save_zhongjie::save_lan(form::Form& form) const {
  const std::string quanshang = market(form);
  if (market_chosen(quanshang)) save_data1().save_lan2(form, quanshang, form.code.get());
}

std::vector<LotRows> save_zhongjie::read_lan(form::Form& form) const {
  const std::string quanshang = market(form);
  if (!market_chosen(quanshang)) return {};
  return save_data1().read_lan2(form, quanshang, form.code.get());
}

void save_zhongjie::save_shezhi(form::Form& form) const {
  const std::string quanshang = market(form);
  if (market_chosen(quanshang)) save_data1().save_shezhi2(form, quanshang, form.code.get());
}

void save_zhongjie::read_shezhi(form::Form& form) const {
  const std::string quanshang = market(form);
  if (market_chosen(quanshang)) save_data1().read_shezhi2(form, quanshang, form.code.get());
}

void save_zhongjie::save_wangge(form::Form& form) const {
  const std::string quanshang = market(form);
  if (market_chosen(quanshang)) save_data1().save_wangge2(form, quanshang, form.code.get());
}

// Returns nothing because the values go straight into the window, as they do for read_shezhi.
void save_zhongjie::read_wangge(form::Form& form) const {
  const std::string quanshang = market(form);
  if (market_chosen(quanshang)) save_data1().read_wangge2(form, quanshang, form.code.get());
}

// The false selects the real account's file, zhen.txt. The market plays no part, so an unset combo
// does not stop this read.
std::string save_zhongjie::read_lastjiage(form::Form& form) const {
  return save_data1().read_lastjiage2(form, false);
}

}  // namespace settings
