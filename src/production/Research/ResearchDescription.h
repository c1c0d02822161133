#pragma once
// One research of the lab as its board shows it: the saved progress and the design entry.
#include <string>
#include <vector>

#include "platform/engine/Math.h"

struct ResearchData {
    int id = 0;
    // The level reached, from 0; only an opened research has one.
    int level = 0;
    bool opened = false;
};

struct ResearchItemConfig {
    std::string icon;
    // The marker's sprites: can be improved, locked, unlockable.
    std::string arrow, locker, openLock;
    // Points needed per level.
    std::vector<int> prices;
    engine::Color badColor{0.35f, 0.35f, 0.4f, 1}, goodColor{0.25f, 0.6f, 0.95f, 1};
    engine::Color lineGoodColor{0.3f, 0.85f, 0.35f, 1}, lineBadColor{0.4f, 0.4f, 0.4f, 1};
};

struct ResearchDescription {
    ResearchData Data;
    ResearchItemConfig Config;

    // No price for a further level.
    bool Maxed() const { return Data.level + 1 >= static_cast<int>(Config.prices.size()); }
};
