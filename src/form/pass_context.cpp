/*
 * Copies a pass's inputs out of the form and the shared run state, one after another, generation
 * first.
 */
#include "form/pass_context.h"

#include "form/form.h"
#include "form/tick.h"

namespace form {

PassContext PassContext::read(const Form& form) {
  PassContext context;
  context.generation = form.grid_generation;
  context.quanshang = form.quanshang.get();
  context.chuangkou = Tick::chuangkou.get();
  context.code = form.code.get();
  return context;
}

}  // namespace form
