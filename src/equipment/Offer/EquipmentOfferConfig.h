#pragma once
// The equipment offers: timed store offers of reagents and items, each known by a text index.
// "EquipmentOfferConfig" gives their contents and timing, "EquipmentOfferViewConfig" the look
// of their shop card and overview window.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/RangeValue.h"
#include "data/Common/ConfigsProviding/IConfig.h"
#include "platform/engine/Math.h"
#include "world/Rewards/IAppType.h"
#include "world/Rewards/IReward.h"
#include "world/Rewards/RewardConfig.h"

struct EquipmentRewardCollection {
    std::shared_ptr<IReward> Reward;
    RewardConfig Config;
    // The logo object of the reward in the overview window (a template of "equipment/window").
    std::string Prefab;
};

struct OfferConfigCollection {
    std::vector<EquipmentRewardCollection> EquipmentRewardCollections;
    IAppType TypeOffer = IAppType::None;
    int CountCompletedMineContinent = 0;
    // Seconds: the shown part of each period, the period, and an offset kept as read.
    float TimeShowOffer = 0;
    float TimeRestartOffer = 0;
    float TimeOffsetOffer = 0;
};

class EquipmentOfferConfigs final : public Common::ConfigsProviding::IConfig {
public:
    // In the order the offers first appear in the table.
    std::vector<std::pair<std::string, OfferConfigCollection>> MapConfigs;

    const OfferConfigCollection* Find(const std::string& indexOffer) const {
        for (const auto& [index, offer] : MapConfigs)
            if (index == indexOffer) return &offer;
        return nullptr;
    }
    OfferConfigCollection* Find(const std::string& indexOffer) {
        return const_cast<OfferConfigCollection*>(static_cast<const EquipmentOfferConfigs*>(this)->Find(indexOffer));
    }
};

using EquipmentColorRange = Utility::Datas::RangeValue<engine::Color>;

struct EquipmentOfferViewConfig {
    std::string TitleText;
    std::string BottomDescription;
    std::string OfferCraftsmanBuy;
    engine::Color CloseButtonColor{1, 1, 1, 1};
    engine::Color TitleRibbonColor{1, 1, 1, 1};
    engine::Color OutlineTitleTextColor{1, 1, 1, 1};
    engine::Color BottomPanelColor{1, 1, 1, 1};
    engine::Color MainDescriptionFonColor{1, 1, 1, 1};
    engine::Color MainDescriptionOutlineColor{1, 1, 1, 1};
    EquipmentColorRange GradientColor;
    EquipmentColorRange BackColor;
    std::string MainIcon;
    std::string BackPattern;
    std::string MainDescriptionLogoPrefab;
    // The card template of the offer in the shop.
    std::string EquipmentOffer;
};

class EquipmentOfferViewConfigs final : public Common::ConfigsProviding::IConfig {
public:
    std::map<std::string, EquipmentOfferViewConfig> MapConfigs;

    const EquipmentOfferViewConfig* Find(const std::string& indexOffer) const {
        auto it = MapConfigs.find(indexOffer);
        return it == MapConfigs.end() ? nullptr : &it->second;
    }
};
