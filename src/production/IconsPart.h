#pragma once
// Sprite names of a location's icons.
#include <string>

struct IconsPart {
    std::string mini_icon;
    std::string prestige_icon;
    std::string collect_window_resource_icon;
    std::string ivanOnGold;
    std::string m_ResourceIcon;
};
