/*
 * Passes the name and rarity of an item reward to the injected equipment controller and reports
 * success only when the item was accepted. Every failure goes through Refuse before false is
 * returned.
 */
#pragma once
// Grants item rewards through the equipment controller.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "platform/engine/Component.h"
#include "world/Rewards/Collectors/RewardCollector.h"
#include "world/Rewards/EquipmentReward.h"

class EquipmentRewardsCollector final : public engine::Component, public Hollin::Injectable, public RewardCollector<EquipmentReward> {
protected:
    bool Collect(const EquipmentReward& reward) override {
        auto* equipment = m_Equipment.Get();
        // Having the controller is not enough, it must also be ready; a reward that comes earlier
        // is refused and not queued here.
        if (!equipment || !equipment->IsReady()) {
            Refuse(reward, "EquipmentRewardsCollector", "equipment has not started");
            return false;
        }
        // This call both tests and grants, so its result is the only check of the name and rarity.
        if (!equipment->AddEquipment(reward.Name(), reward.Rarity())) {
            Refuse(reward, "EquipmentRewardsCollector", "no item " + reward.Name() + " of rarity " + reward.Rarity());
            return false;
        }
        return true;
    }

private:
    Hollin::Inject<EquipmentSuperManagersController> m_Equipment{this};
};

HOLLIN_CLASS(EquipmentRewardsCollector, .MonoController().Implements<IRewardCollector>());
