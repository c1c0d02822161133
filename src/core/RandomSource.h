#pragma once
// The game's one uniform random source. Everything that draws by chance reads the shared
// instance, so seeding it makes a run (a test, a headless game) repeat exactly.
#include <cstdint>
#include <random>

class RandomSource {
public:
    static constexpr std::uint32_t m_DefaultSeed = 5489u;

    explicit RandomSource(std::uint32_t seed = m_DefaultSeed) : m_Engine(seed) {}

    // The shared source; the engine's reset puts it back to the default seed.
    static RandomSource& Shared();

    void Seed(std::uint32_t seed) { m_Engine.seed(seed); }
    std::uint32_t NextUInt() { return static_cast<std::uint32_t>(m_Engine()); }
    // A real in [0, 1), 53 random bits.
    double NextDouble();
    // A real in [0, 1], both ends included.
    float Value();
    // A real in [min, max], both ends included.
    float Range(float min, float max);
    // An integer in [min, max); min when the range is empty.
    int Range(int min, int max);

private:
    std::mt19937 m_Engine;
};
