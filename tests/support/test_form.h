#pragma once

#include <atomic>
#include <filesystem>

#include "form/form.h"
#include "platform/sim/sim_platform.h"

namespace testing_support {

// A bare form on the simulated platform for tests of one subsystem: the widget models start
// empty (no my.ui is read), nothing is wired, and the window handlers only count their calls.
class TestForm : public form::Form {
 public:
  explicit TestForm(std::filesystem::path basepath = std::filesystem::temp_directory_path(),
                    platform::sim::SimOptions options = {});
  ~TestForm() override;

  void quanshang_Changed() override { ++quanshang_changed_calls; }
  void chuangkou_Changed() override { ++chuangkou_changed_calls; }
  void xitong_combox_Changed() override { ++xitong_changed_calls; }

  platform::sim::SimPlatform& sim() { return *sim_; }

  std::atomic<int> quanshang_changed_calls{0};
  std::atomic<int> chuangkou_changed_calls{0};
  std::atomic<int> xitong_changed_calls{0};

 private:
  // Made before the base Form, which keeps a reference to it.
  struct Owner {
    std::unique_ptr<platform::sim::SimPlatform> platform;
  };
  TestForm(Owner owner, std::filesystem::path basepath);
  std::unique_ptr<platform::sim::SimPlatform> sim_;
};

}  // namespace testing_support
