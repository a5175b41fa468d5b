/*
 * Carries the grid's rows and loaded tables to the window. getthrow computes the distances, stores
 * them on the form, computes the lots and joins both into texts; the other methods pass their
 * table on to a short-lived show_data1.
 */
#include "views/show_zhongjie.h"

#include <algorithm>

#include "base/number_text.h"
#include "gridmodel/chouma_zhongjie.h"
#include "views/show_data1.h"

namespace views {

void show_zhongjie::getthrow(form::Form& form) const {
  const gridmodel::JuliRows juli = gridmodel::chouma_zhongjie().row_juli(form);
  form.fristrow_juli = juli.fristrow_juli;
  form.secondrow_juli = juli.secondrow_juli;
  const gridmodel::ChoumaRows chouma = gridmodel::chouma_zhongjie().row_chouma(form);
  // The shortest of the four rows sets the number of levels, so no index runs past an end: lengths
  // 6, 6, 5 and 6 show 5 levels. If one row is empty, both text rows are too, and show_totable
  // logs a line and leaves lan_tb as it was.
  const std::size_t levels = std::min({juli.fristrow_juli.size(), chouma.fristrow_chouma.size(),
                                       juli.secondrow_juli.size(), chouma.secondrow_chouma.size()});
  std::vector<std::string> wangzhengrow1;
  std::vector<std::string> wangzhengrow2;
  for (std::size_t i = 0; i < levels; ++i) {
    wangzhengrow1.push_back(base::num_text(juli.fristrow_juli[i]) + "_" +
                            base::int_text(chouma.fristrow_chouma[i]));
    wangzhengrow2.push_back(gridmodel::juli_text(juli.secondrow_juli[i]) + "_" +
                            base::int_text(chouma.secondrow_chouma[i]));
  }
  show_data1().show_totable(form, wangzhengrow1, wangzhengrow2);
}

void show_zhongjie::init_point(form::Form& form) const {
  show_data1().init_point(form, form.quanshang.get());
}

void show_zhongjie::show_point_totable(form::Form& form, const base::Table& df) const {
  show_data1().show_point_totable2(form, df);
}

void show_zhongjie::show_size_totable(form::Form& form, const base::Table& df) const {
  show_data1().show_size_totable2(form, df);
}

}  // namespace views
