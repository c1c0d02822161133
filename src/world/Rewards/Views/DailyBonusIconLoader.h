#pragma once
// The daily bonus's reward pictures: the built-in sprites "Icons/Reward/<name>".
#include <string>

class DailyBonusIconLoader {
public:
    static constexpr const char* m_Path = "Icons/Reward/";
    // The sprite name, or empty (with an error) when the game ships no such sprite.
    std::string GetSprite(const std::string& name) const;
};
