/*
 * Carries the upgrade and productivity logic of a line that a location has once. The level table
 * in m_Configs feeds the parameter unit built by InitProdEffects, and the prices, the affordable
 * count and the productivity read from these two. Money changes, button clicks and manager events
 * arrive through the subscriptions made in InitUpgrade and SubscribeManagers, while the deriving
 * controller stores the level and answers the manager events. m_Configs must be filled before
 * InitProdEffects runs. Where a neighbour is absent, the methods fall back to neutral values such
 * as 0 or a factor of 1.
 */
#include "production/SingleLineController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/CustomEventTrigger.h"
#include "core/DebugExtension.h"
#include "production/BalanceSettings/ILocationsBalanceHolder.h"
#include "production/Effects/ProductionEffect.h"
#include "production/ILocationsViewCollector.h"
#include "production/Locations.h"
#include "production/LineUpgrade.h"
#include "production/LocationsConfigController.h"
#include "production/Interfaces/IAchievementController.h"
#include "platform/services/IAnalyticEvents.h"
#include "production/Interfaces/IEffectSuperManagersController.h"
#include "production/Interfaces/IEquipmentEffectController.h"
#include "production/Interfaces/IManagerController.h"
#include "production/Interfaces/IPrestigeController.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "production/Interfaces/IClueImbalance.h"
#include "production/Interfaces/IUpgradeProductionWindow.h"
#include "core/Hollin/Beans.h"
#include "production/UpgradeUtils.h"

using Utility::Datas::BigIntegerWrapper;
using CoreGameplay::BalanceSettings::ILocationsBalanceHolder;

// ---------------------------------------------------------------- configuration

std::shared_ptr<ProdLineConfigsGroup> SingleLineController::LoadConfigs(const LocationKey& location) const {
    LocationsConfigController* locations = m_LocationConfigs.Get();
    if (!locations) {
        DebugExtension::LogError(*this, "no locations config for " + location.ToString());
        return nullptr;
    }
    std::shared_ptr<LocationConfig> config = locations->GetLocation(location);
    if (!config) return nullptr;
    return config->GetConfigsGroup(m_LineKey, m_ViewCollector.Get());
}

// Unlike LoadConfigs this does not touch the view collector, so it suits a location that is not on
// screen. A missing controller, a missing location and a missing table all end in the same log
// line and null.
std::shared_ptr<const ProductionLineConfig> SingleLineController::LoadTable(const LocationKey& location) const {
    LocationsConfigController* locations = m_LocationConfigs.Get();
    std::shared_ptr<LocationConfig> config = locations ? locations->GetLocation(location) : nullptr;
    if (const LocationConfig::LineConfigs* tables = config ? config->ProductionLineConfigs() : nullptr)
        for (const auto& table : *tables)
            if (table && table->Key() == m_LineKey) return table;
    DebugExtension::LogError(*this, "no level table of " + m_LineKey.ToString() + " at " + location.ToString());
    return nullptr;
}

// The unit receives the calculator as a raw pointer that this controller owns, so a unit must not
// be used after the controller is gone. The neighbours are looked up at this moment and handed
// over as they are then.
std::shared_ptr<ProductionParamsUnit> SingleLineController::MakeUnit(std::shared_ptr<const ProductionLineConfig> table) const {
    return std::make_shared<ProductionParamsUnit>(std::move(table), m_WorkerDataCalculator.get(), m_LineKey.group,
                                                  m_BalanceHolder.Get(), m_Equipment.Get(), m_SuperManagers.Get(), m_Achievements.Get(),
                                                  ProductionParamsUnit::Neighbours{m_PassiveBoosts.Get(), m_CardsController.Get(),
                                                                                   m_Prestige.Get(), m_EffectHandlers.Get()});
}

