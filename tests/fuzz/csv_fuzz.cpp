// The CSV reader and the record files built on it.
#include <cstdint>
#include <string_view>

#include "base/table.h"
#include "settings/record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const base::Table table = base::from_csv(text);
  base::from_csv(base::to_csv(table));
  base::csv_records(text);
  settings::record_file_values(text);
  settings::record_file_fields(text);
  return 0;
}
