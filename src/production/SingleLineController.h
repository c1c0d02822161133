#pragma once
// What the lift and the warehouse share: a line that a location has once, with one level per
// location, its upgrade (prices, affordable levels, the purchase and its analytics), the
// manager effects on its parameter unit and its productivity per second. The controllers
// derive from it next to their scene component base.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "production/IHasLevel.h"
#include "production/UpgradeUtils.h"
#include "production/BalanceSettings/ILocationsBalanceHolder.h"
#include "production/ILocationsViewCollector.h"
#include "production/IProductionController.h"
#include "production/Interfaces/IAchievementController.h"
#include "production/Interfaces/ICardsCollection.h"
#include "production/Interfaces/ICardsController.h"
#include "production/Interfaces/IClueImbalance.h"
#include "production/Interfaces/IEffectHandlersCollector.h"
#include "production/Interfaces/IEffectSuperManagersController.h"
#include "production/Interfaces/IEquipmentEffectController.h"
#include "production/Interfaces/IManagerController.h"
#include "production/Interfaces/IPassiveBoostController.h"
#include "production/Interfaces/IPrestigeController.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "production/Interfaces/IUpgradeProductionWindow.h"
#include "production/Interfaces/IWorkCompleteProcessor.h"
#include "production/LocationsConfigController.h"
#include "production/UpgradableLine.h"
#include "production/LineUpgradeButton.h"
#include "production/ProdLineConfigsGroup.h"
#include "production/ProductionParamsUnit.h"
#include "production/WorkerDataCalculator.h"

class ProductionEffect;

class SingleLineController : public UpgradableLine, public IHasLevel, public IProductionController, public Hollin::Injectable {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

    // ---- set in the scene ----
    // A tap here starts the idle workers.
    engine::Ref<Utility::UIElements::CustomEventTrigger> worker_click_catcher;
    engine::Ref<LineUpgradeButton> upgrade_button;

    // The workers took new looks after a card change.
    engine::Event<> OnSwapsCard;

    // ---- upgrades ----
    // (line id, always 0; new level)
    engine::Event<int, int>& OnUpgraded() override { return m_OnUpgraded; }
    // Both the upgrade window and the level listeners read the controller's level.
    int Level() const override = 0;
    // Table costs and the line's multiplier only, against the current island's balance.
    int GetMaxLevelsToUpgrade() const override;
    // Summed row costs with the research discount, the location's cost factor and the
    // super managers' "UpgradeCost" bonus: the price the window shows and the purchase charges.
    BigIntegerWrapper GetPriceForLevels(int levels) const override;
    int PrevBigUpdate() const override;
    int MaxLvl() const override;
    int NextBigUpdate() const override;
    int NextBigUpdateReward() const override;
    int NextBigUpdateByLevel(int level) const override;
    bool HasNextBigUpdate() const;
    int PrestigeLevel() const;
    double UpgradeMul() const;
    bool HasManager() const;
    int LevelsToUpgrade() const { return m_LevelsToUpgrade; }
    const std::shared_ptr<ProdLineConfigsGroup>& Configs() const { return m_Configs; }
    // The look step of the current level.
    int ViewID() const;

    // ---- line contract ----
    ProductionGroup Group() const override { return m_LineKey.group; }
    LineUpgradeButton* GetUpgradeButton(int lineId) override;
    Utility::UIElements::CustomEventTrigger* GetProductionTrigger(int lineId) override;
    int GetLevelAtLine(int lineId) override;
    int GetMaxLevel(int) override { return MaxLvl(); }
    std::vector<EffectAtLine> GetAllEffects() override;

    // After every change of the balance and every location change: a new count is shown and
    // announced.
    void RecalculateMaxLevelsToUpgrade();
    // A manager's price effect started or ended.
    void AfterCostEffectChanged();
    // The upgrade window, aimed at this line.
    void ListenUpgradeClick();
    // The upgrade window's word on whether this line lags behind the chain.
    void ShowClueImbalance(bool checkAgain);

protected:
    explicit SingleLineController(::LineKey key) : UpgradableLine(key) {}

    // The level of the location's record; nothing without a record.
    virtual std::optional<int> LevelAt(const LocationKey& location) const = 0;
    virtual void SetRecordLevel(int level) = 0;
    virtual void ListenManagerActivated(const ::LineKey& line, const ProductionEffect* effect) = 0;
    virtual void ListenMenegerEnded(const ::LineKey& line, const ProductionEffect* effect, const std::string& reason) = 0;
    virtual void ListenManagerPlaced(const ::LineKey& line, bool placed) = 0;
    // Where a failed analytics event is reported; the class logger by default.
    virtual void LogAnalyticError(const std::string& message) const;

