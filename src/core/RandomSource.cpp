/*
 * Shapes the generator's raw 32-bit draws into reals and integers; one seed repeats a run only if
 * the calls come in the same order, since they all advance one state.
 */
#include "core/RandomSource.h"

#include "platform/engine/Engine.h"

RandomSource& RandomSource::Shared() {
    static RandomSource shared;
    // A static initializer runs once, so the reset handler is subscribed once however often Shared
    // is called.
    static bool hooked = [] {
        engine::Engine::Get().OnReset().SubscribeForever([] { shared.Seed(m_DefaultSeed); });
        return true;
    }();
    (void)hooked;
    return shared;
}

double RandomSource::NextDouble() {
    std::uint64_t high = NextUInt() >> 5;  // 27 bits
    std::uint64_t low = NextUInt() >> 6;   // 26 bits
    return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
}

float RandomSource::Value() {
    // 24 bits spread over [0, 1] so that both 0 and 1 can come out.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f);
}

float RandomSource::Range(float min, float max) {
    float t = Value();
    // Returning max itself keeps rounding in the formula below from missing the upper end.
    if (t >= 1.0f) return max;
    return min + (max - min) * t;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // The difference is taken in 64 bits because it can exceed int. With a span of 3 the limit is
    // 4294967295, so just that one draw is repeated.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every integer equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t x;
    do x = NextUInt();
    while (x >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(x % span));
}
