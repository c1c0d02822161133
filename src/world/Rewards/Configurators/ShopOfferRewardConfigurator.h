#pragma once
// "shop": the contents of the pack in the sub-type, by number or by name. An unknown pack is
// refused rather than taken as another one: packs are paid products.
#include "core/Hollin/ClassInfo.h"
#include "world/Rewards/ShopOfferReward.h"
#include "world/Rewards/RewardConfigurator.h"
#include "world/Rewards/RewardsConstants.h"
#include "core/NumberParser.h"

class ShopOfferRewardConfigurator final : public RewardConfigurator<ShopOfferReward> {
public:
    std::string GetRewardType() const override { return RewardsConstants::ShopRewardType; }

protected:
    std::shared_ptr<ShopOfferReward> Build(const RewardConfig& config, const RewardConfigReader& read) override {
        const std::string& text = config.RewardSubType();
        NumberText number;
        std::optional<::ShopPackType> type;
        if (NumberParser::Read(text, NumberParser::Integer, number)) {
            int value = 0;
            if (NumberParser::ToInt32(number, value)) type = ShopPackTypeFromValue(value);
        } else {
            type = ParseShopPackType(text);
        }
        if (!type) {
            read.Refuse("shop pack \"" + text + "\" is unknown");
            return nullptr;
        }
        return std::make_shared<ShopOfferReward>(*type);
    }
};

HOLLIN_CLASS(ShopOfferRewardConfigurator, .Controller().Implements<IRewardConfigurator>());
