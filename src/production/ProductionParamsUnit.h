#pragma once
// Each line's calculator of the values its workers use: the level table's value with every
// bonus of the game applied in one fixed order, plus the temporary effects a placed manager
// puts on the line. Main thread only.
#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "production/BalanceSettings/ILocationsBalanceHolder.h"
#include "production/Effects/EffectsGroup.h"
#include "production/IWorkerDataCalculator.h"
#include "production/ProductionLineConfig.h"
#include "production/Interfaces/IAchievementController.h"
#include "production/Interfaces/IEffectSuperManagersController.h"
#include "production/Interfaces/IEquipmentEffectController.h"

class ICardsController;
class IEffectHandlersCollector;
class IPassiveBoostController;
class IPrestigeController;

class ProductionParamsUnit {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

    // The game's controllers whose bonuses every line's values take, and the handlers told of
    // a placed manager's effects: handed over by whoever builds the unit (a line, the shafts'
    // controller), each null where the scene holds none.
    struct Neighbours {
        const IPassiveBoostController* passiveBoosts = nullptr;
        const ICardsController* cards = nullptr;
        const IPrestigeController* prestige = nullptr;
        IEffectHandlersCollector* effectHandlers = nullptr;
    };

    // A missing source counts as neutral (no boost); the config must not be null.
    ProductionParamsUnit(std::shared_ptr<const ProductionLineConfig> config, const IWorkerDataCalculator* workerDataCalculator,
                         ProductionGroup group, const CoreGameplay::BalanceSettings::ILocationsBalanceHolder* balanceHolder,
                         const IEquipmentEffectController* equipmentEffectController,
                         const IEffectSuperManagersController* effectSuperManagersController,
                         const IAchievementController* achievementController, Neighbours neighbours);

    const std::shared_ptr<const ProductionLineConfig>& Config() const { return m_Config; }
    ProductionGroup Group() const { return m_Group; }

    double GetParamBaseValue(ProdParamType type, int level) const { return m_Config->GetParamValueAtLevel(type, level); }
    double GetParamMaxValue(ProdParamType type) const { return m_Config->GetParamMaxValue(type); }
    // The effects multiplier of the type's group.
    double GetParamMul(ProdParamType type) const;
    // The product of the multipliers of the parameters that also scale `type`.
    double GetSupportMultiplies(ProdParamType type) const;

    // The final value at `level` for a line of `location`.
    double GetParamValue(ProdParamType type, int level, const LineKey& line, const LocationKey& location) const;
    // The same at the current location.
    double GetParamValue(ProdParamType type, int level, const LineKey& line) const;

    // Resources per second of the whole line: workers x C / (C / r x countWorks + d / v x countMoves).
    BigIntegerWrapper GetTotalProductivity(int level, double distance, const LineKey& line, double countWorks,
                                           double countMoves) const;
    BigIntegerWrapper GetTotalProductivity(int level, double distance, const LineKey& line, double countWorks,
                                           double countMoves, const LocationKey& location) const;
    // The same in `scale`ths of a resource (10: tenths), the rate's fraction kept to that step.
    BigIntegerWrapper GetTotalProductivity(int level, double distance, const LineKey& line, double countWorks,
                                           double countMoves, const LocationKey& location, double scale) const;
    // What a computation reads from the sources besides the line's own table: the card of the
    // line's group, the prestige of the location, the achievements, each asked once, and only
    // when a parameter first needs it. Lines of one group at one location read the same values,
    // so a count over several of them may hand each the reading of the first.
    struct Reading {
        bool lineBonusesRead = false;
        double card = 1.0;
        double prestige = 1.0;
        bool achievementsRead = false;
        double achievements = 0.0;
    };
    // The same, with `reading` kept from an earlier line of the same group and location (or fresh).
    BigIntegerWrapper GetTotalProductivity(int level, double distance, const LineKey& line, double countWorks,
                                           double countMoves, const LocationKey& location, double scale,
                                           Reading& reading) const;

    double GetWorkTime(int level, const LineKey& line) const;
    float GetWalkTime(int level, float distance, const LineKey& line) const;

    // Puts the effect on its group and tells the effect handlers.
    void AddEffect(const ProductionEffect& effect, const LineKey& line);
    // Takes every effect of the effect's source off its group and tells the effect handlers.
    void RemoveEffect(const ProductionEffect& effect, const LineKey& line);
    // Every parameter with its group of effects.
    std::vector<std::pair<ProdParamType, EffectsGroup>> Effects() const;
    const EffectsGroup& GetEffectsGroup(ProdParamType type) const;

private:
    double ComputeParamValue(ProdParamType type, int level, const LineKey& line, const LocationKey& location,
                             bool currentLocation, Reading& reading) const;
    BigIntegerWrapper ComputeProductivity(int level, double distance, const LineKey& line, double countWorks,
                                          double countMoves, const LocationKey& location, bool currentLocation,
                                          double scale, Reading& reading) const;
    EffectsGroup& Group(ProdParamType type);

    std::array<EffectsGroup, kProdParamTypeCount> m_Effects;
    const IWorkerDataCalculator* m_WorkerDataCalculator;
    ProductionGroup m_Group;
    const CoreGameplay::BalanceSettings::ILocationsBalanceHolder* m_BalanceHolder;
    const IEquipmentEffectController* m_EquipmentEffectController;
    const IEffectSuperManagersController* m_EffectSuperManagersController;
    const IAchievementController* m_AchievementController;
    Neighbours m_Neighbours;
    std::shared_ptr<const ProductionLineConfig> m_Config;
};
