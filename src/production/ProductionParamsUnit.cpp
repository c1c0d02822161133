/*
 * Works out a line's effective parameters and, from them, its output per second. A value starts at
 * the config row, gains the passive increment and is then multiplied by the factors of the various
 * bonus sources, with the achievement percentage last. The public overloads differ in how they
 * name the location, in scale and in who supplies the Reading, but share the same two Compute
 * methods. A Reading remembers bonuses already fetched during one calculation, so it must not be
 * carried over to another line group or location.
 */
#include "production/ProductionParamsUnit.h"

#include <array>
#include <cmath>
#include <string>
#include <stdexcept>

#include "core/DebugExtension.h"
#include "production/Locations.h"
#include "production/Interfaces/ICardsController.h"
#include "production/Interfaces/IEffectHandlersCollector.h"
#include "production/Interfaces/IPassiveBoostController.h"
#include "production/Interfaces/IPrestigeController.h"

using Utility::Datas::BigIntegerWrapper;

ProductionParamsUnit::ProductionParamsUnit(std::shared_ptr<const ProductionLineConfig> config,
                                           const IWorkerDataCalculator* workerDataCalculator, ProductionGroup group,
                                           const CoreGameplay::BalanceSettings::ILocationsBalanceHolder* balanceHolder,
                                           const IEquipmentEffectController* equipmentEffectController,
                                           const IEffectSuperManagersController* effectSuperManagersController,
                                           const IAchievementController* achievementController, Neighbours neighbours)
    : m_WorkerDataCalculator(workerDataCalculator), m_Group(group), m_BalanceHolder(balanceHolder),
      m_EquipmentEffectController(equipmentEffectController), m_EffectSuperManagersController(effectSuperManagersController),
      m_AchievementController(achievementController), m_Neighbours(neighbours), m_Config(std::move(config)) {
    // The config is used later without a test, so null is refused here. The other sources may be
    // null and are tested where they are used; they are held as raw pointers and have to outlive
    // this unit.
    if (!m_Config) throw std::invalid_argument("ProductionParamsUnit >> config is null");
}

EffectsGroup& ProductionParamsUnit::Group(ProdParamType type) {
    auto index = static_cast<std::int32_t>(type);
    // The effects array is indexed by the enum's number, so a value cast from outside the range
    // must stop here and not reach past the array.
    if (index < 0 || index >= kProdParamTypeCount)
        throw std::out_of_range("ProductionParamsUnit >> unknown parameter " + std::to_string(index));
    return m_Effects[static_cast<std::size_t>(index)];
}

const EffectsGroup& ProductionParamsUnit::GetEffectsGroup(ProdParamType type) const {
    // Casting const away lets both accessors share one range check; Group only picks an element
    // and changes nothing itself.
    return const_cast<ProductionParamsUnit*>(this)->Group(type);
}

double ProductionParamsUnit::GetParamMul(ProdParamType type) const { return GetEffectsGroup(type).GetEffectsMul(); }

double ProductionParamsUnit::GetSupportMultiplies(ProdParamType type) const {
    // The parameters that also scale a walk and a dig, in the order they multiply.
    switch (type) {
        case ProdParamType::MoveTime: return GetParamMul(ProdParamType::SpeedWorkAndMove);
        case ProdParamType::RssPerSec:
            // With SpeedWorkAndMove at 1.5 and MaxWorkersAndSpeedWork at 2, digging gets a factor
            // of 3 while walking gets 1.5.
            return GetParamMul(ProdParamType::SpeedWorkAndMove) * GetParamMul(ProdParamType::MaxWorkersAndSpeedWork);
        default: return 1.0;
    }
}

namespace {
// The parameters' names as the equipment and the super managers key their bonuses, made once.
const std::string& NameOf(ProdParamType type) {
    static const std::array<std::string, kProdParamTypeCount> names = [] {
        std::array<std::string, kProdParamTypeCount> made;
        for (int i = 0; i < kProdParamTypeCount; ++i) made[static_cast<std::size_t>(i)] = ToString(static_cast<ProdParamType>(i));
        return made;
    }();
    // There is no range check here: ComputeParamValue has already passed the type through
    // GetParamMul, which throws for an unknown one. Keep that order.
    return names[static_cast<std::size_t>(type)];
}
}  // namespace

