#pragma once

#include <optional>

namespace ovk::test {

// How many GDI objects the process holds, or nothing where that cannot be found out (32-bit Wine).
std::optional<int> LiveGdiHandles();

} // namespace ovk::test
