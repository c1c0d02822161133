/*
 * Checks a reagent reward against the equipment controller's resource table and then adds it
 * there. The order matters: readiness is tested before the table is read, and the name before the
 * count, so an unknown reagent with a negative count is refused for its name.
 */
#pragma once
// Grants reagent rewards through the equipment controller.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "platform/engine/Component.h"
#include "world/Rewards/Collectors/RewardCollector.h"
#include "world/Rewards/ReagentsReward.h"

class ReagentsRewardsCollector final : public engine::Component, public Hollin::Injectable, public RewardCollector<ReagentsReward> {
protected:
    bool Collect(const ReagentsReward& reward) override {
        auto* equipment = m_Equipment.Get();
        if (!equipment || !equipment->IsReady()) {
            Refuse(reward, "ReagentsRewardsCollector", "equipment has not started");
            return false;
        }
        const auto* resources = &equipment->GetParametersEquipment()->MapConfigResources;
        if (!resources->contains(reward.Name())) {
            Refuse(reward, "ReagentsRewardsCollector", "no reagent " + reward.Name());
            return false;
        }
        // A count of 0 passes and is still handed to AddResource.
        if (reward.Count() < 0) {
            Refuse(reward, "ReagentsRewardsCollector", "a negative count " + std::to_string(reward.Count()));
            return false;
        }
        // Only the type "shop" is kept as the source; whatever else the reward carries, an empty
        // type included, is given as "reward".
        equipment->AddResource(reward.Type() == "shop" ? "shop" : "reward", reward.Name(), reward.Count());
        return true;
    }

private:
    Hollin::Inject<EquipmentSuperManagersController> m_Equipment{this};
};

HOLLIN_CLASS(ReagentsRewardsCollector, .MonoController().Implements<IRewardCollector>());
