#include "model/InstanceID.h"

#include <atomic>
#include <climits>

namespace ovk {
namespace {

constexpr int kCounterStart = 5000001;

// No record moves the counter beyond this, or one file could use up the IDs of every drawing in the process.
constexpr int kSkipLimit = INT_MAX / 2;

// Atomic because a host may run controls in several apartments.
std::atomic<int> copyCounter = kCounterStart;

template <class Step>
int Advance(Step step)
{
    int current = copyCounter;
    while (!copyCounter.compare_exchange_weak(current, step(current))) {
    }
    return step(current);
}

} // namespace

int NextInstanceID()
{
    return Advance([](int counter) { return (counter == INT_MAX ? kCounterStart : counter) + 1; });
}

int InstanceIDForKey(int key)
{
    return key <= kCounterStart ? key : NextInstanceID();
}

void SkipInstanceID(int id)
{
    if (id < kSkipLimit)
        Advance([id](int counter) { return counter > id ? counter : id + 1; });
}

} // namespace ovk
