// The quote service's answer, as the web quote feed reads it.
#include <cstdint>
#include <string_view>

#include "platform/http_quote_feed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  for (const std::string_view symbol : {"sh600000", "sz000001", ""}) {
    platform::parse_quote_answer(body, symbol);
  }
  return 0;
}
