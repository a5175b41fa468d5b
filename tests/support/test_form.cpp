/*
 * Ties a form to a simulated platform that it owns itself.
 */
#include "support/test_form.h"

#include "form/tick.h"

namespace testing_support {

TestForm::TestForm(std::filesystem::path basepath, platform::sim::SimOptions options)
    : TestForm(Owner{std::make_unique<platform::sim::SimPlatform>(options)}, std::move(basepath)) {}

TestForm::TestForm(Owner owner, std::filesystem::path basepath)
    : form::Form(*owner.platform, std::move(basepath)), sim_(std::move(owner.platform)) {
  // Tick's state is static, so what an earlier form left there is dropped.
  form::Tick::reset();
}

TestForm::~TestForm() {
  // The switches go off before the join waits for the loops.
  form::Tick::xianjia_kaiguan = false;
  form::Tick::zidongjiaoyi = false;
  form::Tick::querychengjiao_kaiguan = false;
  loops.join_all();
}

}  // namespace testing_support
