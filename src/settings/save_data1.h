#pragma once

#include <string>
#include <vector>

#include "base/table.h"
#include "form/form.h"

namespace settings {

// The two rows of the lot table as one lot-row file holds them, cell texts as written.
struct LotRows {
  std::vector<std::string> sell;
  std::vector<std::string> buy;
};

// The settings file layer: every reader and writer of the files below data/<market>/. Keeps no
// state; a caller makes one for each call. Names that become part of a path are checked before
// the file system is touched, a save makes the folders it needs and replaces its file whole,
// and every failure is one log line.
class save_data1 {
 public:
  // Code list, data/<market>/code/codelist.txt: one entry "<window>_<code>_<name>" a line.
  std::vector<std::string> read_code2(form::Form& form, const std::string& quanshang) const;
  void save_code2(form::Form& form, const std::string& quanshang) const;

  // Point table, data/<market>/point/<resolution>.csv.
  base::Table read_point_csv2(form::Form& form, const std::string& quanshang,
                              const std::string& pointname) const;
  void save_point_csv2(form::Form& form, const std::string& quanshang,
                       const std::string& pointname) const;

  // Size table, data/<market>/size/<resolution>.csv.
  base::Table read_jubin_size2(form::Form& form, const std::string& quanshang,
                               const std::string& jubinsize) const;
  void save_jubin_size2(form::Form& form, const std::string& quanshang,
                        const std::string& jubinsize) const;

  // Lot rows of lan_tb, data/<market>/chouma/<code>/<lanindex>.txt.
  void save_lan2(form::Form& form, const std::string& quanshang, const std::string& code) const;
  // Every record of the file, in file order; the caller shows them.
  std::vector<LotRows> read_lan2(form::Form& form, const std::string& quanshang,
                                 const std::string& code) const;

  // Trade settings, data/<market>/shezhi/<code>/<lanindex>.txt.
  void save_shezhi2(form::Form& form, const std::string& quanshang, const std::string& code) const;
  void read_shezhi2(form::Form& form, const std::string& quanshang, const std::string& code) const;

  // Grid settings, data/<market>/shezhi/<code>/<wanggename_txt>.txt.
  void save_wangge2(form::Form& form, const std::string& quanshang, const std::string& code) const;
  void read_wangge2(form::Form& form, const std::string& quanshang, const std::string& code) const;

  // The last line of the code's order record, data/<code>/order/moni.txt for the simulated
  // account or zhen.txt for the real one; empty, after one log line, without a code of two
  // characters or more or without the file, and empty for an empty file.
  std::string read_lastjiage2(form::Form& form, bool moni) const;
};

}  // namespace settings
