/*
 * Averages, repeats and checks the timings that the measurements return.
 */
#include "Timing.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ovk::bench {
namespace {

constexpr int kLeastRounds = 7;
constexpr Seconds kLeastDuration{2};

} // namespace

Seconds MeanOf(int runs, const std::function<Seconds()>& run)
{
    Seconds total{};
    for (int i = 0; i < runs; ++i)
        total += run();
    return total / runs;
}

// Runs at least seven rounds and goes on until two seconds have passed. The two minima may come
// from different rounds: 10 / 5 followed by 8 / 6 gives 8 / 5.
Comparison BestOfRounds(const std::function<Comparison()>& round)
{
    const auto end = std::chrono::steady_clock::now() + kLeastDuration;
    Comparison best{Seconds::max(), Seconds::max()};
    for (int done = 0; done < kLeastRounds || std::chrono::steady_clock::now() < end; ++done) {
        const Comparison latest = round();
        best = {std::min(best.Work, latest.Work), std::min(best.Baseline, latest.Baseline)};
    }
    return best;
}

void Expect(bool condition, const char* expectation)
{
    // The text continues the word "expected", so it is worded as the outcome wanted.
    if (!condition)
        throw std::runtime_error(std::string("expected ") + expectation);
}

} // namespace ovk::bench
