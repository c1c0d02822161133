#pragma once
// The sounds of the sound config, by the numbers the config uses.
enum class SoundType {
    button_click = 2,
    window_whoosh = 6,
    window_whoosh_close = 7,
};
