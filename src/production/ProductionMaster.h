#pragma once
// Turns the three kinds of line of a location into numbers about the whole location: its base
// income per second, the income multipliers of active and passive play, the income of a
// location, an island or every opened location over a span of seconds, and the walk between
// neighbouring lines in the upgrade and managers windows. It reads the lift and the warehouse
// through the production controllers container and the shafts through the mines state, so a
// group that is not there counts 0.
#include <map>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Timer/DateTime.h"
#include "platform/engine/Event.h"
#include "production/ILocationIncomeForTime.h"
#include "production/IMinesState.h"
#include "production/IProductionBonus.h"
#include "production/IProductionControllersContainer.h"
#include "production/IProductionIncome.h"
#include "production/Interfaces/IAchievementController.h"
#include "production/Interfaces/IAdsBonusController.h"
#include "production/Interfaces/IBoosterController.h"
#include "production/Interfaces/ICardsCollection.h"
#include "production/Interfaces/IManagerController.h"
#include "production/Interfaces/IPassiveBoostController.h"
#include "production/Interfaces/IResearchLocationBonus.h"
#include "production/Interfaces/IShopDoublers.h"
#include "production/LocationKeys.h"
#include "production/ShaftHardPrice/ShaftHardPriceController.h"

class IUpgradable;
class IProductionController;

class ProductionMaster final : public SoloController<ProductionMaster>,
                               public MasterFSM::IControlEntity,
                               public IProductionIncome,
                               public IProductionBonus,
                               public ILocationIncomeForTime,
                               public Hollin::Injectable {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

    // The income per second may have changed (an upgrade, a booster, an advertisement bonus,
    // a manager placed or a card chosen).
    engine::Event<> OnIncomePerSecChanged;

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;
    void Preload();
    void Init();

    // ---- productivity (resources per second; a line without a placed manager counts 0) ----
    BigIntegerWrapper GetProductionLineBaseProductivity(const LocationKey& location, ProductionGroup group) const;
    BigIntegerWrapper GetProductionLineProductivity(const LocationKey& location, ProductionGroup group) const;
    BigIntegerWrapper GetProductionLineProductivity(ProductionGroup group) const;
    // min(lift, warehouse, shafts) / 10, the remainder dropped.
    BigIntegerWrapper GetLocationBaseProductivity(const LocationKey& location) const;
    BigIntegerWrapper GetLocationBaseProductivity() const override;
    // What a location's coins do a second while it is played, in tenths of a coin: its slowest
    // line sets the pace of the ore the warehouse sells, and every sale is multiplied by the
    // location's active bonus. The tenth is taken only after the multiplication, so a slow mine
    // does not read 0. (Not the base income above: that tenth is what a location earns away.)
    BigIntegerWrapper GetLocationIncomeTenthsPerSecond(const LocationKey& location) const;
    BigIntegerWrapper GetLocationIncomeTenthsPerSecond() const override;
    std::string IncomePerSecondText(const LocationKey& location) const { return PerSecondText(GetLocationIncomeTenthsPerSecond(location)); }
    using IProductionIncome::IncomePerSecondText;

    // ---- multipliers ----
    // Cards and research: the bonuses that last.
    double GetLocationConstantBonuses(const LocationKey& location) const;
    // Boosters and advertisements: the bonuses of the moment.
    double GetLocationTempBonuses(const LocationKey& location) const;
    // The temporary bonuses over `length` seconds from `start`; 0 (logged) when not a number.
    double GetLocationTempBonuses(const LocationKey& location, const DateTime& start, float length) const;
    double CurrentLocationActiveBonus() const override;
    double CurrentLocationPassiveBonus() const;
    double GetLocationActiveBonus(const LocationKey& location) const;
    double LocationActiveBonus(const LocationKey& location) const override;

    // ---- income over a span (`start` enters only the offline income) ----
    BigIntegerWrapper GetLocationIncomeForTime(const LocationKey& location, const DateTime& start, float seconds) const override;
    // With the current location's passive multiplier, whatever the location, its boosters and
    // advertisement bonus averaged over the span from `start`: offline income.
    BigIntegerWrapper GetLocationIncomeForTimePassive(const LocationKey& location, const DateTime& start,
                                                      float seconds) const override;
    BigIntegerWrapper GetIslandIncomeForTime(Island island, const DateTime& start, float seconds) const;
    BigIntegerWrapper GetAllLocationsIncomeForTime(const DateTime& start, float seconds) const;

    // ---- neighbour lines of the upgrade and managers windows ----
    LineKey GetRightKey(const LineKey& key) const;
    LineKey GetLeftKey(const LineKey& key) const;
    // The line the upgrade window drives; null when that line is not in the scene.
    IUpgradable* GetUpgradable(const LineKey& key) const;

private:
    // The location's income is a tenth of its slowest line's.
    static constexpr long kIncomeDivider = 10;
    BigIntegerWrapper SlowestLineProductivity(const LocationKey& location) const;
    // The same in tenths of a resource a second.
    BigIntegerWrapper SlowestLineTenths(const LocationKey& location) const;
    int MinesCount() const;
    // The shop's doublers of the active and the passive income.
    bool ActiveDoubler() const;
    bool PassiveDoubler() const;
    // The passive boost of a location's offline income, at least 1.
    double PassiveProductionBoost(const LocationKey& location) const;
    void Subscribe(engine::Event<>& event);
    // The controller of a group; null when the scene has none.
    IProductionController* Controller(ProductionGroup group) const;

    std::vector<engine::Subscription> m_Subscriptions;
    std::map<ProductionGroup, IProductionController*> m_Controllers;
    bool m_Resolved = false;
    Hollin::Inject<CoreGameplay::ShaftHardPrice::ShaftHardPriceController> m_ShaftHardPriceController{this};
    Hollin::Inject<IProductionControllersContainer> m_ProductionControllersContainer{this};
    Hollin::Inject<IBoosterController> m_BoosterController{this};
    Hollin::Inject<IAdsBonusController> m_AdsBonusController{this};
    Hollin::Inject<IAchievementController> m_AchievementController{this};
    Hollin::Inject<IManagerController> m_ManagerController{this};
    Hollin::Inject<ICardsCollection> m_CardsCollection{this};
    Hollin::Inject<IResearchLocationBonus> m_ResearchLocationBonus{this};
    Hollin::Inject<IPassiveBoostController> m_PassiveBoostController{this};
    // No doubler is owned and no shaft stands where these are missing.
    Hollin::InjectOptional<IShopDoublers> m_Shop{this};
    Hollin::InjectOptional<IMinesState> m_Mines{this};
};

HOLLIN_CLASS(ProductionMaster, .MonoController().Implements<MasterFSM::IControlEntity, IProductionIncome, IProductionBonus,
                                                            ILocationIncomeForTime>().Stage("GameScenePhase2", 4600));
