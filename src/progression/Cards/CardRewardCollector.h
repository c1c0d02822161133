/*
 * Binds the reward collector interface for card rewards to an injected cards controller, so that
 * the scene can create this component and reach it as an IRewardCollector.
 */
#pragma once
// Grants card rewards to the cards controller.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Component.h"
#include "progression/Cards/CardsController.h"
#include "world/Rewards/CardReward.h"
#include "world/Rewards/Collectors/RewardCollector.h"

class CardRewardCollector final : public engine::Component, public RewardCollector<CardReward>, public Hollin::Injectable {
protected:
    bool Collect(const CardReward& reward) override;
private:
    // Collect tests the injected pointer on each call, since it may be null.
    Hollin::Inject<CardsController> m_CardsController{this};
};

HOLLIN_CLASS(CardRewardCollector, .MonoController().Implements<IRewardCollector>());
