/*
 * Builds the view of a fragment reward with the same picture and localized text for each super
 * manager, so only the count and the id differ between views.
 */
#pragma once
// Fragment rewards show the fragment picture, the count and "fragment_supermanager".
#include "core/Hollin/ClassInfo.h"
#include "data/Localization/Localization.h"
#include "platform/engine/Component.h"
#include "world/Rewards/RewardsConstants.h"
#include "world/Rewards/SuperManagerFragmentReward.h"
#include "world/Rewards/Views/RewardViewConfigurator.h"

class SuperManagerFragmentRewardViewConfigurator final : public engine::Component, public RewardViewConfigurator<SuperManagerFragmentReward> {
public:
    static constexpr const char* m_FragmentSprite = "sm_fragment";

protected:
    RewardView View(const SuperManagerFragmentReward& reward) override {
        // The id goes in as text in the last argument, 16 as "16"; it does not affect the picture
        // or the description.
        return RewardView(m_FragmentSprite, reward.Count(), Utility::Localization::Localize("fragment_supermanager"), RewardsConstants::SuperManagerFragment,
                          std::to_string(reward.Id()));
    }
};

HOLLIN_CLASS(SuperManagerFragmentRewardViewConfigurator, .MonoController().Implements<IRewardViewConfigurator>());
