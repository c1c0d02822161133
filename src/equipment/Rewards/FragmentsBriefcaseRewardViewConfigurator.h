/*
 * Builds the view of a token reward from its key and count, without reading a config table. The
 * key selects the picture by its name and the text through a fixed list, so a new key needs a line
 * in DescriptionKey.
 */
#pragma once
// Token rewards show the token of their key, the count and the key's description.
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "data/Localization/Localization.h"
#include "platform/engine/Component.h"
#include "world/Rewards/FragmentsBriefcaseReward.h"
#include "world/Rewards/RewardsConstants.h"
#include "world/Rewards/Views/RewardViewConfigurator.h"

class FragmentsBriefcaseRewardViewConfigurator final : public engine::Component, public RewardViewConfigurator<FragmentsBriefcaseReward> {
public:
    // The match is exact and case-sensitive, "Rary" included. An unlisted key gives "KEYNOTFOUND",
    // which View still passes to Localize, while Icon builds a picture name from it unchecked.
    static std::string DescriptionKey(const std::string& key) {
        if (key == "Common") return "token_common";
        if (key == "Rary") return "token_rare";
        if (key == "Zedo") return "token_zedo";
        return "KEYNOTFOUND";
    }
    // The token picture of a key.
    static std::string Icon(const std::string& key) { return "briefcase_token_" + key; }

protected:
    RewardView View(const FragmentsBriefcaseReward& reward) override {
        return RewardView(Icon(reward.Id()), reward.Count(), Utility::Localization::Localize(DescriptionKey(reward.Id())), RewardsConstants::FragmentsBriefcase,
                          reward.Id());
    }
};

HOLLIN_CLASS(FragmentsBriefcaseRewardViewConfigurator, .MonoController().Implements<IRewardViewConfigurator>());