// Needs m_Configs to hold the configuration of the same location already, because the table comes
// from there and not from the argument. The former unit is replaced, and nothing here carries over
// the manager effects that were added to it.
void SingleLineController::InitProdEffects(const LocationKey& location) {
    m_UnitLocation = location;
    m_ParametresUnit = m_Configs && m_Configs->ParamsConfig() ? MakeUnit(m_Configs->ParamsConfig()) : nullptr;
    if (!m_ParametresUnit) DebugExtension::LogError(*this, "no level table at " + location.ToString());
}

std::string SingleLineController::ResourceIcon() const {
    return m_Configs && m_Configs->ResourceConfig() ? m_Configs->ResourceConfig()->m_ResourceIcon : std::string();
}

// The fallback is 1 and not 0 because the result is multiplied into prices.
float SingleLineController::SuperManagerBonus(const std::string& name) const {
    IEffectSuperManagersController* superManagers = m_SuperManagers.Get();
    return superManagers ? superManagers->GetBonus(name, m_LineKey) : 1.0f;
}

CharacterData SingleLineController::NewLook() const {
    if (ICardsController* cards = m_CardsController.Get()) return cards->GenerateCharacterData(Group());
    return CharacterData();
}

CharacterKey SingleLineController::ActiveCardKey() const {
    ICardsController* cards = m_CardsController.Get();
    return cards ? cards->GetActiveKey(Group()) : CharacterKey{Group(), 1, Sex::Male};
}

// ---------------------------------------------------------------- state

bool SingleLineController::HasManager() const {
    IManagerController* managers = m_Managers.Get();
    return managers && managers->HasPlacedManager(m_LineKey);
}

double SingleLineController::UpgradeMul() const {
    return m_ParametresUnit ? m_ParametresUnit->GetParamMul(ProdParamType::UpgradeCost) : 1.0;
}

int SingleLineController::PrestigeLevel() const {
    IPrestigeController* prestige = m_Prestige.Get();
    return prestige ? prestige->GetPrestigeLevel() : 0;
}

int SingleLineController::ViewID() const {
    // Level() is negative while the line has no level yet; the look is then that of level 0.
    return m_Configs && m_Configs->BigUpdateConfig() ? m_Configs->BigUpdateConfig()->GetViewID(std::max(0, Level())) : 0;
}

int SingleLineController::MaxLvl() const { return m_Configs ? m_Configs->MaxLevels() : 0; }

int SingleLineController::NextBigUpdateReward() const { return m_Configs ? m_Configs->NextBigUpdateReward(PrestigeLevel()) : 0; }

bool SingleLineController::HasNextBigUpdate() const { return m_Configs && m_Configs->HasNextBigUpdate(Level(), PrestigeLevel()); }

int SingleLineController::NextBigUpdate() const { return NextBigUpdateByLevel(Level()); }

int SingleLineController::NextBigUpdateByLevel(int level) const {
    // Without a configuration the answer is -1, which cannot be mistaken for a level, whereas
    // PrevBigUpdate answers 0.
    return m_Configs ? m_Configs->NextBigUpdateAfter(level, Level(), PrestigeLevel()) : -1;
}

int SingleLineController::PrevBigUpdate() const { return m_Configs ? m_Configs->PrevBigUpdate(Level()) : 0; }

// ---------------------------------------------------------------- line contract

bool SingleLineController::CheckLine(int lineId) const {
    // A single line has no siblings, so 0 is the only valid id. For another id the callers return
    // null, or -1 as the level.
    if (lineId == 0) return true;
    DebugExtension::LogError(*this, "wrong line if " + std::to_string(lineId));
    return false;
}

LineUpgradeButton* SingleLineController::GetUpgradeButton(int lineId) { return CheckLine(lineId) ? upgrade_button.Get() : nullptr; }

Utility::UIElements::CustomEventTrigger* SingleLineController::GetProductionTrigger(int lineId) {
    return CheckLine(lineId) ? worker_click_catcher.Get() : nullptr;
}

