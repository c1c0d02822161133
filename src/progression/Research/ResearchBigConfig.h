#pragma once
// The research lab's content, a data asset "Data/Research/ResearchBigConfig.json":
//   {"prices": {"prices": [100, 150], "hard_price": 2}, "reset_price": 50, "reset_priceAll": 200,
//    "m_IconNotification": "research_notify",
//    "researchConfigIsland": [{"Island": "Island1", "research_icon": "research_point",
//       "configs": [{"id": 101, "type": "FirstMineIncomeIncrease", "islandImproved": ["Island1"],
//                    "icon": "...", "desc_text": "key", "bonus_text": "key",
//                    "prices": [1, 2, 3], "values": [5, 10, 15],
//                    "m_WorkerTypes": ["Mine"], "m_TypesBoostInteract": "WorkSpeed"}]}]}
// A tree's "configs" are in the order of its nodes on the board.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/BigIntegerWrapper.h"
#include "production/Research/ResearchDescription.h"

using ResearchConfigPtr = std::shared_ptr<const ResearchIslandConfig>;

std::optional<ResearchType> ParseResearchType(std::string_view name);
std::optional<TypeBoostInteract> ParseTypeBoostInteract(std::string_view name);

class ResearchPriceConfig {
public:
    // Soft currency of one point, by the number of points the island has obtained so far;
    // the last entry holds for every later point.
    std::vector<double> prices;
    // Hard currency per point.
    float hard_price = 0;

    float HardPrice() const { return hard_price; }
    // The soft price of `count` more points: each entry truncated before it is added.
    Utility::Datas::BigIntegerWrapper GetPrice(int obtained, int count) const;
};

struct ResearchConfigIsland {
    Island island = Island::Island1;
    // The research-point icon of that island.
    std::string research_icon;
    std::vector<ResearchConfigPtr> configs;
};

class ResearchBigConfig {
public:
    static constexpr const char* AssetKind = "research config";
    static constexpr const char* DefaultPath = "Research/ResearchBigConfig";

    ResearchPriceConfig prices;
    double reset_price = 0;
    double reset_priceAll = 0;
    std::string m_IconNotification;
    std::vector<ResearchConfigIsland> researchConfigIsland;

    double ResetPrice() const { return reset_price; }
    Utility::Datas::BigIntegerWrapper Reset_priceAll() const;
    const ResearchPriceConfig& PricesConfig() const { return prices; }
    // The first tree of that island; null when there is none.
    const ResearchConfigIsland* GetIsland(Island island) const;
    // The research of that id in the island's tree; null (logged when the island has no tree).
    ResearchConfigPtr CurrentGetConfig(int id, Island island) const;

    // Checks what the lab relies on: ids unique over every island, as many values as prices,
    // prices that are not negative, one tree per island.
    static std::shared_ptr<ResearchBigConfig> FromJson(const nlohmann::json& json, const std::string& where);
};
