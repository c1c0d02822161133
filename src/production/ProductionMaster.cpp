/*
 * Combines the rates of the three line groups into location income and applies the bonus
 * multipliers. Init resolves the controllers once and subscribes to the events that can alter
 * income; later queries are computed afresh from the controllers and bonus sources, so nothing but
 * the controller pointers can go stale. Span income takes the slowest line, multiplies it by a
 * bonus factor and the seconds, and divides by 10 last. A missing bonus source is neutral, while a
 * missing controller is a zero rate and so brings the whole location to 0.
 */
#include "production/ProductionMaster.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/DebugExtension.h"
#include "production/IMinesState.h"
#include "production/IProductionControllersContainer.h"
#include "production/IUpgradable.h"
#include "production/Locations.h"
#include "production/Mine/MineLine.h"
#include "core/Hollin/Beans.h"
#include "production/Interfaces/IAchievementController.h"
#include "production/Interfaces/IAdsBonusController.h"
#include "production/Interfaces/IBoosterController.h"
#include "production/Interfaces/ICardsCollection.h"
#include "production/Interfaces/IManagerController.h"
#include "production/Interfaces/IPassiveBoostController.h"
#include "production/Interfaces/IResearchLocationBonus.h"
#include "production/Interfaces/IShopDoublers.h"
#include "core/Hollin/Beans.h"
#include "production/ShaftHardPrice/ShaftHardPriceController.h"

using MasterFSM::Operation;
using MasterFSM::OperationStatus;
using Utility::Datas::BigIntegerWrapper;

namespace {
// The groups whose minimum sets a location's income. Init resolves just these, so after it
// Controller returns null for any other group.
constexpr ProductionGroup kMasterGroups[] = {ProductionGroup::Mine, ProductionGroup::Lift, ProductionGroup::Trade};

// A doubler adds 1 to the multiplier, or 2 while a temporary bonus runs.
double DoublerAddition(bool owned, double temporary) {
    // An owned doubler adds 1 at a temporary bonus of exactly 1, and 2 at 1.5; without it the
    // temporary bonus makes no difference here.
    if (!owned) return 0;
    return temporary > 1 ? 2 : 1;
}
}  // namespace

// ---------------------------------------------------------------- start-up

OperationStatus ProductionMaster::PreInit() {
    // Only the instance is published in this phase; work on injected objects waits for Init.
    Preload();
    return MasterFSM::kDone;
}

OperationStatus ProductionMaster::Initing() {
    Init();
    return MasterFSM::kDone;
}

void ProductionMaster::Preload() {
    SetInstance(this);
}

void ProductionMaster::Subscribe(engine::Event<>& event) {
    m_Subscriptions.push_back(event.Subscribe([this] { OnIncomePerSecChanged.Invoke(); }));
}

void ProductionMaster::Init() {
    // The hard price of a shaft shrinks as the location's income grows. The scene's objects
    // are in the container from the initialisation pass on, not at preload.
    if (auto* prices = m_ShaftHardPriceController.Get()) prices->SetIncomeSource(this);
    // Emptied before it is filled, so a second Init does not pile up handles from the first.
    m_Subscriptions.clear();
    // The generic lambda accepts and ignores whatever arguments an event carries, so one handler
    // fits events with different payloads.
    const auto changed = [this](auto&&...) { OnIncomePerSecChanged.Invoke(); };
    m_Controllers.clear();
    if (auto* container = m_ProductionControllersContainer.Get()) {
        // Resolved once: the lines live as long as the scene, and a group the scene lacks is
        // not asked for (and reported) again at every query.
        for (ProductionGroup group : kMasterGroups) {
            IProductionController* controller = container->GetProductionController(group);
            // Null is stored too, since Controller hands it back as it is; only the subscription
            // below needs a real controller.
            m_Controllers[group] = controller;
            if (controller) m_Subscriptions.push_back(controller->OnUpgraded().Subscribe(changed));
        }
        // Set only when the container was there. Without it, Controller goes on asking the
        // injection at each call and can still find one later.
        m_Resolved = true;
    }
    if (auto* boosters = m_BoosterController.Get()) m_Subscriptions.push_back(boosters->OnEffectChange().Subscribe(changed));
    if (auto* ads = m_AdsBonusController.Get()) Subscribe(ads->OnLocatalAds());
    if (auto* achievements = m_AchievementController.Get()) Subscribe(achievements->OnNewLevelEvent());
    if (auto* managers = m_ManagerController.Get())
        m_Subscriptions.push_back(managers->OnManagerPlaced().Subscribe(changed));
    if (auto* cards = m_CardsCollection.Get())
        m_Subscriptions.push_back(cards->OnCardSelected().Subscribe(changed));
}

