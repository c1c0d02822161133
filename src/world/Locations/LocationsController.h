#pragma once
// The player's map of islands and mine locations: which are known, opened and active, which
// can be bought next, the switch from one location to another, and the income a location
// earned while nobody watched it (on return to the game and on entering it again).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "production/IEventMineView.h"
#include "production/ILocationIncomeForTime.h"
#include "production/ILocationChangeReciver.h"
#include "production/ILocationsState.h"
#include "production/ILocationsViewSource.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IManagerController.h"
#include "production/LocationsConfigController.h"
#include "production/OpenNewLocationController.h"
#include "production/Trade/ITradeController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/GlobalLocationData.h"
#include "world/Locations/ICurrencySprites.h"
#include "world/Locations/ICurrentLocation.h"
#include "world/Locations/IDownloadBundleNowWindow.h"
#include "world/Locations/IMapWindow.h"
#include "world/Locations/ILocationsViewLoader.h"
#include "world/Locations/LocationAssetPathBuilder.h"
#include "world/Locations/LocationViewAssetsBridge.h"

class LocationsController final : public SoloController<LocationsController>,
                                  public Hollin::Injectable,
                                  public MasterFSM::IControlEntity,
                                  public IDataController,
                                  public IForceSaveRequester,
                                  public IGameFocusListener,
                                  public IGameExitListener,
                                  public ILocationsState,
                                  public ILocationsViewSource,
                                  public ICurrentLocation,
                                  public ICurrencySprites {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

    // Seconds of passive time above which entering a location offers what it earned.
    static constexpr float m_MinTimeEarn = 5.0f;

    // How the last offline income on return (or on entering a location) was settled.
    struct OfflineIncome {
        enum class Outcome { None, Credited, Offered, Owed, WaitsForMap, Collected };
        LocationKey key;
        float seconds = 0;
        BigIntegerWrapper amount;
        Outcome outcome = Outcome::None;
    };

    LocationsController();
    ~LocationsController() override;

    // Events.
    engine::Event<LocationKey>& OnLocationBuy() { return m_OnLocationBuy; }
    engine::Event<LocationKey>& OnLocationLeave() { return m_OnLocationLeave; }
    engine::Event<LocationKey>& OnLocationChange() { return m_OnLocationChange; }
    engine::Event<Island>& OnChangeIsland() { return m_OnChangeIsland; }
    engine::Event<LocationKey>& OnAfterLocationChange() override { return m_OnAfterLocationChange; }

    // The active location.
    LocationKey CurrentKey() const override;
    Island CurrentIsland() const override { return CurrentKey().island; }
    Location CurrentLocation() const { return CurrentKey().location; }
    // The wallet island of the active location: the event island pays from the first island's.
    Island CurrentSoftIsland() const;
    LocationKey GetCurrentLocationKey() const { return LocationKey(CurrentIsland(), CurrentLocation()); }
    const std::vector<LocationKey>& BuyableLocations() const { return m_BuyableLocations; }
    const std::vector<AllLocationsOpen>& AllLocationsOpenOnIsland() const { return m_AllLocationsOpenOnIsland; }
    std::vector<Island> PlayAbleIsland() const;
    // Null before the save is loaded.
    const GlobalLocationData* Data() const { return m_Data.get(); }
    std::optional<std::vector<LocationKey>> OpenedLocationKeys() const override;

    bool HasLocation(const LocationKey& key) const;
    bool IsLocationOpen(const LocationKey& key) const;
    bool IsCurrentLocation(const LocationKey& key) const { return key == CurrentKey(); }
    bool IsLocationBuyable(const LocationKey& key) const;
    int GetCountBoughtMinesAtIsland(Island island) const;
    bool CheckIsContinent() const { return IsContinent(CurrentIsland()); }

    std::shared_ptr<LocationConfig> GetLocationConfig(const LocationKey& key) const;
    std::shared_ptr<LocationConfig> GetCurrentLocationConfig() const { return GetLocationConfig(CurrentKey()); }
    std::shared_ptr<LocationConfig> GetActiveLocationConfig() const { return GetCurrentLocationConfig(); }
    std::shared_ptr<std::vector<std::shared_ptr<LocationConfig>>> GetBuyableLocationConfig() const;
    // The same locations' configs without their line configs (see GetLocationDesigns).
    std::vector<std::shared_ptr<LocationConfig>> GetBuyableLocationDesigns() const;
    // Nothing (logged) when the location has no prestige table.
    std::optional<BigIntegerWrapper> GetLocationBuyPrice(const LocationKey& key) const;
    int GetPrestigeBuyPrice(const LocationKey& key) const;

    std::string GetCurrentSpriteCurrency() const override { return GetSpriteCurrency(CurrentIsland()); }
    std::string GetCurrentSpriteCurrency(const LocationKey& key) const { return GetSpriteCurrency(key.island); }
    std::string GetSpriteCurrency(const LocationKey& key) const { return GetSpriteCurrency(key.island); }
    std::string GetSpriteCurrency(Island island) const override;
    std::string GetCurrentSpriteLotOfMoney() const { return GetCurrentSpriteLotOfMoney(CurrentKey()); }
    std::string GetCurrentSpriteLotOfMoney(const LocationKey& key) const;
    std::string GetCurrentSpriteCurrencyInstantCash() const { return GetCurrentSpriteCurrencyInstantCash(CurrentKey()); }
    std::string GetCurrentSpriteCurrencyInstantCash(const LocationKey& key) const;
    std::string GetCurrentCurrencyIconByIndex(const LocationKey& key, int iconIndex) const;
    std::shared_ptr<const ParalaxConfig> GetParalaxConfigAtLocation(const LocationKey& key) override;
    std::unique_ptr<LocationViewAssetsBridge> ConfigureViewAssetsBridge();

    // Buying pays the location's price from the soft wallet of `islandSoft`, opens the
    // location and enters it. An opened location or one without a record is refused before
    // anything is paid.
    void BuyLocation(const LocationKey& key, Island islandSoft);
    void BuyLocation(const BigIntegerWrapper& price, const LocationKey& key, Island islandSoft, const std::function<void()>& completeCallback,
                     bool isFree);
    bool TryBuyLocation(const LocationKey& key, Island islandSoft);
    void OpenLocation(const LocationKey& key);
    void OpenEventLocation();
    void OpenWeekendLocation();
    // Developer command.
    void OpenAllLocation();
    void ShowPopap(const LocationKey& key);
    void SetLocation(const LocationKey& key);
    void FindNextLocation();

    // Passive income.
    float GetLocationPassiveTime(const LocationKey& key) const;
    BigIntegerWrapper GetLocationPassiveCollected(const LocationKey& key) const;
    void ClearLocationCollected(const LocationKey& key);
    void ClearAllLocationsCollected();
    // Pays each listed location what it earned while passive, times `multiplier`, into the
    // wallet of its own island, and starts only those locations' passive time again. The
    // active location and locations not open are skipped. Returns what was credited in all.
    BigIntegerWrapper CollectPassive(const std::vector<LocationKey>& keys, double multiplier);
    void CalculatedAfkEarn();
    const OfflineIncome& LastOfflineIncome() const { return m_LastOfflineIncome; }

    int LoadOrder() const override { return 10; }
    std::unique_ptr<::Data> GetSave() override;
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "LocationsController"; }
    std::string RecordTypeName() const override { return GlobalLocationData().RecordTypeName(); }
    // Raised with every settled offline income, so the stamp and the credit reach disk together.
    engine::Event<>& OnForceSave() override { return m_OnForceSave; }
    void BeforeExit() override;
    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;
    MasterFSM::OperationStatus PostInit() override;
    void OnFocus(bool focused) override;

    // The location's scenery is here; otherwise the download window shows and the loading starts.
    bool CheckDownloadBundle(const LocationKey& key);

