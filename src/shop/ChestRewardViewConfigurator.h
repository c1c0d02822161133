/*
 * Builds the view of a chest reward from its id, looking the chest up in the shop at the time of
 * the call, so the name is localized anew each time.
 */
#pragma once
// Chest rewards show the shop's picture and name of their chest.
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/TextLocalizer.h"
#include "platform/engine/Component.h"
#include "shop/ShopController.h"
#include "world/Rewards/ChestReward.h"
#include "world/Rewards/RewardsConstants.h"
#include "world/Rewards/Views/RewardViewConfigurator.h"

class ChestRewardViewConfigurator final : public engine::Component, public RewardViewConfigurator<ChestReward> {
protected:
    RewardView View(const ChestReward& reward) override {
        const ShopController* shop = ShopController::Instance();
        const CheastConfig* config = shop ? shop->FindCheast(reward.ID()) : nullptr;
        // A missing shop and an unknown id both end here. The view then has no picture or name,
        // but keeps the amount, type and id, so the caller still gets a usable object.
        if (!config) {
            engine::Debug::LogError("Rewards >> no chest with id " + std::to_string(reward.ID()) + " in the shop");
            return RewardView("", reward.Amount(), "", RewardsConstants::ChestRewardType, std::to_string(reward.ID()));
        }
        return RewardView(config->Icon(), reward.Amount(), TextLocalizer::Localize(config->cheastNameLocalization), RewardsConstants::ChestRewardType,
                          std::to_string(reward.ID()));
    }
};

HOLLIN_CLASS(ChestRewardViewConfigurator, .MonoController().Implements<IRewardViewConfigurator>());