IProductionController* ProductionMaster::Controller(ProductionGroup group) const {
    // Once resolved, the map is the only source and the container is not asked again; a controller
    // added to the container after Init is not seen until Init runs again.
    if (m_Resolved) {
        auto it = m_Controllers.find(group);
        return it == m_Controllers.end() ? nullptr : it->second;
    }
    auto* container = m_ProductionControllersContainer.Get();
    return container ? container->GetProductionController(group) : nullptr;
}

// ---------------------------------------------------------------- productivity

BigIntegerWrapper ProductionMaster::GetProductionLineBaseProductivity(const LocationKey& location, ProductionGroup group) const {
    // A group outside these three is a caller's error and throws, whereas a valid group without a
    // controller quietly yields zero.
    switch (group) {
        case ProductionGroup::Mine:
        case ProductionGroup::Lift:
        case ProductionGroup::Trade:
            break;
        default:
            throw std::invalid_argument("ProductionMaster >>> no production group " + ToString(group));
    }
    IProductionController* controller = Controller(group);
    return controller ? controller->GetProductivity(location) : BigIntegerWrapper();
}

BigIntegerWrapper ProductionMaster::GetProductionLineProductivity(const LocationKey& location, ProductionGroup group) const {
    // Line rates carry no location bonus; multipliers enter only at the level of the whole
    // location.
    return GetProductionLineBaseProductivity(location, group);
}

BigIntegerWrapper ProductionMaster::GetProductionLineProductivity(ProductionGroup group) const {
    return GetProductionLineProductivity(Locations::Current(), group);
}

// Lift 120, trade 90 and mines 200 give 90: the line that handles least limits what the location
// earns. One absent controller contributes 0 and therefore decides the result.
BigIntegerWrapper ProductionMaster::SlowestLineProductivity(const LocationKey& location) const {
    const BigIntegerWrapper lift = GetProductionLineBaseProductivity(location, ProductionGroup::Lift);
    const BigIntegerWrapper trade = GetProductionLineBaseProductivity(location, ProductionGroup::Trade);
    const BigIntegerWrapper mines = GetProductionLineBaseProductivity(location, ProductionGroup::Mine);
    return std::min(std::min(lift, trade), mines);
}

BigIntegerWrapper ProductionMaster::GetLocationBaseProductivity(const LocationKey& location) const {
    // A slowest line of 58 gives 5, so do not build longer spans on this value; the span methods
    // start from the undivided rate.
    return SlowestLineProductivity(location) / kIncomeDivider;
}

BigIntegerWrapper ProductionMaster::SlowestLineTenths(const LocationKey& location) const {
    BigIntegerWrapper slowest;
    // The flag is needed because `slowest` starts at zero: without it no positive rate would ever
    // compare smaller, and the result would stay 0.
    bool first = true;
    for (ProductionGroup group : kMasterGroups) {
        IProductionController* controller = Controller(group);
        const BigIntegerWrapper tenths = controller ? controller->GetProductivityTenths(location) : BigIntegerWrapper();
        if (first || tenths < slowest) slowest = tenths;
        first = false;
    }
    return slowest;
}

// With 58 tenths from the slowest line and a bonus of 3 the result is 174, to be read as 17.4 a
// second and not as whole coins.
BigIntegerWrapper ProductionMaster::GetLocationIncomeTenthsPerSecond(const LocationKey& location) const {
    // Kept to the tenth before the bonus: a line's whole-number rate would read 5 a second
    // while its coins grow 5.8.
    return SlowestLineTenths(location) * LocationActiveBonus(location);
}

BigIntegerWrapper ProductionMaster::GetLocationIncomeTenthsPerSecond() const { return GetLocationIncomeTenthsPerSecond(Locations::Current()); }

BigIntegerWrapper ProductionMaster::GetLocationBaseProductivity() const { return GetLocationBaseProductivity(Locations::Current()); }

// ---------------------------------------------------------------- multipliers

double ProductionMaster::GetLocationConstantBonuses(const LocationKey& location) const {
    // A missing source counts as 1, neutral in a product. Cards at 1.2 and research at 1.5 give
    // 1.8.
    auto* cards = m_CardsCollection.Get();
    auto* research = m_ResearchLocationBonus.Get();
    const double card = cards ? cards->GetPassiveBonus() : 1.0;
    const double researched = research ? research->GetLocationProductionBonus(location) : 1.0;
    return card * researched;
}

