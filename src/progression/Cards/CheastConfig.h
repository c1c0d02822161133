#pragma once
// A chest of worker cards: how many copies it holds, how many different cards at least, the
// chance of a legendary card (in percent) and the weight table of the rarities.
#include <vector>

#include "progression/Cards/RarityObject.h"

struct RarityValues {
    RarityObject rarity = RarityObject::Common;
    // Cards of this rarity the chest promises.
    int promice = 0;
    float weight = 0;

    float Weight() const { return weight; }
};

struct CheastConfig {
    int cards_per_chest = 1;
    int different_card_types = 1;
    float legendary_chance = 0;
    std::vector<RarityValues> values;
};
