/*
 * Writes a failure's reason to standard error, then a newline and a flush.
 */
#include "platform/failure_notice.h"

#include <iostream>

namespace platform {

void show_failure(const std::string& why) { std::cerr << why << std::endl; }

}  // namespace platform
