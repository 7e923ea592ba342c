/*
 * Damages sound inputs in random but repeatable ways and runs a check on each result under a limit
 * of time and memory. Mutate copies the input and applies a few changes to the copy, one upon
 * another. RunMutations gives each case a generator seeded from the case's own number, so a case
 * does not depend on those before it.
 */
#include "Mutation.h"

#include "AllocationLimit.h"
#include "support/Watchdog.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ovk::test {
namespace {

// Generous, since the 32-bit build runs under an emulator.
constexpr std::chrono::seconds kCaseLimit(30);
// Far above what any sound input needs, and far below what the machine has.
constexpr std::size_t kCaseMemory = 256 << 20;
// Repeated blocks stop growing an input here.
constexpr std::size_t kLargestInput = 4 << 20;
constexpr int kMostMutations = 4;

constexpr std::uint8_t kBoundaryBytes[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
constexpr std::int32_t kBoundaryNumbers[] = {
    0, 1, -1, 2, 0x7F, 0x80, 0xFF, 0x7FFF, 0x8000, 0xFFFF, 0x10000, 1000000, 0x3FFFFFFF, INT_MAX, INT_MIN,
};

// Gives a number from 0 to limit - 1. A limit of 0 gives 0, since limit - 1 would wrap around, so
// callers with empty input still have to check before they index.
std::size_t Below(Random& random, std::size_t limit)
{
    return limit ? std::uniform_int_distribution<std::size_t>(0, limit - 1)(random) : 0;
}

template <class T, std::size_t N>
T OneOf(Random& random, const T (&values)[N])
{
    return values[Below(random, N)];
}

void PutNumber(Bytes& bytes, std::size_t offset, std::int32_t value)
{
    if (bytes.size() >= sizeof value) {
        // Near the end the number moves back to fit: in 10 bytes, an offset of 9 becomes 6. Input
        // of fewer than 4 bytes stays as it is.
        offset = std::min(offset, bytes.size() - sizeof value);
        std::memcpy(&bytes[offset], &value, sizeof value);
    }
}

// Where a small positive number is stored, which is likely a count or a length.
std::optional<std::size_t> FindCount(const Bytes& bytes, Random& random)
{
    constexpr std::int32_t kLargestCount = 4096;
    constexpr int kTries = 64;
    for (int attempt = 0; attempt < kTries && bytes.size() >= 4; ++attempt) {
        // Leaves room for all 4 bytes of the value: with a size of 10, offsets run from 0 to 6.
        const std::size_t offset = Below(random, bytes.size() - 3);
        const std::int32_t value = *ValueAt<std::int32_t>(bytes, offset);
        if (value > 0 && value <= kLargestCount)
            return offset;
    }
    return std::nullopt;
}

void MutateOnce(Bytes& bytes, ByteView sound, Random& random)
{
    const std::size_t size = bytes.size();
    // On empty input this is 0, which is not a valid index, so each case below has to cope with a
    // size of 0.
    const std::size_t at = Below(random, size);
    switch (Below(random, 8)) {
    case 0: // flip a bit
        if (size)
            bytes[at] ^= static_cast<std::uint8_t>(1 << Below(random, 8));
        break;
    case 1:
        if (size)
            bytes[at] = OneOf(random, kBoundaryBytes);
        break;
    case 2:
        PutNumber(bytes, at, OneOf(random, kBoundaryNumbers));
        break;
    case 3: // cut the end off, or a piece out of the middle
        // Half of the time only the first `at` bytes stay. Otherwise a piece is erased that may be
        // empty or reach to the end.
        if (Below(random, 2))
            bytes.resize(at);
        else
            bytes.erase(bytes.begin() + at, bytes.begin() + at + Below(random, size - at + 1));
        break;
    case 4: { // splice in a piece of the sound input
        const std::size_t from = Below(random, sound.size());
        // Adding 1 lets the piece reach the end of the sound input or the full 4096 bytes. It may
        // also be empty.
        const std::size_t length = Below(random, std::min<std::size_t>(sound.size() - from, 4096) + 1);
        bytes.insert(bytes.begin() + at, sound.begin() + from, sound.begin() + from + length);
        break;
    }
    case 5: { // repeat a block
        // The length is at least 1, so on empty input the block's end is clamped to the size and
        // the block is empty.
        const std::size_t length = 1 + Below(random, std::min<std::size_t>(size - at, 512));
        const Bytes block(bytes.begin() + at, bytes.begin() + std::min(size, at + length));
        // Inserts 1 to 16 copies. The size is tested before each one, so the result can pass
        // kLargestInput by less than one block.
        for (std::size_t times = 1 + Below(random, 16); times-- && bytes.size() < kLargestInput;)
            bytes.insert(bytes.begin() + at, block.begin(), block.end());
        break;
    }
    case 6: // change a count or a length
        if (const auto offset = FindCount(bytes, random)) {
            const std::int32_t count = *ValueAt<std::int32_t>(bytes, *offset);
            // FindCount returns values of at most 4096, so none of these overflows: 4096 * 1000 is
            // 4096000 and 4096 << 16 is 268435456.
            const std::int32_t changed[] = {count + 1, count - 1, count * 2, count * 1000, -count, count << 16};
            PutNumber(bytes, *offset, OneOf(random, changed));
        }
        break;
    default: // a run of random bytes
        for (std::size_t index = at, end = std::min(size, at + 1 + Below(random, 16)); index < end; ++index)
            bytes[index] = static_cast<std::uint8_t>(random());
        break;
    }
}

} // namespace

unsigned SettingOr(const char* variable, unsigned fallback)
{
    const char* setting = std::getenv(variable);
    // An empty variable counts as unset. Base 0 also accepts hexadecimal with 0x, and text without
    // a number gives 0.
    return setting && *setting ? static_cast<unsigned>(std::strtoul(setting, nullptr, 0)) : fallback;
}

MutationRun MutationSettings(int cases, unsigned seed)
{
    return {static_cast<int>(SettingOr("ORVEK_MUTATION_CASES", cases)), SettingOr("ORVEK_MUTATION_SEED", seed)};
}

Bytes Mutate(ByteView sound, Random& random)
{
    Bytes bytes(sound.begin(), sound.end());
    for (std::size_t count = 1 + Below(random, kMostMutations); count--;)
        MutateOnce(bytes, sound, random);
    return bytes;
}

void RunMutations(const std::string& kind, MutationRun run, const std::function<bool(Random&)>& check)
{
    const auto started = std::chrono::steady_clock::now();
    int taken = 0;
    for (int index = 0; index < run.Cases; ++index) {
        // A run of 30 cases from seed 1 uses the seeds 1 to 30, so setting the seed to 17 with one
        // case repeats the 17th.
        const unsigned seed = run.Seed + static_cast<unsigned>(index);
        const std::string name = kind + " with the seed " + std::to_string(seed);
        SCOPED_TRACE(name);
        Random random(seed);
        std::size_t refused = 0;
        {
            // The scope lifts both limits before the result is reported, so the messages of a
            // failure are not themselves refused memory.
            const StepLimit limit(name, kCaseLimit);
            const AllocationLimit memory(kCaseMemory);
            taken += check(random);
            refused = memory.Refused();
        }
        // Fails the case even if the code under test caught the std::bad_alloc and carried on.
        EXPECT_EQ(refused, 0U) << "a request for " << refused << " bytes went past the bound";
        // This also sees failures from the test's set-up, in which case the run ends after its
        // first case.
        if (testing::Test::HasFailure())
            return;
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;
    std::printf("%s: %d cases from the seed %u in %.1f s, %d of them taken\n", kind.c_str(), run.Cases, run.Seed,
                seconds.count(), taken);
}

} // namespace ovk::test
