#pragma once
// The hard-currency price bounds of one shaft.
#include <cstdint>

namespace CoreGameplay::ShaftHardPrice {

struct ShaftHardPriceInfo {
    std::int32_t m_MinCost = 0;
    std::int32_t m_MaxCost = 0;
    std::int32_t MinCost() const { return m_MinCost; }
    std::int32_t MaxCost() const { return m_MaxCost; }
};

}  // namespace CoreGameplay::ShaftHardPrice
