#pragma once

#include <chrono>
#include <functional>

namespace ovk::bench {

using Seconds = std::chrono::duration<double>;

template <class Work>
Seconds Time(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

// The mean of several runs. A short run slips between two interruptions more easily than a long one, so the quicker
// side of a comparison is repeated until both are about equally exposed.
Seconds MeanOf(int runs, const std::function<Seconds()>& run);

struct Comparison {
    Seconds Work;
    Seconds Baseline;

    double Ratio() const { return Work / Baseline; }
};

// Other programs can only add to a timing, so each side's best is the truest. A round times both sides, one after the
// other, so that a busy spell cannot fall on one of them alone.
Comparison BestOfRounds(const std::function<Comparison()>& round);

// A timing is worthless unless the work was done; this throws with what was expected.
void Expect(bool condition, const char* expectation);

} // namespace ovk::bench
