#pragma once

// Every allocation through operator new in this program is counted, the document library's included, so that an
// input that makes it claim memory without bound fails its case in place of exhausting the machine.

#include <cstddef>

namespace ovk::test {

// While it lives, an allocation that would take the live bytes more than `bound` above where they were is refused
// with std::bad_alloc, and noted. An inner limit replaces an outer one until it ends.
class AllocationLimit {
public:
    explicit AllocationLimit(std::size_t bound);
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;
    ~AllocationLimit();

    // The largest request that was refused under this limit or an inner one, or 0.
    static std::size_t Refused();

private:
    std::size_t outerCeiling_;
};

} // namespace ovk::test
