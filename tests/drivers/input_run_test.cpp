/*
 * Checks that a global paste lets go of Ctrl when the V press fails, since a Ctrl left down would
 * change the meaning of later keys. A keyboard that refuses V and records each request is put into
 * the simulated platform, which reaches the driver's InputRun through a minimal form.
 */
#include "drivers/input_run.h"

#include <gtest/gtest.h>

#include <vector>

#include "form/form.h"
#include "platform/keyboard.h"
#include "platform/sim/sim_platform.h"
#include "platform/window_system.h"

namespace {

// A keyboard whose V key cannot be injected, recording every event it is asked for.
class NoVKeyboard : public platform::Keyboard {
 public:
  bool key_down(int key) override {
    // Recorded before the answer is given, so a refused press appears in the list too.
    events.push_back({key, true});
    return key != platform::vk_v;
  }
  bool key_up(int key) override {
    events.push_back({key, false});
    return key != platform::vk_v;
  }
  struct Event {
    int key;
    bool down;
    // Lets the whole list of events be compared with one EXPECT_EQ.
    bool operator==(const Event&) const = default;
  };
  std::vector<Event> events;
};

class NoVPlatform : public platform::sim::SimPlatform {
 public:
  platform::Keyboard& keyboard() override { return keys; }
  NoVKeyboard keys;
};

TEST(GlobalPaste, CtrlIsLetGoWhenVCannotBePressed) {
  NoVPlatform sim;
  struct BareForm : form::Form {
    using form::Form::Form;
    void quanshang_Changed() override {}
    void chuangkou_Changed() override {}
    void xitong_combox_Changed() override {}
  } f(sim, std::filesystem::temp_directory_path());

  // The name given here becomes the prefix of the logged failure line.
  drivers::InputRun run(f, "huashengexe.tiancode_huasheng3");
  EXPECT_FALSE(run.global_paste());
  // There is no V up in the list: a key whose press failed is not released, but Ctrl is.
  EXPECT_EQ(sim.keys.events, (std::vector<NoVKeyboard::Event>{{platform::vk_control, true},
                                                              {platform::vk_v, true},
                                                              {platform::vk_control, false}}));
  EXPECT_EQ(f.ui.messbox.lines(),
            (std::vector<std::string>{"huashengexe.tiancode_huasheng3,按键失败"}));
}

}  // namespace