int SingleLineController::GetLevelAtLine(int lineId) { return CheckLine(lineId) ? Level() : -1; }

std::vector<EffectAtLine> SingleLineController::GetAllEffects() {
    if (!m_ParametresUnit) return {};
    return {EffectAtLine(m_LineKey, m_ParametresUnit->Effects())};
}

// ---------------------------------------------------------------- upgrades

BigIntegerWrapper SingleLineController::GetPriceForLevels(int levels) const {
    // A line that is not set up has a price of zero. PayLevels makes the same test before it asks
    // for a price, so no level is sold for nothing this way.
    if (!m_Configs || !m_Configs->ParamsConfig() || Level() < 0) return BigIntegerWrapper();
    const int level = Level();
    // The utility sums the rows with the upgrade multiplier already in it; the balance factor and
    // the super managers' bonus follow. A sum of 1000 with factors of 0.5 and 0.8 costs 400. The
    // balance factor is taken once, at the current level, and applies to the whole sum even when
    // many levels are bought.
    BigIntegerWrapper price = UpgradeUtils::GetPriceForLevels(*m_Configs->ParamsConfig(), level, levels, UpgradeMul(), m_LineKey.group);
    if (ILocationsBalanceHolder* balance = m_BalanceHolder.Get())
        price = price * balance->GetMultiplier(ProdParamType::UpgradeCost, level, m_LineKey);
    return price * static_cast<double>(SuperManagerBonus(ToString(ProdParamType::UpgradeCost)));
}

int SingleLineController::GetMaxLevelsToUpgrade() const {
    if (!m_Configs || !m_Configs->ParamsConfig() || Level() < 0) return 0;
    ISoftCurrencyController* wallet = m_SoftWallet.Get();
    // Without a wallet the money is zero.
    const BigIntegerWrapper money = wallet ? wallet->CurrentValue() : BigIntegerWrapper();
    return UpgradeUtils::GetMaxLevelsToBuyNow(*m_Configs->ParamsConfig(), Level(), money, UpgradeMul());
}

void SingleLineController::RecalculateMaxLevelsToUpgrade() {
    if (!m_Configs || !m_Configs->ParamsConfig() || Level() < 0) {
        m_Affordable = {};
    } else {
        ISoftCurrencyController* wallet = m_SoftWallet.Get();
        const BigIntegerWrapper money = wallet ? wallet->CurrentValue() : BigIntegerWrapper();
        const ProductionLineConfig& table = *m_Configs->ParamsConfig();
        // The wallet calls this method on each change of money, so the rows are counted again only
        // when the remembered result no longer holds for this table, level, multiplier and money.
        if (!m_Affordable.Holds(table, Level(), UpgradeMul(), money))
            m_Affordable = UpgradeUtils::CountAffordableLevels(table, Level(), money, UpgradeMul());
    }
    const int count = m_Affordable.count;
    // An unchanged count stops here, which spares the listeners and the button an update on each
    // coin earned.
    if (count == m_LevelsToUpgrade) return;
    // The count is stored before the event goes out, so a listener that reads LevelsToUpgrade()
    // sees the new value, and one that triggers another recalculation with the same result ends at
    // the test above.
    m_LevelsToUpgrade = count;
    m_OnMaxLevelsToUpgradeChanged.Invoke(count);
    LineUpgrade::ShowArrows(upgrade_button.Get(), count);
}

void SingleLineController::AfterCostEffectChanged() {
    // The remembered count belongs to the old prices, so it is dropped before counting again. The
    // price event follows in either case, because a price can change while the number of
    // affordable levels stays the same.
    m_Affordable = {};
    RecalculateMaxLevelsToUpgrade();
    m_OnUpgradePriceChanged.Invoke();
}

void SingleLineController::ListenUpgradeClick() {
    if (IUpgradeProductionWindow* window = m_UpgradeWindow.Get()) {
        window->Show(*this);
        // The window opens with the status the clue already has; a new check is made only after an
        // upgrade.
        ShowClueImbalance(false);
    }
}

