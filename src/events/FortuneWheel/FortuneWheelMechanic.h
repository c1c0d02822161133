#pragma once
// Where the wheel stops and what it pays: n independent weighted draws over every slot for a
// purchase of n spins, granted together once the controller has counted them. The wheel's
// animation chooses nothing; it is told the result.
#include <memory>
#include <optional>
#include <vector>

#include "core/IWeightedRandomSelection.h"
#include "events/FortuneWheel/FortuneWheelConfig.h"
#include "world/Rewards/IRewardCollectorsContainer.h"

namespace MetaGame::FortuneWheel::Mechanic {

using SlotList = std::vector<std::shared_ptr<ISlotConfig>>;

class ISlotSelector {
public:
    virtual ~ISlotSelector() = default;
    // Null when nothing can be drawn.
    virtual std::shared_ptr<ISlotConfig> SelectSlot(const SlotList* slots) = 0;
};

class ISlotCollector {
public:
    virtual ~ISlotCollector() = default;
    virtual void CollectSlot(const ISlotConfig* slot) = 0;
};

class SlotSelector final : public ISlotSelector {
public:
    explicit SlotSelector(std::shared_ptr<Scripts::Weights::IWeightedRandomSelection> selection);
    std::shared_ptr<ISlotConfig> SelectSlot(const SlotList* slots) override;

private:
    std::shared_ptr<Scripts::Weights::IWeightedRandomSelection> m_Selection;
};

class SlotCollector final : public ISlotCollector {
public:
    explicit SlotCollector(IRewardCollectorsContainer* rewardCollector) : m_RewardCollector(rewardCollector) {}
    void CollectSlot(const ISlotConfig* slot) override;

private:
    IRewardCollectorsContainer* m_RewardCollector = nullptr;
};

class IFortuneWheelMechanic {
public:
    virtual ~IFortuneWheelMechanic() = default;
    virtual void SetSlotsConfig(std::shared_ptr<ISlotsConfig> config) = 0;
    // One slot per spin, in draw order; nothing without a config.
    virtual std::optional<SlotList> SelectSlots(int trysCount) = 0;
    // The slot with that id (the tutorial's spin); nothing without a config.
    virtual std::optional<SlotList> GetSlot(int id) = 0;
    // Grants the slots chosen last, once.
    virtual void CollectSlots() = 0;
};

class FortuneWheelMechanic final : public IFortuneWheelMechanic {
public:
    FortuneWheelMechanic(std::unique_ptr<ISlotSelector> selector, std::unique_ptr<ISlotCollector> collector)
        : m_SlotSelector(std::move(selector)), m_SlotCollector(std::move(collector)) {}

    void SetSlotsConfig(std::shared_ptr<ISlotsConfig> config) override;
    std::optional<SlotList> SelectSlots(int trysCount) override;
    std::optional<SlotList> GetSlot(int id) override;
    void CollectSlots() override;

private:
    std::unique_ptr<ISlotSelector> m_SlotSelector;
    std::unique_ptr<ISlotCollector> m_SlotCollector;
    std::shared_ptr<ISlotsConfig> m_Config;
    std::optional<SlotList> m_SelectedSlots;
};

}  // namespace MetaGame::FortuneWheel::Mechanic
