/*
 * Turns a reagent or item reward into a RewardView by looking it up in a config table fetched
 * through Table. Both configurators begin with an empty icon and the raw name and replace them
 * only when the whole lookup succeeds, so a missing table, entry or definition still gives a view.
 * Reagents are found by name alone, items by name and then rarity.
 */
#pragma once
// Reagent and item rewards (the equipment offers sell them) show their picture, count and
// localized name from the equipment tables; a name the tables lack shows its raw name.
#include <string>

#include "core/Hollin/Beans.h"
#include "core/Hollin/ClassInfo.h"
#include "data/Common/ConfigsProviding/ConfigOf.h"
#include "equipment/Items/EquipmentDefinitions.h"
#include "platform/engine/Component.h"
#include "world/Rewards/EquipmentReward.h"
#include "world/Rewards/ReagentsReward.h"
#include "world/Rewards/RewardsConstants.h"
#include "world/Rewards/Views/RewardViewConfigurator.h"

namespace equipment_reward_views {
template <typename T>
std::shared_ptr<T> Table() {
    // The provider is looked up at each call and nothing is kept here; callers must test the
    // result for null.
    return Common::ConfigsProviding::ConfigOf<T>(Hollin::Beans::Find<Common::ConfigsProviding::IConfigsProvider>());
}
}  // namespace equipment_reward_views

class ReagentsRewardViewConfigurator final : public engine::Component, public RewardViewConfigurator<ReagentsReward> {
protected:
    RewardView View(const ReagentsReward& reward) override {
        std::string icon, name = reward.Name();
        if (auto table = equipment_reward_views::Table<ResourceSuperManagersConfig>())
            if (auto it = table->MapConfigs.find(reward.Name()); it != table->MapConfigs.end() && it->second) {
                // IconName is used only when Icon is empty.
                icon = it->second->Icon.empty() ? it->second->IconName : it->second->Icon;
                // From here the name is a localization key, not finished text; no translation
                // happens in this method.
                name = it->second->NameLocalizeKey;
            }
        return RewardView(icon, reward.Count(), name, RewardsConstants::Reagent, reward.Name());
    }
};

class EquipmentRewardViewConfigurator final : public engine::Component, public RewardViewConfigurator<EquipmentReward> {
protected:
    RewardView View(const EquipmentReward& reward) override {
        std::string icon, name = reward.Name();
        if (auto table = equipment_reward_views::Table<EquipmentSuperManagersConfig>())
            if (auto item = table->MapConfigs.find(reward.Name()); item != table->MapConfigs.end())
                if (auto rarity = item->second.find(reward.Rarity()); rarity != item->second.end() && rarity->second) {
                    icon = rarity->second->Icon.empty() ? rarity->second->IconName : rarity->second->Icon;
                    name = rarity->second->NameLocalizeKey;
                }
        // An item reward is shown with a fixed count of 1. The last argument stays the raw name
        // even when the shown name was replaced.
        return RewardView(icon, 1, name, RewardsConstants::Equipment, reward.Name());
    }
};

HOLLIN_CLASS(ReagentsRewardViewConfigurator, .MonoController().Implements<IRewardViewConfigurator>());
HOLLIN_CLASS(EquipmentRewardViewConfigurator, .MonoController().Implements<IRewardViewConfigurator>());