void SingleLineController::ShowClueImbalance(bool checkAgain) {
    IUpgradeProductionWindow* window = m_UpgradeWindow.Get();
    IClueImbalance* clue = m_Clue.Get();
    if (!window || !clue) return;
    // The check has to come before CheckStatus, or the window would be given the status from
    // before the purchase.
    if (checkAgain) clue->CheckImbalance();
    window->SetClueImbalance(*this, clue->CheckStatus(Group()));
}

void SingleLineController::InitUpgrade() {
    if (LineUpgradeButton* button = upgrade_button.Get()) {
        button->Init();
        // The subscriptions are kept in members, so calling this again replaces them and one tap
        // does not open the window twice.
        m_UpgradeClick = button->OnClick.Subscribe([this] { ListenUpgradeClick(); });
    }
    // Bought levels may end the lag the window speaks of.
    m_UpgradedClue = m_OnUpgraded.Subscribe([this](int, int) { ShowClueImbalance(true); });
    if (ISoftCurrencyController* wallet = m_SoftWallet.Get())
        m_WalletChanged = wallet->AfterChangeValueEvent().Subscribe(
            [this](const Utility::Datas::IReadOnlyBigIntegerWrapper&, Island) { RecalculateMaxLevelsToUpgrade(); });
}

// The manager controller reports on all lines and nothing is filtered here, so a handler must
// compare the key itself or go through ApplyManagerEffect and RemoveManagerEffect, which do.
// Without a manager controller the line simply gets no such events.
void SingleLineController::SubscribeManagers() {
    IManagerController* managers = m_Managers.Get();
    if (!managers) return;
    m_ManagerActivated = managers->OnEffectActivated().Subscribe(
        [this](::LineKey line, const ProductionEffect* effect) { ListenManagerActivated(line, effect); });
    m_ManagerEnded = managers->OnEffectEnded().Subscribe(
        [this](::LineKey line, const ProductionEffect* effect, std::string reason) { ListenMenegerEnded(line, effect, reason); });
    m_ManagerPlaced = managers->OnManagerPlaced().Subscribe([this](::LineKey line, bool placed) { ListenManagerPlaced(line, placed); });
}

void SingleLineController::ValidateUpgradeView() {
    // The count is set without raising the change event, so a later recalculation that finds the
    // same number stays silent too. This is meant for building the view, where the arrow and the
    // level are set directly.
    m_LevelsToUpgrade = GetMaxLevelsToUpgrade();
    if (LineUpgradeButton* button = upgrade_button.Get()) {
        button->ShowArrow(UpgradeUtils::GetArrowsCount(m_LevelsToUpgrade));
        button->SetLevel(std::max(0, Level()));
    }
}

// `prevLevel` is written even when the purchase fails, but `levels` only when it succeeds, so a
// caller may rely on `levels` as the number bought only after true.
bool SingleLineController::PayLevels(int& levels, int& prevLevel) {
    prevLevel = Level();
    if (!m_Configs || !m_Configs->ParamsConfig() || prevLevel < 0) {
        DebugExtension::LogError(*this, "the line is not set up");
        return false;
    }
    const int allowed = LineUpgrade::AllowedLevels(*this, prevLevel, MaxLvl(), levels);
    if (allowed <= 0) return false;
    // The price is asked for the allowed number of levels, not the requested one, so a purchase
    // cut short by the end of the table is charged for what it gives. The level is written through
    // SetRecordLevel, since the record belongs to the deriving class.
    if (!LineUpgrade::Pay(*this, m_SoftWallet.Get(), prevLevel, allowed, [this](int count) { return GetPriceForLevels(count); },
                          [this](int level) { SetRecordLevel(level); }))
        return false;
    levels = allowed;
    return true;
}

void SingleLineController::LogAnalyticError(const std::string& message) const { DebugExtension::LogError(*this, message); }

