/*
 * Compares the generation under the same lock as the write, so no booking falls between them;
 * `write` must not take that lock again.
 */
#include "form/grid_state.h"

#include <mutex>

namespace form {

bool write_if_current(Form& form, std::uint64_t noted, const std::function<void()>& write) {
  std::lock_guard lock(form.grid_state_lock);
  if (form.grid_generation != noted) return false;
  write();
  return true;
}

}  // namespace form
