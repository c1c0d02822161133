#pragma once
// Met once the player has a worker card (with a level and some progress).
#include <functional>

#include "tutorial/Content/Conditions/ICondition.h"

namespace Content::Conditions {

class CardCondition final : public ConditionBase {
public:
    // `hasCards` asks the cards controller; `cardsAdded` is its event of new cards.
    CardCondition(bool completed, std::function<bool()> hasCards, engine::Event<>* cardsAdded)
        : ConditionBase(completed), m_HasCards(std::move(hasCards)), m_CardsAdded(cardsAdded) {}
    void Initialize() override;

private:
    std::function<bool()> m_HasCards;
    engine::Event<>* m_CardsAdded;
    engine::Subscription m_Added;
};

}  // namespace Content::Conditions
