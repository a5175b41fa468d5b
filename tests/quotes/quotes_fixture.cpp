/*
 * Gives the quote tests a form on a simulated platform, with a clock, a quote feed and an OCR
 * engine that do only what a test scripts. A test sets the answers and the form's fields, runs a
 * pass or starts the price loop, then reads back what was asked and shown. The loop runs on its
 * own thread, so the clock, feed, OCR engine and text recorder each guard their state with a
 * mutex. The Tick switches are shared by all forms, so a form resets them when built and stops its
 * loops before it goes.
 */
#include "quotes_fixture.h"

#include <algorithm>

#include "form/tick.h"
#include "gridmodel/celue.h"
#include "platform/keyboard.h"
#include "platform/window_system.h"

namespace quotes_test {

double ManualClock::now() {
  std::lock_guard lock(mutex_);
  return now_;
}

// Set apart from now(): advancing or sleeping does not move the local time, only set_local_time
// does.
platform::LocalTime ManualClock::local_time() {
  std::lock_guard lock(mutex_);
  return local_;
}

void ManualClock::advance(double seconds) {
  std::lock_guard lock(mutex_);
  now_ += seconds;
}

// Returns at once, having moved the clock. The hook is copied under the lock but called outside
// it, because it may call the clock itself, whose methods take the same lock.
void ManualClock::sleep(double seconds) {
  advance(seconds);
  std::function<void()> hook;
  {
    std::lock_guard lock(mutex_);
    hook = on_sleep_;
  }
  if (hook) hook();
}

// An empty function, such as nullptr, removes the hook.
void ManualClock::on_sleep(std::function<void()> hook) {
  std::lock_guard lock(mutex_);
  on_sleep_ = std::move(hook);
}

void ManualClock::set_local_time(int hour, int minute) {
  std::lock_guard lock(mutex_);
  local_ = {hour, minute, 0};
}

platform::QuoteAnswer ScriptedFeed::query(const std::string& code) {
  std::lock_guard lock(mutex_);
  // Noted before the lookup, so codes without an answer count as asked too.
  asked_.push_back(code);
  const auto it = std::find_if(answers_.begin(), answers_.end(),
                               [&](const auto& entry) { return entry.first == code; });
  // An unknown code gets an answer with neither an error nor a record, which differs from a failed
  // query.
  return it == answers_.end() ? platform::QuoteAnswer{} : it->second;
}

void ScriptedFeed::answer(const std::string& code, platform::QuoteAnswer answer) {
  std::lock_guard lock(mutex_);
  // Erasing first keeps one entry per code, so the newest answer is the one found.
  std::erase_if(answers_, [&](const auto& entry) { return entry.first == code; });
  answers_.emplace_back(code, std::move(answer));
}

void ScriptedFeed::answer(const std::string& code, const platform::QuoteRecord& record) {
  answer(code, platform::QuoteAnswer{"", record});
}

std::vector<std::string> ScriptedFeed::asked() const {
  std::lock_guard lock(mutex_);
  return asked_;
}

platform::OcrReading ScriptedOcr::read(const std::filesystem::path& image, const std::string&) {
  // The capture's private file is named after its picture: "<picname>~<tag>.tmp".
  const std::string file = image.filename().string();
  std::lock_guard lock(mutex_);
  for (const auto& [picname, text] : answers_) {
    // The "~" belongs to the match: without it the name "600000_s1" would also fit a file of
    // "600000_s10".
    if (file.rfind(picname + "~", 0) == 0) return {text, ""};
  }
  // Pictures without an answer of their own get the common text given to set().
  return {text_, ""};
}

void ScriptedOcr::set(std::string text) {
  std::lock_guard lock(mutex_);
  text_ = std::move(text);
}

void ScriptedOcr::answer(const std::string& picname, std::string text) {
  std::lock_guard lock(mutex_);
  std::erase_if(answers_, [&](const auto& entry) { return entry.first == picname; });
  answers_.emplace_back(picname, std::move(text));
}

// Enters a code as a user would: click the field, paste, press Return. The clipboard must be
// filled before the paste, and Control stays down around the V.
void load_code(platform::sim::SimPlatform& sim, platform::Handle trade_panel,
               const std::string& code) {
  auto client = sim.huasheng();
  sim.sim_clipboard().set_content(code);
  client->message(trade_panel, platform::wm_lbuttondown, platform::mk_lbutton,
                  platform::make_long(112, 82));
  client->key(trade_panel, platform::vk_control, true);
  client->key(trade_panel, platform::vk_v, true);
  client->key(trade_panel, platform::vk_v, false);
  client->key(trade_panel, platform::vk_control, false);
  client->message(trade_panel, platform::wm_keydown, platform::vk_return, 0);
}

QuotesForm::Owner QuotesForm::make_owner() {
  Owner owner;
  owner.folder = std::make_unique<testing_support::ProgramFolder>(false, false);
  owner.sim = std::make_unique<platform::sim::SimPlatform>();
  owner.platform = std::make_unique<QuotesPlatform>(*owner.sim);
  return owner;
}

QuotesForm::QuotesForm() : QuotesForm(make_owner()) {}

// The base class is built before owner_, so it takes its references from the parameter. Moving the
// owner afterwards moves only the pointers; the objects stay where they are.
QuotesForm::QuotesForm(Owner owner)
    : form::Form(*owner.platform, owner.folder->path()), owner_(std::move(owner)) {
  form::Tick::reset();
}

// Flags first, then the join, which would otherwise wait on a price loop that still sees its flag
// set. The loops must have returned before owner_ and the platform it holds are destroyed.
QuotesForm::~QuotesForm() {
  form::Tick::xianjia_kaiguan = false;
  form::Tick::zidongjiaoyi = false;
  form::Tick::querychengjiao_kaiguan = false;
  loops.join_all();
}

platform::QuoteRecord record(double close, double now, double ask1, double bid1, double turnover,
                             double volume) {
  platform::QuoteRecord r;
  r.name = "浦发银行";
  r.open = close;
  r.close = close;
  r.now = now;
  r.high = std::max(close, now);
  r.low = std::min(close, now);
  r.buy = bid1;
  r.sell = ask1;
  r.turnover = turnover;
  r.volume = volume;
  r.bid1 = bid1;
  r.ask1 = ask1;
  r.date = "2024-01-02";
  r.time = "10:15:30";
  return r;
}

platform::Handle screen_quotes(QuotesForm& form, const std::string& market,
                               const std::string& code) {
  const auto panel = form.sim().start_huasheng(1, market)->handles().trades.at(0);
  form.quanshang = market;
  form.code = code;
  // Unchecked, the price is read from the panel's picture through the OCR engine instead of from
  // the quote feed.
  form.ui.paqu.setChecked(false);
  return panel;
}

void typed_grid(form::Form& form) {
  auto& ui = form.ui;
  form.celue = std::string(gridmodel::celue_123_123_guding);
  ui.sellge_juli.setText("1.0");
  ui.buyge_juli.setText("-1.0");
  ui.chouma.setText("100,200,300");
  ui.choumafangda.setText("1");
  // The lots stand here as a list and above as typed text; change both together.
  form.fangda_chouma = std::vector<long long>{100, 200, 300};
  ui.sellge1.setText("3");
  ui.buyge1.setText("3");
}

// With the base price 10.0 and distances of 1 % the triggers lie at 10.1 and 9.9, so 10.05 moves
// nothing while 10.12 sells and 9.88 buys.
void trade_600000(form::Form& form) {
  form::Tick::chuangkou = "3";
  form.quanshang = "A股";
  form.code = "600000";
  form.ui.paqu.setChecked(true);
  form.ui.jijia_txt.setText("10.0");
  typed_grid(form);
}

// Records from here on, so a text set earlier is missing. Repeats in a row are kept once: "S",
// "S", "B" gives "S", "B". The handler holds this object's address, so the object must stay in
// place while the field can change.
ShownTexts::ShownTexts(form::LineEdit& field) {
  field.textChanged.connect([this](const std::string& text) {
    std::lock_guard lock(mutex_);
    if (texts_.empty() || texts_.back() != text) texts_.push_back(text);
  });
}

std::vector<std::string> ShownTexts::get() const {
  std::lock_guard lock(mutex_);
  return texts_;
}

}  // namespace quotes_test
