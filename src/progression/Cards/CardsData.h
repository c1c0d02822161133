#pragma once
// The save record of the worker cards: every card's level and progress, in card id order,
// and the active card of each production group.
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/Data.h"
#include "production/LocationKeys.h"

struct CardData {
    int card_id = 0;
    // 0: not owned yet.
    int level = 0;
    // Copies gathered towards the current level's treshold.
    int progress = 0;

    bool Unlocked() const { return level > 0; }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CardData, card_id, level, progress)

// The position in the card list (equal to the card id) of each group's active card.
struct ActiveCardsBox {
    int active_miner = 0;
    int active_lifter = 0;
    int active_trader = 0;

    // Throws std::invalid_argument for a value that is not a production group.
    int GetActiveCard(ProductionGroup group) const;
    void SetActiveCard(ProductionGroup group, int id);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ActiveCardsBox, active_miner, active_lifter, active_trader)

class CardsData final : public Data {
public:
    ActiveCardsBox active_cards;
    std::vector<CardData> cards;

    CardsData() { SetDefault(); }
    Data& SetDefault() override {
        cards.clear();
        return *this;
    }
    bool Inited() const { return !cards.empty(); }
    // Null when the active position lies outside the list.
    const CardData* GetActiveCard(ProductionGroup group) const;
    void SetActiveCard(ProductionGroup group, int id) { active_cards.SetActiveCard(group, id); }

    DATA_RECORD(CardsData, "CardsData", active_cards, cards)
};
REGISTER_DATA_RECORD(CardsData);