// Reads the effects as they stand at this moment; the overload with a start and a length asks the
// same two sources about a span instead.
double ProductionMaster::GetLocationTempBonuses(const LocationKey& location) const {
    auto* boosters = m_BoosterController.Get();
    auto* ads = m_AdsBonusController.Get();
    const double booster = boosters ? boosters->Effect() : 1.0;
    const double advertisement = ads ? ads->GetLocationBonus(location) : 1.0;
    return booster * advertisement;
}

double ProductionMaster::GetLocationTempBonuses(const LocationKey& location, const DateTime& start, float length) const {
    auto* boosters = m_BoosterController.Get();
    auto* ads = m_AdsBonusController.Get();
    const double booster = boosters ? boosters->GetBonusForTimeRegion(start, length) : 1.0;
    const double advertisement = ads ? ads->GetBonusForTimeRegion(location, start, length) : 1.0;
    const double tempo = booster * advertisement;
    // A NaN or infinite factor would spread through every later product. With 0 the multiplied
    // part of the income vanishes, though an owned passive doubler still adds its 1, since 0 is
    // not above 1.
    if (!std::isfinite(tempo)) {
        DebugExtension::LogError(*this, "tempo is NaN");
        return 0;
    }
    return tempo;
}

// The doubler is added after the product, so cards and research do not scale it. With a temporary
// bonus of 2, a constant bonus of 1.5 and the doubler owned, the result is 2 * 1.5 + 2 = 5.
double ProductionMaster::CurrentLocationActiveBonus() const {
    const LocationKey current = Locations::Current();
    const double temporary = GetLocationTempBonuses(current);
    return temporary * GetLocationConstantBonuses(current) + DoublerAddition(ActiveDoubler(), temporary);
}

double ProductionMaster::CurrentLocationPassiveBonus() const {
    const LocationKey current = Locations::Current();
    const double temporary = GetLocationTempBonuses(current);
    return temporary * GetLocationConstantBonuses(current) + DoublerAddition(PassiveDoubler(), temporary);
}

// Not interchangeable with LocationActiveBonus: the doubler adds a flat 2 here whatever the
// temporary bonus, and the island boost is left out. With all bonuses at 1 and the doubler owned,
// this gives 3 and the other gives 2.
double ProductionMaster::GetLocationActiveBonus(const LocationKey& location) const {
    return GetLocationConstantBonuses(location) * GetLocationTempBonuses(location) + (ActiveDoubler() ? 2.0 : 0.0);
}

double ProductionMaster::LocationActiveBonus(const LocationKey& location) const {
    const double temporary = GetLocationTempBonuses(location);
    auto* passive = m_PassiveBoostController.Get();
    const double island =
        passive ? passive->GetBoostAtIsland(PassiveBoostType::IncreaseProductivityAllShaftsInMinesAtIsland, location.island) : 0.0;
    // The floor of 1 keeps an absent or small island boost from lowering income. The boost scales
    // the product but not the doubler: temporary 2, constant 1.5 and island 2 give 6, plus 2 for
    // the doubler, so 8.
    return DoublerAddition(ActiveDoubler(), temporary) + temporary * GetLocationConstantBonuses(location) * std::max(1.0, island);
}

// ---------------------------------------------------------------- income over a span

bool ProductionMaster::ActiveDoubler() const {
    IShopDoublers* shop = m_Shop.Get();
    return shop && shop->x2ActiveFlag();
}

bool ProductionMaster::PassiveDoubler() const {
    IShopDoublers* shop = m_Shop.Get();
    return shop && shop->x2PassiveFlag();
}

double ProductionMaster::PassiveProductionBoost(const LocationKey& location) const {
    IPassiveBoostController* passive = m_PassiveBoostController.Get();
    const double boost = passive ? passive->GetBoostAtLocation(PassiveBoostType::IncreasePassiveProductivityMine, location) : 0.0;
    // The boost is a fraction on top of 1: 0.25 gives 1.25, and a negative one is lifted back to
    // 1.
    return std::max(1.0, boost + 1.0);
}

BigIntegerWrapper ProductionMaster::GetLocationIncomeForTime(const LocationKey& location, const DateTime&, float seconds) const {
    const double active = GetLocationActiveBonus(location);
    // The passive doubler stacks on the active multiplier, and it is the whole active bonus that
    // decides its size here: an active bonus of 3 becomes 5, one of 1 becomes 2.
    const double multiplier = active + DoublerAddition(PassiveDoubler(), active);
    BigIntegerWrapper income = SlowestLineProductivity(location) * multiplier;
    income = income * static_cast<double>(seconds);
    // Dividing last loses the remainder once for the whole span. At 58 a second with neutral
    // bonuses, 60 seconds give 3480 / 10 = 348; dividing first would give 5 * 60 = 300.
    return income * PassiveProductionBoost(location) / kIncomeDivider;
}

