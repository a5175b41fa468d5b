/*
 * Reads numbers from the form's text fields and writes the computed result back as text. Each
 * handler first returns, changing nothing, when a field it needs is empty or still being typed.
 * Prices and percentages are computed by jisuan_data, while the share count is stepped here.
 */
#include "manual/jisuan_zhongjie.h"

#include "base/number_text.h"
#include "base/rounding.h"
#include "base/text.h"
#include "form/field_value.h"
#include "manual/jisuan_data.h"

namespace manual {

void jisuan_zhongjie::baifenbi2_Changed(form::Form& form) const {
  const std::string percent = form.ui.baifenbi2.text();
  if (form.ui.qianjia.text().empty() || percent.empty()) return;
  const double yanjia = form::field_float(form.ui.qianjia);
  // A lone minus is not a number yet, so it must be caught before field_float reads baifenbi2.
  if (percent == "-") return;
  const double baifenbi = form::field_float(form.ui.baifenbi2);
  form.ui.zidinjia.setText(base::num_text(jisuan_data().baifenbi_result(form, yanjia, baifenbi)));
}

void jisuan_zhongjie::baifenbi22_Changed(form::Form& form) const {
  if (form.ui.qianjia.text().empty() || base::text_length(form.ui.baifenbi22.text()) < 2) return;
  const double yanjia = form::field_float(form.ui.qianjia);
  const double houjia = form::field_float(form.ui.baifenbi22);
  const double result = jisuan_data().houjia_jian_yanjia(form, yanjia, houjia);
  // The ratio comes with 4 decimals, so 0.0512 shows as 5.12.
  form.ui.result22.setText(base::num_text(base::round_exact(result * 100, 2)));
}

void jisuan_zhongjie::zengjia_num(form::Form& form) const {
  if (form.ui.shuliang.text().empty()) return;
  form.ui.shuliang.setText(base::int_text(form::field_int(form.ui.shuliang) + 100));
}

void jisuan_zhongjie::jianshao_num(form::Form& form) const {
  if (form.ui.shuliang.text().empty()) return;
  // 200 goes down to 100, but 150 would give 50, so the field keeps 150.
  const long long less = form::field_int(form.ui.shuliang) - 100;
  if (less >= 100) form.ui.shuliang.setText(base::int_text(less));
}

void jisuan_zhongjie::zizeng_zidinjia(form::Form& form, const std::string& buyissell) const {
  step_price(form, form.ui.zidinjia, buyissell);
}

// The field stepped here also sets the tier, so the step can change between clicks: at two
// decimals, 30 goes up to 30.01, then by 0.02 to 30.03.
void jisuan_zhongjie::zizeng_jijia(form::Form& form, const std::string& buyissell) const {
  step_price(form, form.ui.jijia_txt, buyissell);
}

void jisuan_zhongjie::step_price(form::Form& form, form::LineEdit& field,
                                 const std::string& buyissell) const {
  if (field.text().empty()) return;
  const double price = form::field_float(field);
  field.setText(base::num_text(jisuan_data().zizeng(form, price, buyissell)));
}

}  // namespace manual
