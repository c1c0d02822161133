/*
 * Gives each sound effect a fixed number, by which callers name it to ISoundPlayer.
 */
#pragma once
// The game's sound effects, numbered as its sound table stores them.
namespace services {

// Since the table stores these numbers, existing ones must stay as they are; 0 to 23 are taken.
enum class SoundType {
    // Zero, so a value-initialised SoundType is None.
    None = 0,
    activate_manager = 1,
    button_click = 2,
    mine_upgrade_success = 3,
    popup_reward = 4,
    daily_collection = 5,
    window_whoosh = 6,
    window_whoosh_close = 7,
    shop_purchase = 8,
    researchlab_open = 9,
    stats_counting = 10,
    movie_theater_buzz = 11,
    hlopushka_reward = 12,
    chest_open = 13,
    expedition_open = 14,
    super_boost_purchase = 15,
    newmine_unlock = 16,
    coins_collect = 17,
    hire_manager = 18,
    RollWheel = 19,
    StopRoll = 20,
    Music = 21,
    FortuneWheelTick = 22,
    FortuneWheelCompleteSelect = 23,
};

}  // namespace services
