/*
 * Turns a number of spins into slots, and later into rewards. SelectSlots, or GetSlot for a fixed
 * id, stores its choice in m_SelectedSlots and returns a copy; CollectSlots then empties that
 * store and pays it. A new selection overwrites the stored one, so a batch has to be collected
 * before the next is chosen or it is not paid. Failures are logged and end in an empty result.
 */
#include "events/FortuneWheel/FortuneWheelMechanic.h"

#include <string>

#include "platform/engine/Log.h"

namespace MetaGame::FortuneWheel::Mechanic {

SlotSelector::SlotSelector(std::shared_ptr<Scripts::Weights::IWeightedRandomSelection> selection) : m_Selection(std::move(selection)) {
    if (!m_Selection) engine::Debug::LogError("SlotSelector >>> selection is null");
}

std::shared_ptr<ISlotConfig> SlotSelector::SelectSlot(const SlotList* slots) {
    if (!m_Selection) {
        engine::Debug::LogError("SlotSelector >>> selection is null");
        return nullptr;
    }
    if (!slots) {
        engine::Debug::LogError("Weights >>> element's list is null");
        engine::Debug::LogError("SlotSelector >>> slots is null");
        return nullptr;
    }
    // The draw reads each slot's weight in single precision; a draw that lands on the total
    // itself takes the last slot with a weight.
    auto drawn = m_Selection->TryGetRandomIndex(slots->size(), [slots](std::size_t i) {
        // A null entry weighs 0 but keeps its place, so the drawn index still fits the list.
        const auto& slot = (*slots)[i];
        return slot ? slot->GetWeight() : 0.0f;
    });
    // An empty list ends here too, since no index is below a size of 0.
    if (!drawn.Success || drawn.Value >= slots->size()) {
        engine::Debug::LogError("SlotSelector >>> does not select slot");
        return nullptr;
    }
    return (*slots)[drawn.Value];
}

void SlotCollector::CollectSlot(const ISlotConfig* slot) {
    if (!slot) {
        engine::Debug::LogError("SlotCollector >>> slot is null");
        return;
    }
    if (!m_RewardCollector) {
        engine::Debug::LogError("SlotCollector >>> no reward collectors: slot " + std::to_string(slot->GetId()) + " pays nothing");
        return;
    }
    for (const auto& reward : slot->GetRewards()) m_RewardCollector->CollectReward(reward.get());
}

void FortuneWheelMechanic::SetSlotsConfig(std::shared_ptr<ISlotsConfig> config) {
    // A null config is refused and the one set before stays in force.
    if (!config) {
        engine::Debug::LogError("FortuneWheelMechanic >>> config is null");
        return;
    }
    m_Config = std::move(config);
}

std::optional<SlotList> FortuneWheelMechanic::SelectSlots(int trysCount) {
    if (!m_Config) {
        engine::Debug::LogError("FortuneWheelMechanic >>> config is null");
        return std::nullopt;
    }
    // Starts from an empty list, so a trysCount of 0 gives an empty list, while nullopt means
    // there is no config.
    m_SelectedSlots.emplace();
    // Nothing is taken out between draws, so a slot can come up repeatedly. With 5 spins and one
    // failed draw the list holds 4 slots.
    for (int i = 0; i < trysCount; ++i) {
        std::shared_ptr<ISlotConfig> slot = m_SlotSelector ? m_SlotSelector->SelectSlot(&m_Config->GetSlots()) : nullptr;
        // A failed draw is already logged; only drawn slots are counted, shown and granted.
        if (slot) m_SelectedSlots->push_back(std::move(slot));
    }
    return m_SelectedSlots;
}

std::optional<SlotList> FortuneWheelMechanic::GetSlot(int id) {
    if (!m_Config) {
        engine::Debug::LogError("FortuneWheelMechanic >>> config is null");
        return std::nullopt;
    }
    // Stored just like a draw, so CollectSlots pays it. The first slot with the id wins; an
    // unknown id leaves an empty list.
    m_SelectedSlots.emplace();
    for (const auto& slot : m_Config->GetSlots())
        if (slot && slot->GetId() == id) {
            m_SelectedSlots->push_back(slot);
            break;
        }
    if (m_SelectedSlots->empty()) engine::Debug::LogError("FortuneWheelMechanic >>> the config has no slot with id " + std::to_string(id));
    return m_SelectedSlots;
}

void FortuneWheelMechanic::CollectSlots() {
    if (!m_SelectedSlots) {
        engine::Debug::LogError("FortuneWheelMechanic >>> not selected slot, selecting");
        return;
    }
    // The list is taken out before anything is granted, so a second call, or one made while a
    // reward is being paid, finds nothing to pay again.
    SlotList slots = std::move(*m_SelectedSlots);
    m_SelectedSlots.reset();
    for (const auto& slot : slots) {
        if (!slot) engine::Debug::LogError("SlotCollector >>> slot is null");
        else if (m_SlotCollector) m_SlotCollector->CollectSlot(slot.get());
    }
}

}  // namespace MetaGame::FortuneWheel::Mechanic
