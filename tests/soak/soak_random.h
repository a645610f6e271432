// The soak's random numbers: one small generator of its own, so that a seed gives the same
// run on every platform and compiler (the standard distributions differ between libraries).
#pragma once

#include <stdint.h>

class SoakRandom
{
public:
    explicit SoakRandom(uint64_t seed) : state_(seed) {}

    // 0 to n - 1; 0 when n is 0.
    uint32_t Below(uint32_t n) { return n ? static_cast<uint32_t>(Next() % n) : 0; }
    // lo to hi, both included.
    int Between(int lo, int hi) { return lo + static_cast<int>(Below(static_cast<uint32_t>(hi - lo + 1))); }
    // True about `percent` times in a hundred.
    bool Percent(uint32_t percent) { return Below(100) < percent; }

private:
    // splitmix64: every seed, 0 too, gives a good stream.
    uint64_t Next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    uint64_t state_;
};
