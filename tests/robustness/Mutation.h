#pragma once

// Seeded mutation runs. Each case has a seed of its own, the run's seed plus its number, and the drawings and settings
// are read into the same state every time, so that a case that fails can be run again alone:
//
//     ORVEK_MUTATION_SEED=1234 ORVEK_MUTATION_CASES=1 ./dev test x64 robustness 'Mutation.Drawings'
//
// Without these variables, each kind runs a few cases from a fixed seed.

#include "platform/Bytes.h"

#include <chrono>
#include <functional>
#include <random>
#include <string>

namespace ovk::test {

using Random = std::mt19937;

struct MutationRun {
    int Cases;
    unsigned Seed;
};

// ORVEK_MUTATION_CASES and ORVEK_MUTATION_SEED, where they are set.
MutationRun MutationSettings(int cases, unsigned seed);

// The number in an environment variable, or the fallback.
unsigned SettingOr(const char* variable, unsigned fallback);

// From one to a few of: flipped bits, bytes and numbers changed to boundary values, cuts, splices, repeated blocks
// and counts and lengths changed.
Bytes Mutate(ByteView sound, Random& random);

// Runs the cases, each within a time limit and a bound on memory; it stops at the first case that fails. The check
// answers whether the control took the input, which the summary counts.
void RunMutations(const std::string& kind, MutationRun run, const std::function<bool(Random&)>& check);

} // namespace ovk::test
