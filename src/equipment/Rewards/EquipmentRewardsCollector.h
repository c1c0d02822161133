#pragma once
// Grants item rewards through the equipment controller.
#include "core/Hollin/Beans.h"
#include "core/Hollin/ClassInfo.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "platform/engine/Component.h"
#include "world/Rewards/Collectors/RewardCollector.h"
#include "world/Rewards/EquipmentReward.h"

class EquipmentRewardsCollector final : public engine::Component, public RewardCollector<EquipmentReward> {
protected:
    bool Collect(const EquipmentReward& reward) override {
        auto* equipment = Hollin::Beans::Find<EquipmentSuperManagersController>();
        if (!equipment || !equipment->IsReady()) {
            Refuse(reward, "EquipmentRewardsCollector", "equipment has not started");
            return false;
        }
        if (!equipment->AddEquipment(reward.Name(), reward.Rarity())) {
            Refuse(reward, "EquipmentRewardsCollector", "no item " + reward.Name() + " of rarity " + reward.Rarity());
            return false;
        }
        return true;
    }
};

HOLLIN_CLASS(EquipmentRewardsCollector, .MonoController().Implements<IRewardCollector>());
