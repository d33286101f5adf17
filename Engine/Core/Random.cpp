/*
 * Produces random numbers from one process-wide generator, which starts from a fixed seed until
 * InitState gives it another. A draw, whole or fractional, takes one 32-bit output, so the order
 * of calls decides which caller gets which value.
 */
#include "Engine/Core/Random.h"

namespace engine {
namespace {

// xoshiro128** with a splitmix64 seeding: small, fast, and the same on every platform.
struct Generator {
    std::uint32_t s[4];

    void Seed(std::uint64_t seed) {
        for (auto& word : s) {
            seed += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
        }
    }
    static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    std::uint32_t Next() {
        std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
        std::uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }
};

Generator& Shared() {
    static Generator generator = [] {
        Generator g{};
        g.Seed(0x6772656C6Cull);
        return g;
    }();
    return generator;
}

}  // namespace

void Random::InitState(std::uint64_t seed) { Shared().Seed(seed); }
std::uint32_t Random::NextUInt() { return Shared().Next(); }

int Random::Range(int minInclusive, int maxExclusive) {
    // Returns before drawing, so an empty range does not advance the sequence.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because INT_MIN to INT_MAX spans more than an int holds. Range(-2, 3) has
    // a span of 5; a draw of 0x80000000 scales to 2 and gives 0.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-shift maps 32 random bits onto the span without a modulo bias worth noting.
    std::uint64_t scaled = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(scaled));
}

// Dividing by 2^32 - 1 rather than 2^32 lets the largest draw reach exactly 1.
float Random::Value() { return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0); }

float Random::Range(float min, float max) {
    return static_cast<float>(min +
                              (static_cast<double>(max) - min) * (static_cast<double>(NextUInt()) / 4294967295.0));
}

}  // namespace engine
