#pragma once
// The "ShaftHardPriceConfig" document: how the hard-currency price of the next shaft is made.
//   {"constantCoefficient": 100, "minOneCostShaft": 10, "isOneMinShaftCost": false,
//    "shaftsInfo": [{"minCost": 10, "maxCost": 50}, ...]}   (one entry per shaft, from shaft 0)
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/Common/ConfigsProviding/IConfig.h"
#include "production/ShaftHardPrice/ShaftHardPriceInfo.h"

namespace CoreGameplay::ShaftHardPrice {

class ShaftHardPriceConfig final : public Common::ConfigsProviding::IConfig {
public:
    static constexpr std::size_t m_MaxShafts = 1000;

    std::int32_t ConstantCoefficient() const { return m_ConstantCoefficient; }
    std::int32_t MinOneCostShaft() const { return m_MinOneCostShaft; }
    bool IsOneMinShaftCost() const { return m_IsOneMinShaftCost; }
    const std::vector<ShaftHardPriceInfo>& ShaftsInfo() const { return m_ShaftsInfo; }

    // Null with `error` set for a text that is not such a document, has no shafts, or holds
    // negative prices or a minimum above its maximum.
    static std::shared_ptr<ShaftHardPriceConfig> FromJsonText(std::string_view text, std::string* error);

    std::int32_t m_ConstantCoefficient = 0;
    std::int32_t m_MinOneCostShaft = 0;
    bool m_IsOneMinShaftCost = false;
    std::vector<ShaftHardPriceInfo> m_ShaftsInfo;
};

}  // namespace CoreGameplay::ShaftHardPrice