double ProductionParamsUnit::ComputeParamValue(ProdParamType type, int level, const LineKey& line,
                                               const LocationKey& location, bool currentLocation, Reading& reading) const {
    const double base = m_Config->GetParamValueAtLevel(type, level);
    const IPassiveBoostController* passive = m_Neighbours.passiveBoosts;
    // Added to the base before any multiplication, so its neutral value is 0 where the factors
    // below use 1.
    const double increment = passive ? passive->GetBoostIncrement(type, line) : 0.0;
    const double effects = GetParamMul(type);
    const double research = m_WorkerDataCalculator ? m_WorkerDataCalculator->GetBoost(m_Group, type) : 1.0;
    const double support = GetSupportMultiplies(type);
    // The balance row of the location whose values are computed, so that the income of a
    // location other than the current one uses its own factors.
    double balance = 1.0;
    if (m_BalanceHolder)
        balance = currentLocation ? m_BalanceHolder->GetMultiplier(type, level, line)
                                  : m_BalanceHolder->GetMultiplier(type, level, line, location);
    double card = 1.0, prestige = 1.0;
    if (type == ProdParamType::RssPerSec || type == ProdParamType::CargoAmount) {
        // Cargo and speed share these two bonuses, and a productivity calculation needs both, so
        // the second request reuses the first one's answers. They depend on the line's group and
        // the location, which is what ties a Reading to that pair.
        if (!reading.lineBonusesRead) {
            if (const ICardsController* cards = m_Neighbours.cards) reading.card = cards->GetActiveCardLineBonus(line.group);
            if (const IPrestigeController* prestiges = m_Neighbours.prestige) reading.prestige = prestiges->GetPrestigeBonus(location);
            reading.lineBonusesRead = true;
        }
        card = reading.card;
        prestige = reading.prestige;
    }
    const std::string& name = NameOf(type);
    const double equipment = m_EquipmentEffectController ? m_EquipmentEffectController->GetBonus(name, line) : 1.0;
    const double superManager = m_EffectSuperManagersController ? m_EffectSuperManagersController->GetBonus(name, line) : 1.0;
    // The super manager counts by the part of its bonus above 1, so 3 gives a factor of 2. A bonus
    // of exactly 1 would give 0 and wipe out the value, hence the replacement by 1.
    const double superFactor = superManager - 1.0 == 0.0 ? 1.0 : superManager - 1.0;

    const double value = (base + increment) * effects * research * support * balance * card * prestige * equipment * superFactor;
    // Worker counts leave before the achievement percentage is applied; the other types go on to
    // it.
    if (type == ProdParamType::WorkersCount) return value;
    if (!reading.achievementsRead) {
        reading.achievements = m_AchievementController ? m_AchievementController->GetTotalBonus() : 0.0;
        reading.achievementsRead = true;
    }
    const double achievements = reading.achievements;
    // The total is a percentage: 25 turns 200 into 200 / 100 * 125 = 250. Zero or less leaves the
    // value as it is.
    return achievements > 0 ? value / 100.0 * (achievements + 100.0) : value;
}

double ProductionParamsUnit::GetParamValue(ProdParamType type, int level, const LineKey& line, const LocationKey& location) const {
    Reading reading;
    // Passing false makes the balance holder look up the given location explicitly, even if it
    // happens to be the current one.
    return ComputeParamValue(type, level, line, location, false, reading);
}

double ProductionParamsUnit::GetParamValue(ProdParamType type, int level, const LineKey& line) const {
    Reading reading;
    return ComputeParamValue(type, level, line, Locations::Current(), true, reading);
}

BigIntegerWrapper ProductionParamsUnit::ComputeProductivity(int level, double distance, const LineKey& line, double countWorks,
                                                            double countMoves, const LocationKey& location,
                                                            bool currentLocation, double scale, Reading& reading) const {
    // The count comes straight from the table as a big number, without the factors
    // ComputeParamValue would apply.
    const BigIntegerWrapper& workers = m_Config->GetWorkersCount(level);
    const double cargo = ComputeParamValue(ProdParamType::CargoAmount, level, line, location, currentLocation, reading);
    const double rss = ComputeParamValue(ProdParamType::RssPerSec, level, line, location, currentLocation, reading);
    const double move = ComputeParamValue(ProdParamType::MoveTime, level, line, location, currentLocation, reading);
    // One load divided by the time of one round trip. Cargo 100 at speed 20 takes 5 seconds to
    // dig; distance 10 at speed 5 walked twice takes 4; so a worker brings 100 / 9, about 11.1 a
    // second.
    const double perWorker = cargo / (cargo / rss * countWorks + distance / move * countMoves);
    // A table without speed or cargo (0 / 0) produces nothing, rather than its worker count.
    if (!std::isfinite(perWorker) || perWorker < 0) {
        DebugExtension::LogError(*this, "productivity of " + line.ToString() + " is not a number, counted as 0");
        return BigIntegerWrapper();
    }
    // The scale is applied to the double, before the big number is involved, so a fraction can
    // still count: at scale 10, a rate of 0.58 goes in as 5.8.
    return workers * (perWorker * scale);
}