private:
    void Preload();
    void Init();
    std::unique_ptr<GlobalLocationData> DefaultData();
    void CheckUpdateData(const LocationKey& key);
    void SetDataWhithUpdate();
    void SetAllLocationsOpenOnIsland();
    void CheckBuyable(const std::vector<Island>& islands);
    LocationKey GetBгyableLocation(const std::vector<const LocationData*>& locationDatas);
    AllLocationsOpen* FindAllOpen(Island island);
    const AllLocationsOpen* FindAllOpen(Island island) const;
    LocationData* Find(const LocationKey& key) const;
    // The record of a location that may be bought; null (logged) otherwise.
    LocationData* RecordToBuy(const LocationKey& key);
    void OnBought(const LocationKey& key, LocationData& record);
    void SelectLocation(const LocationKey& key);

    void Calculate();
    void CheckCollectOnSwitch(const LocationKey& key);
    void Offer(const LocationKey& key, const BigIntegerWrapper& amount, float seconds);
    void Collect(int offer, const LocationKey& key, const BigIntegerWrapper& credited);
    // The income's period is paid: the location's passive time starts again now.
    void Settle(const LocationKey& key);
    void Report(const LocationKey& key, float seconds, const BigIntegerWrapper& amount, OfflineIncome::Outcome outcome);
    SoftCurrencyController* Soft() const;
    LocationsConfigController* Configs() const;

    std::unique_ptr<GlobalLocationData> m_Data;
    std::vector<LocationKey> m_BuyableLocations;
    std::vector<AllLocationsOpen> m_AllLocationsOpenOnIsland;
    LocationAssetPathBuilder m_AssetPathBuilder;
    std::unique_ptr<LocationViewAssetsBridge> m_ViewAssetBridge;
    bool m_IsCanOpenCollectWindow = false;
    // The offer the collection window shows; only that one pays, once.
    int m_OfferSerial = 0;
    bool m_OfferOpen = false;
    LocationKey m_OfferKey;
    OfflineIncome m_LastOfflineIncome;

    Hollin::InjectList<ILocationChangeReciver> m_locationChangeRecivers{this};
    Hollin::Inject<LocationsConfigController> m_LocationsConfigController{this};
    Hollin::InjectList<ILocationsViewLoader> m_ViewCollector{this};
    Hollin::Inject<IEventMineView> m_EventMine{this};
    Hollin::Inject<CoreGameplay::Mine::OpenNewLocationController> m_NewLocations{this};
    Hollin::Inject<IManagerController> m_Managers{this};
    Hollin::Inject<IMinesState> m_Mines{this};
    Hollin::Inject<ITradeController> m_Trade{this};
    // The production master's income figures: nothing is earned without it.
    Hollin::InjectOptional<ILocationIncomeForTime> m_Income{this};
    // The map closes when a location is entered; the notice tells that a location's scenery
    // is still downloading. A scene without either goes on without it.
    Hollin::InjectOptional<IMapWindow> m_Map{this};
    Hollin::InjectOptional<IDownloadBundleNowWindow> m_DownloadNotice{this};

    engine::Event<LocationKey> m_OnLocationBuy;
    engine::Event<LocationKey> m_OnLocationLeave;
    engine::Event<LocationKey> m_OnLocationChange;
    engine::Event<Island> m_OnChangeIsland;
    engine::Event<LocationKey> m_OnAfterLocationChange;
    engine::Event<> m_OnForceSave;
    engine::Subscription m_SelectLocation;
};

HOLLIN_CLASS(LocationsController, .MonoController().Implements<MasterFSM::IControlEntity, IDataController, IForceSaveRequester, IGameFocusListener,
                                                                 IGameExitListener, ICurrentLocation, ICurrencySprites, ILocationsState,
                                                                 ILocationsViewSource>().Stage("GameScenePhase2", 1300));
