#pragma once
// The training pass's icon among the game's built-in sprites.
#include <string>

class BattlePassIconLoader {
public:
    static constexpr const char* m_Path = "Icons/Currency/Hard/icon_main_passtrain";
    // The sprite name, or empty (with an error) when the game ships no such sprite.
    std::string GetSprite() const;
};
