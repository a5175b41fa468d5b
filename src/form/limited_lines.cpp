/*
 * Counts open scopes per thread, so nested ones end only with the outermost.
 */
#include "form/limited_lines.h"

namespace form {

namespace {

thread_local int scopes = 0;

}  // namespace

LimitedLines::LimitedLines() { ++scopes; }

LimitedLines::~LimitedLines() { --scopes; }

bool LimitedLines::active() { return scopes > 0; }

}  // namespace form
