#include "core/Common/CollectionUtils.h"

#include "platform/engine/Clock.h"

namespace Common::Utils {

std::mt19937_64& CollectionUtils::Rng() {
    // Seeded from the clock on first use.
    static std::mt19937_64 rng(static_cast<std::uint64_t>(engine::Clock::Get().Now().time_since_epoch().count()));
    return rng;
}

}  // namespace Common::Utils
