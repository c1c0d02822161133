/*
 * Checks a token reward and passes it to the FragmentsBriefcaseController instance. Both checks
 * come before the store is touched, so false means that nothing was handed over and that Refuse
 * was told why.
 */
#pragma once
// Grants briefcase token rewards into the token store.
#include "core/Hollin/ClassInfo.h"
#include "equipment/FragmentsBriefcaseController.h"
#include "platform/engine/Component.h"
#include "world/Rewards/Collectors/RewardCollector.h"
#include "world/Rewards/FragmentsBriefcaseReward.h"

class BriefcaseFragmentsCollector final : public engine::Component, public RewardCollector<FragmentsBriefcaseReward> {
protected:
    bool Collect(const FragmentsBriefcaseReward& reward) override {
        auto* store = FragmentsBriefcaseController::Instance();
        if (!store) {
            Refuse(reward, "BriefcaseFragmentsCollector", "no token store in the scene");
            return false;
        }
        // Zero is let through and reaches the store as an increase of 0; only counts below it stop
        // here.
        if (reward.Count() < 0) {
            Refuse(reward, "BriefcaseFragmentsCollector", "a negative count " + std::to_string(reward.Count()));
            return false;
        }
        store->IncreaseFragments(reward.Id(), reward.Count(), reward.Source());
        return true;
    }
};

HOLLIN_CLASS(BriefcaseFragmentsCollector, .MonoController().Implements<IRewardCollector>());