BigIntegerWrapper ProductionMaster::GetLocationIncomeForTimePassive(const LocationKey& location, const DateTime& start, float seconds) const {
    // The current location's passive multiplier, with the boosters and advertisement bonus as
    // they ran over the span: one that ran out while away counts for the time it still ran,
    // and one still running on return does not count for the whole time.
    const LocationKey current = Locations::Current();
    const double temporary = GetLocationTempBonuses(current, start, seconds);
    const double passive = temporary * GetLocationConstantBonuses(current) + DoublerAddition(PassiveDoubler(), temporary);
    BigIntegerWrapper income = SlowestLineProductivity(location) * passive;
    income = income * static_cast<double>(seconds);
    return income * PassiveProductionBoost(location) / kIncomeDivider;
}

BigIntegerWrapper ProductionMaster::GetIslandIncomeForTime(Island island, const DateTime& start, float seconds) const {
    // Stays zero when there is no list of opened locations. Each location is divided by 10 on its
    // own, so remainders are dropped before the sum and not after it.
    BigIntegerWrapper sum;
    if (auto opened = Locations::OpenedLocations())
        for (const LocationKey& key : *opened)
            if (key.island == island) sum += GetLocationIncomeForTime(key, start, seconds);
    return sum;
}

// Adds up GetLocationIncomeForTime, so each location counts with its own active multiplier and not
// with the passive one used for offline income.
BigIntegerWrapper ProductionMaster::GetAllLocationsIncomeForTime(const DateTime& start, float seconds) const {
    BigIntegerWrapper sum;
    if (auto opened = Locations::OpenedLocations())
        for (const LocationKey& key : *opened) sum += GetLocationIncomeForTime(key, start, seconds);
    return sum;
}

// ---------------------------------------------------------------- neighbour lines

int ProductionMaster::MinesCount() const {
    IMinesState* mines = m_Mines.Get();
    return mines ? mines->MinesCount() : 0;
}

// Walks a ring: the shafts in order, the lift, the trade line, then shaft 0 again. With 3 shafts,
// Mine(2) leads to the lift; with none, the ring is just lift and trade.
LineKey ProductionMaster::GetRightKey(const LineKey& key) const {
    const int count = MinesCount();
    switch (key.group) {
        case ProductionGroup::Mine:
            return key.id < count - 1 ? LineKey::Mine(key.id + 1) : LineKey::Lift();
        case ProductionGroup::Lift:
            return LineKey::Trade();
        case ProductionGroup::Trade:
            return count == 0 ? LineKey::Lift() : LineKey::Mine(0);
    }
    throw std::invalid_argument("ProductionMaster >>> no production group " + ToString(key.group));
}

// The same ring backwards: with 3 shafts the lift leads to Mine(2), and Mine(0) to trade. Change
// it together with GetRightKey, or a step left and a step right would no longer cancel out.
LineKey ProductionMaster::GetLeftKey(const LineKey& key) const {
    const int count = MinesCount();
    switch (key.group) {
        case ProductionGroup::Mine:
            return key.id <= 0 ? LineKey::Trade() : LineKey::Mine(key.id - 1);
        case ProductionGroup::Lift:
            return count == 0 ? LineKey::Trade() : LineKey::Mine(count - 1);
        case ProductionGroup::Trade:
            return LineKey::Lift();
    }
    throw std::invalid_argument("ProductionMaster >>> no production group " + ToString(key.group));
}

// Shafts are upgraded one by one, so they are looked up by id in the mines state. For lift and
// trade the controller itself is the upgradable; dynamic_cast gives null both for a missing
// controller and for one that does not implement the interface.
IUpgradable* ProductionMaster::GetUpgradable(const LineKey& key) const {
    switch (key.group) {
        case ProductionGroup::Mine: {
            IMinesState* mines = m_Mines.Get();
            return mines ? mines->GetMine(key.id) : nullptr;
        }
        case ProductionGroup::Lift:
        case ProductionGroup::Trade:
            return dynamic_cast<IUpgradable*>(Controller(key.group));
    }
    throw std::invalid_argument("ProductionMaster >>> no production group " + ToString(key.group));
}
