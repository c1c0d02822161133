/*
 * Turns a card reward into a grant of copies on the injected controller, answering true only once
 * the copies are added and otherwise passing the reason to Refuse.
 */
#include "progression/Cards/CardRewardCollector.h"

#include <stdexcept>

#include "core/Hollin/Beans.h"
#include "progression/Cards/CardsController.h"

bool CardRewardCollector::Collect(const CardReward& reward) {
    auto* cards = m_CardsController.Get();
    if (!cards) {
        Refuse(reward, "CardRewardCollector", "no cards controller in the scene");
        return false;
    }
    if (reward.Count() <= 0) {
        Refuse(reward, "CardRewardCollector", "a count of " + std::to_string(reward.Count()) + " copies");
        return false;
    }
    try {
        // The lookup throws before it changes a card, so a refused reward leaves nothing half
        // granted.
        cards->AddCardProgress(reward.CharacterID(), reward.Count(), reward.Group());
    } catch (const std::invalid_argument&) {
        Refuse(reward, "CardRewardCollector", "no card of figure " + std::to_string(reward.CharacterID()) + " in the group " + ToString(reward.Group()));
        return false;
    }
    return true;
}
