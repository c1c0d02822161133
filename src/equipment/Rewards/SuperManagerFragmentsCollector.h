/*
 * Checks a fragment reward and hands it to the injected fragment store. It calls the overload that
 * takes id, count and source, which also reports the grant to analytics; the store's overload for
 * a single reward object would leave that report out.
 */
#pragma once
// Grants fragment rewards into the fragment store.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "equipment/SuperManagerFragmentController.h"
#include "platform/engine/Component.h"
#include "world/Rewards/Collectors/RewardCollector.h"
#include "world/Rewards/SuperManagerFragmentReward.h"

class SuperManagerFragmentsCollector final : public engine::Component, public Hollin::Injectable, public RewardCollector<SuperManagerFragmentReward> {
protected:
    bool Collect(const SuperManagerFragmentReward& reward) override {
        auto* store = m_Store.Get();
        if (!store) {
            Refuse(reward, "SuperManagerFragmentsCollector", "no fragment store in the scene");
            return false;
        }
        // A count of 0 is accepted, and the store then still raises its event and sends its
        // report.
        if (reward.Count() < 0) {
            Refuse(reward, "SuperManagerFragmentsCollector", "a negative count " + std::to_string(reward.Count()));
            return false;
        }
        store->IncreaseFragments(reward.Id(), reward.Count(), reward.Source());
        return true;
    }

private:
    Hollin::Inject<SuperManagerFragmentController> m_Store{this};
};

HOLLIN_CLASS(SuperManagerFragmentsCollector, .MonoController().Implements<IRewardCollector>());