    // False, with "wrong line if {id}" logged, for a line id other than 0.
    bool CheckLine(int lineId) const;
    // The line's configuration at a location (views need the view collector); null, logged,
    // without one.
    std::shared_ptr<ProdLineConfigsGroup> LoadConfigs(const LocationKey& location) const;
    // The line's level table at a location, without its views; null, logged, without one.
    std::shared_ptr<const ProductionLineConfig> LoadTable(const LocationKey& location) const;
    // A new parameter unit on the active configuration's table for `location`.
    void InitProdEffects(const LocationKey& location);
    // Binds the button, the wallet and the managers; each binding replaces an earlier one.
    void InitUpgrade();
    void SubscribeManagers();
    // The affordable count and the level on the button.
    void ValidateUpgradeView();
    // Sets the level to prev + levels and charges the price. False when the line is not set
    // up, the levels go past the table's end (logged), or the wallet cannot pay (its shortage
    // popup only); `levels` may shrink to what the table has left.
    bool PayLevels(int& levels, int& prevLevel);
    // "Mine_up" with the type, then "Elevator".
    void SendUpgradeAnalytic(int newLevel, int levels, const char* type) const;
    // Puts the effect on the unit (or takes its source off); a price effect changes prices.
    // False when the event concerns another line or the line has no unit yet.
    bool ApplyManagerEffect(const ::LineKey& line, const ProductionEffect* effect);
    bool RemoveManagerEffect(const ::LineKey& line, const ProductionEffect* effect);
    bool ChangeManagerEffect(const ::LineKey& line, const ProductionEffect* effect, bool add);
    // Resources per second of the line at a location with two work phases and two walks per
    // cycle; 0 without a manager there. Another location than the active one is computed on
    // its own level table.
    // `scale` counts in that fraction of a resource (10: tenths).
    BigIntegerWrapper ProductivityAt(const LocationKey& location, double distance, double scale = 1) const;
    float SuperManagerBonus(const std::string& name) const;
    std::string ResourceIcon() const;
    // A new worker's look from the line's active card; a plain look without the cards.
    CharacterData NewLook() const;
    // The line's active card; the first male look without the cards.
    CharacterKey ActiveCardKey() const;

    std::shared_ptr<ProdLineConfigsGroup> m_Configs;
    // The location the unit was made for.
    LocationKey m_UnitLocation;
    int m_LevelsToUpgrade = 0;
    AffordableLevels m_Affordable;  // what the wallet bought when last counted

    // The neighbours, from the game scene's container; a line goes on without any of them
    // (no price factor, no manager, an empty wallet), as in a scene that lacks it.
    Hollin::InjectOptional<LocationsConfigController> m_LocationConfigs{this};
    Hollin::InjectOptional<ILocationsViewCollector> m_ViewCollector{this};
    Hollin::InjectOptional<CoreGameplay::BalanceSettings::ILocationsBalanceHolder> m_BalanceHolder{this};
    Hollin::InjectOptional<IEquipmentEffectController> m_Equipment{this};
    Hollin::InjectOptional<IEffectSuperManagersController> m_SuperManagers{this};
    Hollin::InjectOptional<IAchievementController> m_Achievements{this};
    Hollin::InjectOptional<IManagerController> m_Managers{this};
    Hollin::InjectOptional<IPrestigeController> m_Prestige{this};
    Hollin::InjectOptional<ISoftCurrencyController> m_SoftWallet{this};
    Hollin::InjectOptional<IUpgradeProductionWindow> m_UpgradeWindow{this};
    Hollin::InjectOptional<IClueImbalance> m_Clue{this};
    Hollin::InjectOptional<ICardsController> m_CardsController{this};
    Hollin::InjectOptional<ICardsCollection> m_CardsCollection{this};
    Hollin::InjectOptional<IWorkCompleteProcessor> m_WorkComplete{this};
    Hollin::InjectOptional<IPassiveBoostController> m_PassiveBoosts{this};
    Hollin::InjectOptional<IEffectHandlersCollector> m_EffectHandlers{this};

private:
    std::shared_ptr<ProductionParamsUnit> MakeUnit(std::shared_ptr<const ProductionLineConfig> table) const;

    engine::Event<int, int> m_OnUpgraded;
    std::shared_ptr<WorkerDataCalculator> m_WorkerDataCalculator = std::make_shared<WorkerDataCalculator>();
    engine::Subscription m_UpgradeClick;
    engine::Subscription m_UpgradedClue;
    engine::Subscription m_WalletChanged;
    engine::Subscription m_ManagerActivated;
    engine::Subscription m_ManagerEnded;
    engine::Subscription m_ManagerPlaced;
};
