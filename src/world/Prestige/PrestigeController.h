#pragma once
// Prestige: a location is reset to its start (shafts, lift, warehouse, managers, rock barrier)
// for a higher prestige level, which raises its income through the location's prestige
// bonus. The controller keeps every location's level, describes the prestigeable locations
// for the prestige screens, finds the cheapest prestige, shows the side button while the
// player can afford it at the location in play, and carries out the reset.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Event.h"
#include "production/BalancePrestige/PrestigeConfig.h"
#include "production/GlobalData.h"
#include "production/Interfaces/IManagerController.h"
#include "production/Interfaces/IPrestigeController.h"
#include "production/Lift/LiftController.h"
#include "production/LocationConfig.h"
#include "production/LocationsConfigController.h"
#include "production/Mines/MinesController.h"
#include "production/Trade/TradeController.h"
#include "production/Interfaces/IResearchPrestigePrice.h"
#include "world/Blockers/BlockController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/ICurrentLocation.h"
#include "world/Locations/LocationsController.h"
#include "world/Prestige/IPrestigeScreens.h"
#include "world/Prestige/PresigeData.h"
#include "world/Prestige/PrestigeDescription.h"

class PrestigeController final : public SoloController<PrestigeController>,
                                 public MasterFSM::IControlEntity,
                                 public IDataController,
                                 public IForceSaveRequester,
                                 public IPrestigeController, public Hollin::Injectable {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;
    using PrestigeConfig = CoreGameplay::BalancePrestige::PrestigeConfig;

    // Hard currency granted after a prestige confirmed in the confirmation window.
    static constexpr int m_ValueReward = 100;
    static constexpr const char* m_SpecialNotifyType = "Prestige";
    // The side button shows only up to this level of the cheapest location.
    static constexpr int m_MaxNotifyLevel = 5;
    // Locations past this one get no description at load.
    static constexpr Location m_LastDescribedLocation = Location::Location5;

    // Raised at the end of a prestige.
    engine::Event<LocationKey> ResetPrestigeLocation;
    // What the side panel's reset buttons are given; Init adds ResetPrestige to it.
    engine::Event<LocationKey> OnResetPrestige;

    // ---- set in the scene ----
    std::string event_icon = "Prestige";
    // In place of the balance's tables (tests); null asks the locations config controller.
    std::function<std::shared_ptr<PrestigeConfig>(const LocationKey&)> m_PrestigeConfigs;
    std::function<std::shared_ptr<LocationConfig>(const LocationKey&)> m_LocationConfigs;

    // ---- start-up and persistence ----
    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;
    void Preload() { SetInstance(this); }
    void Init();
    int LoadOrder() const override { return 15; }
    std::unique_ptr<Data> GetSave() override;
    // Null builds one record of the first location at level 0.
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "PrestigeController"; }
    std::string RecordTypeName() const override { return GlobalData<PresigeData>().RecordTypeName(); }
    // Raised once by every prestige, after the reset and the new level, so both reach disk in
    // the same save pass.
    engine::Event<>& OnForceSave() override { return m_OnForceSave; }

    // ---- queries ----
    // 0 for the event island, continents and a location without a record.
    int GetPrestigeLevel(const LocationKey& key) const;
    int GetPrestigeLevel() const override;
    std::optional<int> FindPrestigeLevel(const LocationKey& key) const override;
    // The income multiplier of the location's level; see BonusOf.
    float GetPrestigeBonus(const LocationKey& key) const override;
    // The bonus factor of `level` in the table. A level past the table's end takes its last
    // entry, one before its start the first (logged): the table's -1 error value never
    // becomes an income multiplier. 1 without a table.
    static float BonusOf(const PrestigeConfig* config, int level, bool logOutside = true);
    std::shared_ptr<PrestigeConfig> GetPrestigeConfig(const LocationKey& key) const;
    std::shared_ptr<LocationConfig> GetLocationConfig(const LocationKey& key) const;
    // The price of the prestige after `level`; -1 when the table has no such entry.
    BigIntegerWrapper GetPrestigePrice(const LocationKey& key, int level) const;
    std::vector<int> GetPrestigeLevels() const;
    int GetAllPrestigeLevel() const;
    const GlobalData<PresigeData>* GetGlobalData() const { return m_GlobalData.get(); }
    const std::vector<PrestigeDescription>& Descriptions() const { return m_Descriptions; }
    // The description's record; null when it is gone.
    const PresigeData* DataOf(const PrestigeDescription& description) const;
    const PrestigeDescription* GetDescriptionByKey(const LocationKey& key) const;
    const PrestigeDescription* CheapestDescription() const;
    // A prestige of the key can be bought: its price table has a next entry.
    bool CanPrestige(const LocationKey& key) const;

    // ---- operations ----
    void ShowWindow();
    void SetDescriptions();
    // The prestige: refused (logged) when the location's price table has ended.
    bool ResetPrestige(const LocationKey& key);
    // Resets the location's lines as a prestige does, without a new level.
    void ResetLocation(const LocationKey& key);
    // Only the lines' resets (the event and weekend mines).
    void ResetEvent(const LocationKey& key);
    void FindCheapestDesc();

    // Event handlers, public for the side button and the locations controller.
    void ListenLocationBuy(const LocationKey& key);
    void ListenSoftCurrency(const BigIntegerWrapper& balance, Island island);
    void ListenEventButton(const std::string& type);
    // The confirmation window's callback after its prestige.
    void ListenBuyPrestige();

private:
    void ResetLines(const LocationKey& key);
    void AddDescription(std::size_t recordIndex);
    void RefreshPrices(const LocationKey& key);
    void SetAnalytics(const LocationKey& key) const;

    std::unique_ptr<GlobalData<PresigeData>> m_GlobalData;
    std::vector<PrestigeDescription> m_Descriptions;
    std::optional<std::size_t> m_CheapestDescription;
    // Income asks for the bonus many times a second: a level outside its table is logged once.
    mutable std::set<std::pair<LocationKey, int>> m_ReportedLevels;
    engine::Event<> m_OnForceSave;
    std::vector<engine::Subscription> m_Subscriptions;
    // Every collaborator may be missing from a scene (the tests' small ones): the prestige then
    // goes on without its part, as the wallet-less confirmation pays nothing.
    Hollin::InjectOptional<LocationsController> m_LocationsController{this};
    Hollin::InjectOptional<SoftCurrencyController> m_SoftCurrencyController{this};
    Hollin::InjectOptional<HardCurrencyController> m_HardCurrencyController{this};
    Hollin::InjectOptional<IManagerController> m_ManagerController{this};
    Hollin::InjectOptional<IPrestigeScreens> m_Screens{this};
    Hollin::InjectOptional<ICurrentLocation> m_CurrentLocation{this};
    Hollin::InjectOptional<IResearchPrestigePrice> m_PrestigePrice{this};
    Hollin::InjectOptional<LocationsConfigController> m_LocationsConfigs{this};
    Hollin::InjectOptional<MinesController> m_Mines{this};
    Hollin::InjectOptional<LiftController> m_Lift{this};
    Hollin::InjectOptional<TradeController> m_Trade{this};
    Hollin::InjectOptional<BlockController> m_Blocks{this};
};

HOLLIN_CLASS(PrestigeController, .MonoController().Implements<MasterFSM::IControlEntity, IDataController, IForceSaveRequester,
                                                              IPrestigeController>().Stage("GameScenePhase2", 1800));
