#pragma once

#include "platform/Win32.h"

namespace ovk::test {

// Prints the stack of a stopped thread to standard error: addresses first, then whatever addr2line makes of them.
void PrintBacktrace(CONTEXT context);

} // namespace ovk::test
