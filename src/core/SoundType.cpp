/*
 * Converts between a sound's enum value and its table name, using the integer value as the index
 * into kNames, so the array order must follow the enum's.
 */
#include "core/SoundType.h"

namespace {
constexpr const char* kNames[] = {
    "None",           "activate_manager",   "button_click",    "mine_upgrade_success", "popup_reward",
    "daily_collection", "window_whoosh",    "window_whoosh_close", "shop_purchase",    "researchlab_open",
    "stats_counting", "movie_theater_buzz", "hlopushka_reward", "chest_open",          "expedition_open",
    "super_boost_purchase", "newmine_unlock", "coins_collect",  "hire_manager",        "RollWheel",
    "StopRoll",       "Music",              "FortuneWheelTick", "FortuneWheelCompleteSelect",
};
constexpr int kCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));
}  // namespace

const char* ToString(SoundType type) {
    int i = static_cast<int>(type);
    // A value outside the table gives "?", which ParseSoundType does not turn back into a sound.
    return i >= 0 && i < kCount ? kNames[i] : "?";
}

std::optional<SoundType> ParseSoundType(std::string_view name) {
    // Names must match exactly, upper and lower case included.
    for (int i = 0; i < kCount; ++i)
        if (name == kNames[i]) return static_cast<SoundType>(i);
    return std::nullopt;
}
