/*
 * Holds at most one pending order and lets a record be removed or marked only by its id. The
 * entering transitions all go through store; the leaving ones share take_out and the marking ones
 * share mark, so their names tell the reason while the effect is the same.
 */
#include "form/pending_order.h"

namespace form {

std::uint64_t PendingOrderSlot::publish(PendingOrder order) {
  order.proved = true;
  return store(std::move(order));
}

std::uint64_t PendingOrderSlot::keep_tracked(PendingOrder order) {
  order.proved = false;
  return store(std::move(order));
}

// Unlike the two transitions above, this leaves the proof flag as the caller's copy has it.
std::uint64_t PendingOrderSlot::hand_back_unbooked(PendingOrder order) {
  return store(std::move(order));
}

bool PendingOrderSlot::settle_booked(std::uint64_t id) { return take_out(id); }

bool PendingOrderSlot::release_gone(std::uint64_t id) { return take_out(id); }

bool PendingOrderSlot::release_other_code(std::uint64_t id) { return take_out(id); }

bool PendingOrderSlot::release_cancelled(std::uint64_t id) { return take_out(id); }

bool PendingOrderSlot::release_to_sweep(std::uint64_t id) { return take_out(id); }

bool PendingOrderSlot::mark_unlisted(std::uint64_t id) { return mark(id, &PendingOrder::unlisted); }

bool PendingOrderSlot::mark_timeout_cancelled(std::uint64_t id) {
  return mark(id, &PendingOrder::timeout_cancelled);
}

void PendingOrderSlot::mark_rest_cancelled(std::uint64_t id) {
  mark(id, &PendingOrder::rest_cancelled);
}

std::optional<PendingOrder> PendingOrderSlot::snapshot() const { return slot_.get(); }

void PendingOrderSlot::clear() { slot_.set(std::nullopt); }

std::uint64_t PendingOrderSlot::store(PendingOrder order) {
  // Overwrites whatever id the caller's copy carried, so a record handed back counts as new and
  // its former id no longer matches.
  order.id = next_id_++;
  const auto id = order.id;
  slot_.set(std::move(order));
  return id;
}

bool PendingOrderSlot::take_out(std::uint64_t id) {
  return slot_.update([id](std::optional<PendingOrder>& order) {
    // A check made on id 4 leaves a record with id 5 in place.
    if (!order || order->id != id) return false;
    order.reset();
    return true;
  });
}

bool PendingOrderSlot::mark(std::uint64_t id, bool PendingOrder::*flag) {
  return slot_.update([id, flag](std::optional<PendingOrder>& order) {
    if (!order || order->id != id || (*order).*flag) return false;
    (*order).*flag = true;
    return true;
  });
}

}  // namespace form
