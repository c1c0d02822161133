#pragma once
// The income boost of watched videos. Each mine location has its own boost: a video from the
// boost window adds time to the current location's countdown, up to a cap, and while the
// countdown runs the location's income is multiplied. The time per video, the cap and the
// multiplier each grow with research. The countdowns are saved and measured against the
// clock, so a boost keeps running while the game is closed, and offline income counts it for
// the part of the closed time it covered.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdsBonus/AdsBonusConfig.h"
#include "ads/AdsBonus/AdsBonusData.h"
#include "ads/AdsBonus/IAdsBonusViews.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Notifications/INotificationSwitch.h"
#include "core/Notifications/IPushNotificationsController.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Event.h"
#include "production/GlobalData.h"
#include "production/ILocationChangeReciver.h"
#include "production/Interfaces/IAdsBonusController.h"
#include "production/Interfaces/IAdsBonusSpeedUp.h"
#include "production/Interfaces/IResearchAdBoost.h"

class AdsBonusController final : public SoloController<AdsBonusController>,
                                 public MasterFSM::IControlEntity,
                                 public IDataController,
                                 public ILocationChangeReciver,
                                 public IPushNotificationsController,
                                 public IAdsBonusController,
                                 public IAdsBonusSpeedUp,
                                 public Hollin::Injectable {
public:
    static constexpr const char* m_PushTitle = "Push_AdBoostIsOver3_Title";
    static constexpr const char* m_PushDescription = "Push_AdBoostIsOver3_Description";
    static constexpr const char* m_WatchAdsWindow = "WatchAdsWindow";

    // ---- set in the scene ----
    // Read from the data asset when not set.
    std::shared_ptr<const AdsBonusConfig> config;
    ISpeedUpButton* button = nullptr;
    ISpeedUpButton* buttonOnBooster = nullptr;
    // The container's boost window when not set.
    IAdsBonusWindow* window = nullptr;

    // ---- derived values, read anew on every use ----
    float AdsBonusTime() const;
    float CurrentMultMaxTime() const;
    float MaxTime() const;
    float AdsBonusMul() const;

    // ---- what production and the screens read ----
    float GetLocationBonus(const LocationKey& location) const override;
    float GetActiveLocationBonus() const;
    bool IsLocationActive(const LocationKey& location) const;
    float GetLocationTimeLeft(const LocationKey& location) const override;
    double GetBonusForTimeRegion(const LocationKey& location, const DateTime& start, float length) const override;
    engine::Event<>& OnLocatalAds() override { return m_OnAnyLocatalAds; }
    // (location) a location's boost was extended.
    engine::Event<LocationKey>& OnLocatalAdsAt() { return m_OnLocatalAds; }
    engine::Event<>& OnGlobalAds() { return m_OnGlobalAds; }

    // ---- operations ----
    void SpeedUpAll() override;
    void AddBonus(const LocationKey& key);
    void AddBonus();
    // The HUD button: closes the boost window when it is open, otherwise opens it filled.
    void ListenButtonClick();
    // A video of the boost window paid out: the active location's boost grows.
    void AListenAdsWatchedForLocation();
    void ValidateButton();
    std::optional<std::vector<PushInfo>> GetPushes() override;
    void ListenBuyLocation(const LocationKey& key);
    void LocationChanged(const LocationKey& key) override;
    void AfterLocationChanged(const LocationKey& key) override;

    int LoadOrder() const override { return 10; }
    std::unique_ptr<::Data> GetSave() override;
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "AdsBonusController"; }
    std::string RecordTypeName() const override { return GlobalData<AdsBonusData>().RecordTypeName(); }
    GlobalData<AdsBonusData>* Data() { return m_Data.get(); }

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

protected:
    void OnDestroy() override;

private:
    void Preload() { SetInstance(this); }
    const AdsBonusConfig& Config() const;
    const AdsBonusData* Entry(const LocationKey& key) const;
    // The entry's boost becomes min(time left + one video, cap), starting now.
    void Extend(AdsBonusData& entry);
    void AddLocationEntry(const LocationKey& key);
    void ShowFinalWindow(const std::string& locationName) const;
    // The research's factors; every factor is 1 without the lab.
    const IResearchAdBoost* Lab() const { return m_Lab.Get(); }

    std::unique_ptr<GlobalData<AdsBonusData>> m_Data;
    mutable std::shared_ptr<const AdsBonusConfig> m_LoadedConfig;
    engine::Event<LocationKey> m_OnLocatalAds;
    engine::Event<> m_OnAnyLocatalAds;
    engine::Event<> m_OnGlobalAds;
    std::vector<engine::Subscription> m_Subscriptions;
    Hollin::InjectOptional<IResearchAdBoost> m_Lab{this};
    Hollin::InjectOptional<IAdsFinalWindow> m_FinalWindow{this};
    Hollin::InjectOptional<IAdsBonusWindow> m_Window{this};
    // Without the switch the reminder is sent.
    Hollin::InjectOptional<INotificationSwitch> m_Notifications{this};
};

HOLLIN_CLASS(AdsBonusController, .MonoController()
                                     .Implements<MasterFSM::IControlEntity, IDataController, ILocationChangeReciver, IPushNotificationsController,
                                                 IAdsBonusController, IAdsBonusSpeedUp>()
                                     .Stage("GameScenePhase2", 2400));
