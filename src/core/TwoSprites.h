#pragma once
// Two sprites (by name) chosen by a flag.
#include <string>

struct TwoSprites {
    std::string good;
    std::string bad;
    const std::string& GetSprite(bool value) const { return value ? good : bad; }
};
