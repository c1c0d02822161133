#pragma once
// One research of the lab: its saved progress paired with its design entry, and the effect
// kinds production reads. The board's nodes hold a copy taken when the board is refreshed.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "production/Effects/ProductionEffect.h"
#include "production/LocationKeys.h"
#include "production/TypeBoostInteract.h"

// What a research's percentage acts on.
enum class ResearchType : std::int32_t {
    FirstMineIncomeIncrease = 0,
    AdBoostTimeIncrease = 1,
    NewManagerShaftCostDecrease = 2,
    SecondMineIncomeIncrease = 3,
    RockBarrierCostDecrease = 4,
    NewManagerElevatorCostDecrease = 5,
    ThirdMineIncomeIncrease = 6,
    AdBoostIncomeIncrease = 7,
    NewManagerWarehouseCostDecrease = 8,
    AllMinesIncomeIncrease = 9,
    FourthMineIncomeIncrease = 10,
    FifthMineIncomeIncrease = 11,
    RockBarrierTimeDecrease = 12,
    GetPrestigueCostDecrease = 13,
    PassiveIncomeIncrease = 14,
    MaxTimeAdBoost = 15,
    None = 16,
};

struct SingleResearchData {
    std::int32_t id = 0;
    // The level reached, from 0; only an opened research has one.
    std::int32_t level = 0;
    bool opened = false;
};

struct ResearchIslandConfig {
    // The island whose points pay for it and whose tree shows it.
    Island continent = Island::Island1;
    // Unique over every island: a purchase finds the research by id alone.
    std::int32_t id = 0;
    ResearchType type = ResearchType::None;
    // Kept for the designers' tables; the direction of each type is fixed by the getter reading it.
    EffectLogic logic = EffectLogic::Increase;
    // Islands a location-income or prestige research acts on; a repeated island counts again.
    std::vector<Island> islandImproved;
    std::string icon;
    // The marker's sprites: can be improved, locked, unlockable.
    std::string arrow, locker, openLock;
    std::string iconPrice;
    // Localization keys of formats whose {0} is a percentage.
    std::string desc_text, bonus_text;
    // Points per step: prices[0] opens it, prices[k] raises level k-1 to k.
    std::vector<int> prices;
    // The percentage while at level k.
    std::vector<float> values;
    engine::Color badColor{0.35f, 0.35f, 0.4f, 1}, goodColor{0.25f, 0.6f, 0.95f, 1};
    engine::Color lineGoodColor{0.3f, 0.85f, 0.35f, 1}, lineBadColor{0.4f, 0.4f, 0.4f, 1};
    // The production groups a per-group effect applies to.
    std::vector<ProductionGroup> m_WorkerTypes;
    TypeBoostInteract m_TypesBoostInteract = TypeBoostInteract::None;
};

struct ResearchDescription {
    SingleResearchData Data;
    ResearchIslandConfig Config;

    bool Open() const { return Data.opened; }
    // No price for a further level; a research with a single step is maxed before it opens.
    bool Maxed() const { return Data.level + 1 >= static_cast<int>(Config.prices.size()); }
    float Value() const { return Data.opened ? ValueAt(Data.level) : 0.0f; }
    float NextValue() const { return ValueAt(Data.opened ? Data.level + 1 : 0); }
    // Points of the next step; 0 when there is none.
    int UpgradePrice() const { return PriceAt(Data.opened ? Data.level + 1 : 0); }

private:
    float ValueAt(int level) const {
        return level >= 0 && level < static_cast<int>(Config.values.size()) ? Config.values[static_cast<std::size_t>(level)] : 0.0f;
    }
    int PriceAt(int level) const {
        return level >= 0 && level < static_cast<int>(Config.prices.size()) ? Config.prices[static_cast<std::size_t>(level)] : 0;
    }
};
