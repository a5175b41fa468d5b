/*
 * Saves and restores two groups of window fields, the trade settings and the grid settings, each
 * in a file in the folder of the code. Saving and reading a group hand over the same field table,
 * so a field added there takes part in both directions. The checks run from market to code to
 * name, and the file is reached only after they all pass. A market text under two characters stops
 * an action silently, a short code with a log line.
 */
#include <array>

#include "base/text.h"
#include "form/test_mode.h"
#include "settings/save_data1.h"
#include "settings/settings_files.h"
#include "settings/widget_fields.h"

namespace settings {

namespace {

using form::Ui;

// Trade settings, by lot-table index. The trigger distances go back where they came from, so
// a fixed-distance strategy trades on the distances it was saved with.
constexpr std::array<BoxField, 2> kTradeBoxes = {{
    {"zidin_", &Ui::zidin_},
    {"zonggu", &Ui::zonggutest_cb},
}};
// The text on the left need not match the member it stands beside: "shangxian" goes with
// gaokai_juli_txt and "zidin_upjuli" with sellge_juli. The array size is written out, so a new
// entry needs the count raised, while a count above the number of entries would leave
// value-initialised ones at the end.
constexpr std::array<TextField, 14> kTradeTexts = {{
    {"zidinjia", &Ui::zidinjia},
    {"close", &Ui::close},
    {"dang1", &Ui::dang1},
    {"dang2", &Ui::dang2},
    {"dang3", &Ui::dang3},
    {"timeout1", &Ui::timeout1},
    {"timeout2", &Ui::timeout2},
    {"timeout3", &Ui::timeout3},
    {"kongnum", &Ui::kongnum},
    {"duonum", &Ui::duonum},
    {"zidin_upjuli", &Ui::sellge_juli},
    {"zidin_diejuli", &Ui::buyge_juli},
    {"shangxian", &Ui::gaokai_juli_txt},
    {"xiaxian", &Ui::dikai_juli_txt},
}};
constexpr WidgetFields kTradeFields{kTradeBoxes, kTradeTexts};

// Grid settings, by grid name.
constexpr std::array<TextField, 14> kGridTexts = {{
    {"fangda2", &Ui::fangda2},
    {"fangda3", &Ui::fangda3},
    {"minjuli_txt", &Ui::minjuli_txt},
    {"choumafangda", &Ui::choumafangda},
    {"up_p", &Ui::up_p},
    {"die_p", &Ui::die_p},
    {"up_pingyi", &Ui::up_pingyi},
    {"die_pingyi", &Ui::die_pingyi},
    {"up_suofang", &Ui::up_suofang},
    {"die_suofang", &Ui::die_suofang},
    {"pi1", &Ui::pi1},
    {"pi2", &Ui::pi2},
    {"chouma", &Ui::chouma},
    {"wanggename_txt", &Ui::wanggename_txt},
}};
// The grid settings have no check box, so the first part is empty. The grid name is one of the
// texts, so it belongs to the group as well as naming its file.
constexpr WidgetFields kGridFields{{}, kGridTexts};

// These lines carry their label inside the text and are logged as they stand. The trade and the
// grid methods share the two about the code, and both grid methods share the one about the name.
constexpr std::string_view kNoCodeToSave = "save_data1.save_shezhi2代码框为空,不能保存";
constexpr std::string_view kNoCodeToRead = "save_data1.read_shezhi2,代码框为空,不能读取";
constexpr std::string_view kNoGridName = "save_data1.read_shezhi2,保存网格名不能为空";

// The code is a folder and the name a file in it. When nothing comes back, settings_file has
// already logged why, so the callers just stop.
std::optional<std::filesystem::path> shezhi_file(form::Form& form, std::string_view label,
                                                 const std::string& quanshang,
                                                 const std::string& code, const std::string& name) {
  return settings_file(form, label, {quanshang, "shezhi", code}, name, ".txt");
}

}  // namespace

// The lot-table index is not tested here: an empty one is refused by the name check in
// settings_file, which logs it.
void save_data1::save_shezhi2(form::Form& form, const std::string& quanshang,
                              const std::string& code) const {
  if (base::text_length(quanshang) < 2) return;
  if (base::text_length(code) < 2) return form.log(std::string(kNoCodeToSave));
  constexpr std::string_view label = "save_data1.save_shezhi2";
  const auto file = shezhi_file(form, label, quanshang, code, form.ui.lanindex.text());
  if (file) save_widget_fields(form, label, *file, kTradeFields);
}

void save_data1::read_shezhi2(form::Form& form, const std::string& quanshang,
                              const std::string& code) const {
  if (base::text_length(quanshang) < 2) return;
  if (base::text_length(code) < 2) return form.log(std::string(kNoCodeToRead));
  constexpr std::string_view label = "save_data1.read_shezhi2";
  const auto file = shezhi_file(form, label, quanshang, code, form.ui.lanindex.text());
  // A code without saved settings is an ordinary case: the window keeps its values and nothing is
  // logged.
  if (!file || !path_exists(*file)) return;
  // Must be taken before the restore, which covers this very box. Comparing the two states limits
  // the log line to a change from unticked to ticked.
  const bool test_mode_before = form.ui.zonggutest_cb.isChecked();
  restore_widget_fields(form, label, *file, kTradeFields);
  // Settings saved in test mode tick it again, and then no order goes out: the trader is told.
  if (!test_mode_before && form.ui.zonggutest_cb.isChecked()) {
    form.log(std::string(label) + "," + form::kTestModeRefusal);
  }
}

void save_data1::save_wangge2(form::Form& form, const std::string& quanshang,
                              const std::string& code) const {
  if (base::text_length(quanshang) < 2) return;
  if (base::text_length(code) < 2) return form.log(std::string(kNoCodeToSave));
  const std::string name = form.ui.wanggename_txt.text();
  // Tested ahead of settings_file, so that an empty grid name gets its own message instead of the
  // general one about unusable names.
  if (name.empty()) return form.log(std::string(kNoGridName));
  constexpr std::string_view label = "save_data1.save_wangge2";
  const auto file = shezhi_file(form, label, quanshang, code, name);
  if (file) save_widget_fields(form, label, *file, kGridFields);
}

// The name now in the window picks the file, and the path is complete before the restore, which
// covers the name box too. As with the trade settings, a missing file changes nothing and logs
// nothing.
void save_data1::read_wangge2(form::Form& form, const std::string& quanshang,
                              const std::string& code) const {
  if (base::text_length(quanshang) < 2) return;
  if (base::text_length(code) < 2) return form.log(std::string(kNoCodeToRead));
  const std::string name = form.ui.wanggename_txt.text();
  if (name.empty()) return form.log(std::string(kNoGridName));
  constexpr std::string_view label = "save_data1.read_wangge2";
  const auto file = shezhi_file(form, label, quanshang, code, name);
  if (file && path_exists(*file)) restore_widget_fields(form, label, *file, kGridFields);
}

}  // namespace settings
