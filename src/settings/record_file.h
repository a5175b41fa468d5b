#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace settings {

// The small settings files of one header record of field names and one record of values:
// UTF-8 without byte-order mark, comma-separated, CR LF after every record, a field quoted
// only where it holds a comma, a double quote or a line break.
std::string record_file_text(const std::vector<std::string>& names,
                             const std::vector<std::string>& values);

// The data records of such a text, in file order, each as its values by field name. Blank
// lines are skipped; a record shorter than the header lacks the names it has no value for, and
// values beyond the header are dropped.
std::vector<std::map<std::string, std::string>> record_file_values(std::string_view text);

// The fields of such a text in header order, each with the value a reader ends up with (that of
// the last record that has one); a field no record has a value for is left out.
std::vector<std::pair<std::string, std::string>> record_file_fields(std::string_view text);

}  // namespace settings
