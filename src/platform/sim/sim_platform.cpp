/*
 * Wires the simulated desktop's parts together and controls the lifetime of the two brokers'
 * clients. Starting a client closes the running one of its kind, builds a new one on the shared
 * desktop, market and clipboard, and stores it under clients_mutex_. The accounts belong to the
 * platform, so a new client works on the same account as the one before it.
 */
#include "platform/sim/sim_platform.h"

#include <stdexcept>

#include "platform/ocr_choice.h"
#include "platform/tesseract_ocr.h"

namespace platform::sim {

namespace {

// An A-share broker's commission on a buy, frozen with the order's amount: the available funds
// fall by the amount and this at the acceptance.
constexpr BuyFee kAShareBuyFee{0.0003, 5.0};

}  // namespace

// Members are initialised in the header's order: trace_ before the parts that take it, and
// program_ocr_ before ocr_, which binds to it or to the machine's engine.
SimPlatform::SimPlatform(SimOptions options)
    : options_(std::move(options)),
      clock_(options_.clock_speed, options_.clock_pace, trace_),
      desktop_(trace_),
      clipboard_(trace_),
      keyboard_(desktop_),
      shell_(trace_),
      capture_(desktop_),
      program_ocr_(options_.ocr_program ? std::make_unique<TesseractOcr>(*options_.ocr_program)
                                        : nullptr),
      ocr_(program_ocr_ ? *program_ocr_ : machine_ocr()),
      market_(clock_) {
  vizezaz_account_.set_buy_fee(kAShareBuyFee);
}

// The clients work on members of this object and callers may still hold them, so they are closed
// before those members go.
SimPlatform::~SimPlatform() {
  stop_vizezaz();
  stop_huasheng();
}

std::shared_ptr<VizezazClient> SimPlatform::start_vizezaz(int panels,
                                                          const std::string& resolution) {
  // Loaded before the running client is stopped, so a failed load leaves that client running.
  const auto layout = VizezazLayout::load(options_.program_folder, resolution);
  if (!layout) {
    throw std::runtime_error("no readable A股 size and point tables for " + resolution + " in " +
                             options_.program_folder.string());
  }
  return start_vizezaz(panels, *layout);
}

std::shared_ptr<VizezazClient> SimPlatform::start_vizezaz(int panels, const VizezazLayout& layout) {
  stop_vizezaz();
  auto client =
      VizezazClient::start(desktop_, vizezaz_account_, market_, clipboard_, panels, layout);
  std::lock_guard lock(clients_mutex_);
  vizezaz_ = client;
  return client;
}

std::shared_ptr<VizezazClient> SimPlatform::vizezaz() const {
  std::lock_guard lock(clients_mutex_);
  return vizezaz_;
}

void SimPlatform::stop_vizezaz() {
  // Swapped out under the lock but closed after it, so close() runs without clients_mutex_ held; a
  // second stop finds null and does nothing.
  std::shared_ptr<VizezazClient> client;
  {
    std::lock_guard lock(clients_mutex_);
    client.swap(vizezaz_);
  }
  if (client) client->close();
}

std::shared_ptr<HuashengClient> SimPlatform::start_huasheng(int trade_panels,
                                                            const std::string& market) {
  stop_huasheng();
  auto client =
      HuashengClient::start(desktop_, huasheng_account_, market_, clipboard_, trade_panels, market);
  std::lock_guard lock(clients_mutex_);
  huasheng_ = client;
  return client;
}

std::shared_ptr<HuashengClient> SimPlatform::huasheng() const {
  std::lock_guard lock(clients_mutex_);
  return huasheng_;
}

void SimPlatform::stop_huasheng() {
  std::shared_ptr<HuashengClient> client;
  {
    std::lock_guard lock(clients_mutex_);
    client.swap(huasheng_);
  }
  if (client) client->close();
}

}  // namespace platform::sim
