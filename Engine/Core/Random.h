#pragma once
// The engine's one shared random generator (seeded by --seed). Deterministic for a seed on
// every platform: the ranges are computed here, not by the standard distributions.

#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // A float in [0, 1], both ends included.
    static float Value();
    static std::uint32_t NextUInt();
};

}  // namespace engine
