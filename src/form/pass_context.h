#pragma once

#include <cstdint>
#include <string>

namespace form {

class Form;

// What a worker pass works for: market, window number and code, read once at the top of the
// pass and handed down, so a selection change while the pass runs cannot give it two codes.
// `generation` is the grid generation at that moment: a pass whose generation has moved by the
// time it would publish belongs to a code, a market or grid positions that are no longer there.
struct PassContext {
  std::string quanshang;
  std::string chuangkou;
  std::string code;
  std::uint64_t generation = 0;

  // The generation is read first: a selection change sets the new texts before it moves the
  // generation, so a context never pairs a current generation with a superseded selection.
  static PassContext read(const Form& form);
};

}  // namespace form
