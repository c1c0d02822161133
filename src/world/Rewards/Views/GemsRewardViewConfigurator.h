/*
 * Builds the view of a gem reward from its numeric type, taking the icon from the injected gem
 * controller and the text from localization.
 */
#pragma once
// Gem rewards show the gem type's icon and the "mainland/gems_<type + 1>" text.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "data/Localization/Localization.h"
#include "platform/engine/Component.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Rewards/GemsReward.h"
#include "world/Rewards/RewardsConstants.h"
#include "world/Rewards/Views/RewardViewConfigurator.h"

class GemsRewardViewConfigurator final : public engine::Component, public RewardViewConfigurator<GemsReward>, public Hollin::Injectable {
protected:
    RewardView View(const GemsReward& reward) override {
        auto* gems = m_Gems.Get();
        // Without the controller only the icon is lost; amount and text are still shown.
        std::string icon = gems ? gems->GetIcon(static_cast<ContinentCurrencyType>(reward.Type())) : std::string();
        // Text keys count from 1 but types from 0: type 0 reads "mainland/gems_1", while the
        // view's sub type stays "0".
        return RewardView(icon, reward.Value(), Utility::Localization::Localize("mainland/gems_" + std::to_string(reward.Type() + 1)),
                          RewardsConstants::GemsCurrency, std::to_string(reward.Type()));
    }

private:
    Hollin::Inject<ContinentCurrencyController> m_Gems{this};
};

HOLLIN_CLASS(GemsRewardViewConfigurator, .MonoController().Implements<IRewardViewConfigurator>());