void SingleLineController::SendUpgradeAnalytic(int newLevel, int levels, const char* type) const {
    auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>();
    if (!analytics) return;
    // By now the levels are paid for, so an exception from building or sending an event is logged
    // and goes no further. If the first event throws, the second is not sent.
    try {
        const LocationKey current = Locations::Current();
        const int prestige = PrestigeLevel();
        nlohmann::json mineUp = nlohmann::json::object();
        mineUp["Mine_Id"] = static_cast<int>(current.location);
        mineUp["Mine_type"] = static_cast<int>(current.island);
        mineUp["Type"] = type;
        mineUp["Shaft_id"] = 0;
        mineUp["Level"] = newLevel;
        mineUp["Prestige"] = prestige;
        analytics->LogEvent("Mine_up", mineUp, services::AnalyticType::ProductAnalytics);
        nlohmann::json elevator = nlohmann::json::object();
        elevator["MineID"] = static_cast<int>(current.location);
        elevator["PrestigeNumber"] = prestige;
        elevator["Level"] = newLevel;
        elevator["UpgradeMultiply"] = levels;
        analytics->LogEvent("Elevator", elevator, services::AnalyticType::ProductAnalytics);
    } catch (const std::exception& e) {
        LogAnalyticError(e.what());
    }
}

// ---------------------------------------------------------------- managers and productivity

bool SingleLineController::ApplyManagerEffect(const ::LineKey& line, const ProductionEffect* effect) {
    return ChangeManagerEffect(line, effect, true);
}

bool SingleLineController::RemoveManagerEffect(const ::LineKey& line, const ProductionEffect* effect) {
    return ChangeManagerEffect(line, effect, false);
}

bool SingleLineController::ChangeManagerEffect(const ::LineKey& line, const ProductionEffect* effect, bool add) {
    // An event for another line is ordinary and gives false without a log entry; a missing effect
    // or unit is logged.
    if (line != m_LineKey) return false;
    if (!effect) {
        DebugExtension::LogError(*this, "effect == null");
        return false;
    }
    if (!m_ParametresUnit) {
        DebugExtension::LogError(*this, "ParametresUnit == null");
        return false;
    }
    if (add)
        m_ParametresUnit->AddEffect(*effect, line);
    else
        m_ParametresUnit->RemoveEffect(*effect, line);
    // This has to follow the change to the unit, because UpgradeMul() reads the multiplier from
    // there and the recalculation would otherwise use the old price.
    if (effect->type == ProdParamType::UpgradeCost) AfterCostEffectChanged();
    return true;
}

BigIntegerWrapper SingleLineController::ProductivityAt(const LocationKey& location, double distance, double scale) const {
    IManagerController* managers = m_Managers.Get();
    // The manager is looked up at the location asked about, which need not be the one on screen,
    // and without one the line earns nothing.
    if (!managers || !managers->HasPlacedManager(location, m_LineKey)) return BigIntegerWrapper();
    // A location without a record and a negative level both count as level 0.
    const int level = std::max(0, LevelAt(location).value_or(0));
    // The unit in use carries the effects of its own location only, so it may answer for no other.
    // InitProdEffects sets the location even when it makes no unit, hence both tests.
    if (m_ParametresUnit && location == m_UnitLocation)
        return m_ParametresUnit->GetTotalProductivity(level, distance, m_LineKey, 2, 2, location, scale);
    // Another location's line runs on its own table, without the active location's effects.
    std::shared_ptr<const ProductionLineConfig> table = LoadTable(location);
    if (!table) return BigIntegerWrapper();
    // The temporary unit lasts until the end of this statement and leaves m_ParametresUnit
    // untouched, so asking about another location does not disturb the active line. Each such call
    // builds a new unit.
    return MakeUnit(std::move(table))->GetTotalProductivity(level, distance, m_LineKey, 2, 2, location, scale);
}
