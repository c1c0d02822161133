#pragma once
// A chest of worker cards: how many copies it holds, how many different cards at least, the
// chance of a legendary card (in percent) and the weight table of the rarities; and how the
// shop sells and shows it.
#include <string>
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
    // Closed, opening and open pictures.
    std::vector<std::string> sprites{};
    // The icon of the HUD's chest notification.
    std::string special_event_icon{};
    // 0 to 3: common, rare, epic, legendary.
    int id = 0;
    // The item name in the hard-currency spending statistics.
    std::string cheast_name{};
    // Localization key of the windows' title.
    std::string cheastNameLocalization{};
    // Hard currency.
    int price = 0;
    // The chest's own rarity.
    RarityObject rarity = RarityObject::Common;

    std::string Icon() const { return SpriteAt(0); }
    std::string EventIcon() const { return special_event_icon; }
    // The closed picture stands in for one the chest lacks.
    std::string SpriteAt(std::size_t i) const { return i < sprites.size() ? sprites[i] : sprites.empty() ? std::string() : sprites.front(); }
};
