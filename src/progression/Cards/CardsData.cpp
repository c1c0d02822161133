/*
 * Maps each production group to its active card position and resolves that position to a saved
 * card.
 */
#include "progression/Cards/CardsData.h"

#include <stdexcept>

int ActiveCardsBox::GetActiveCard(ProductionGroup group) const {
    switch (group) {
        case ProductionGroup::Mine: return active_miner;
        case ProductionGroup::Lift: return active_lifter;
        case ProductionGroup::Trade: return active_trader;
    }
    // Reached only by a value outside the three groups, such as a bad cast; the same holds for the
    // setter, which then changes nothing.
    throw std::invalid_argument("ActiveCardsBox >>> no production group " + ToString(group));
}

void ActiveCardsBox::SetActiveCard(ProductionGroup group, int id) {
    switch (group) {
        case ProductionGroup::Mine: active_miner = id; return;
        case ProductionGroup::Lift: active_lifter = id; return;
        case ProductionGroup::Trade: active_trader = id; return;
    }
    throw std::invalid_argument("ActiveCardsBox >>> no production group " + ToString(group));
}

const CardData* CardsData::GetActiveCard(ProductionGroup group) const {
    const int id = active_cards.GetActiveCard(group);
    // An empty list gives null even for the default position 0, and the negative test must precede
    // the cast to an unsigned index.
    if (id < 0 || static_cast<std::size_t>(id) >= cards.size()) return nullptr;
    return &cards[static_cast<std::size_t>(id)];
}
