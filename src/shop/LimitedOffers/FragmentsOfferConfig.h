#pragma once
// "FragmentsOfferConfig" (JSON, bundle "common/balance"): what the dragon offer, the three
// elemental packs and the daily small and big fragment packs give.
//   {"DragonOfferInfo": {"key": "DragonOffer", "rewards": [{"reward_type": ..., ...}]},
//    "ElementalsOfferInfo": [<OfferInfo>, ...], "SmallFragmentsOffer": [...], "BigFragmentsOffer": [...]}
#include <memory>
#include <string>
#include <vector>

#include "data/Common/ConfigsProviding/IConfig.h"
#include "world/Rewards/IAppType.h"
#include "world/Rewards/RewardConfig.h"

struct OfferInfo {
    IAppType m_AppType = IAppType::None;
    std::vector<RewardConfig> m_Reward;
};

class FragmentsOfferConfig final : public Common::ConfigsProviding::IConfig {
public:
    OfferInfo m_DragonOfferInfo;
    // One reward list per elemental panel, in panel order.
    std::vector<OfferInfo> m_ElementalsOfferInfo;
    // Entry i is the pack of rotation index i.
    std::vector<OfferInfo> m_SmallFragmentsOffer;
    std::vector<OfferInfo> m_BigFragmentsOffer;

    // Null, with the reason in `error`, for a text that is not such a document.
    static std::shared_ptr<FragmentsOfferConfig> FromJsonText(const std::string& text, std::string* error);
};

// Declared beside it for the same document's older shape; nothing reads it.
class ElementalsOfferConfig {
public:
    std::vector<OfferInfo> m_DragonOfferInfo;
};
