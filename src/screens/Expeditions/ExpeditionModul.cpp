/*
 * Picks one rarity by a cumulative walk: the draw is bounded by the sum of the weights, and
 * entries are added up in list order until the sum reaches it.
 */
#include "screens/Expeditions/ExpeditionModul.h"

#include "core/RandomSource.h"
#include "platform/engine/Log.h"

void ExpeditionModul::Start() { m_Picked = TakeObjectByWeight(); }

int ExpeditionModul::TakeSummWeight() const {
    int total = 0;
    for (const auto& entry : rarityObjects) total += entry.Weight();
    return total;
}

void ExpeditionModul::TakeRandomNumber() { randomNumber = RandomSource::Shared().Range(0, TakeSummWeight()); }

std::optional<RarityObject> ExpeditionModul::TakeObjectByWeight() {
    TakeRandomNumber();
    int sum = 0;
    for (const auto& entry : rarityObjects) {
        sum += entry.Weight();
        if (sum >= randomNumber) return entry.rarityObject;
    }
    // An empty list ends up here, since it has no running sum to compare.
    engine::Debug::LogError("Пустой лист Объектов с весами");
    return std::nullopt;
}