BigIntegerWrapper ProductionParamsUnit::GetTotalProductivity(int level, double distance, const LineKey& line, double countWorks,
                                                             double countMoves) const {
    Reading reading;
    return ComputeProductivity(level, distance, line, countWorks, countMoves, Locations::Current(), true, 1, reading);
}

BigIntegerWrapper ProductionParamsUnit::GetTotalProductivity(int level, double distance, const LineKey& line, double countWorks,
                                                             double countMoves, const LocationKey& location) const {
    Reading reading;
    return ComputeProductivity(level, distance, line, countWorks, countMoves, location, false, 1, reading);
}

BigIntegerWrapper ProductionParamsUnit::GetTotalProductivity(int level, double distance, const LineKey& line, double countWorks,
                                                             double countMoves, const LocationKey& location, double scale) const {
    Reading reading;
    return ComputeProductivity(level, distance, line, countWorks, countMoves, location, false, scale, reading);
}

BigIntegerWrapper ProductionParamsUnit::GetTotalProductivity(int level, double distance, const LineKey& line, double countWorks,
                                                             double countMoves, const LocationKey& location, double scale,
                                                             Reading& reading) const {
    // The caller's Reading may serve several lines of one group at one location, which asks the
    // card, prestige and achievement sources once for the whole batch.
    return ComputeProductivity(level, distance, line, countWorks, countMoves, location, false, scale, reading);
}

double ProductionParamsUnit::GetWorkTime(int level, const LineKey& line) const {
    const LocationKey current = Locations::Current();
    Reading reading;
    const double cargo = ComputeParamValue(ProdParamType::CargoAmount, level, line, current, true, reading);
    // Cargo 100 at 20 a second takes 5 seconds. Both values use the same Reading, so the shared
    // bonuses are fetched once.
    return cargo / ComputeParamValue(ProdParamType::RssPerSec, level, line, current, true, reading);
}

float ProductionParamsUnit::GetWalkTime(int level, float distance, const LineKey& line) const {
    // The MoveTime value acts as a speed: distance 10 at 5 takes 2 seconds, and a higher value
    // shortens the walk.
    return distance / static_cast<float>(GetParamValue(ProdParamType::MoveTime, level, line));
}

void ProductionParamsUnit::AddEffect(const ProductionEffect& effect, const LineKey& line) {
    // The unit's own group changes before the collector is told, so anything that reads this unit
    // in response finds the effect in place.
    Group(effect.type).SetEffect(effect);
    if (IEffectHandlersCollector* handlers = m_Neighbours.effectHandlers) handlers->AddEffect(effect, line, Locations::Current());
}

void ProductionParamsUnit::RemoveEffect(const ProductionEffect& effect, const LineKey& line) {
    // Removal goes by source: all effects of this type from that source disappear, and the other
    // fields of the argument play no part.
    Group(effect.type).RemoveAllEffectsOfSource(effect.source);
    if (IEffectHandlersCollector* handlers = m_Neighbours.effectHandlers)
        handlers->RemovedEffect(effect.type, line, Locations::Current());
}

std::vector<std::pair<ProdParamType, EffectsGroup>> ProductionParamsUnit::Effects() const {
    std::vector<std::pair<ProdParamType, EffectsGroup>> out;
    for (int i = 0; i < kProdParamTypeCount; ++i)
        out.emplace_back(static_cast<ProdParamType>(i), m_Effects[static_cast<std::size_t>(i)]);
    // The groups are copied in enum order, with entry i holding parameter i, so fetch the list
    // again after adding or removing effects.
    return out;
}
