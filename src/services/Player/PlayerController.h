#pragma once
// The player profile: a small saved record (first, last run and exit, runs of the game scene,
// purchases), the build and balance versions, the "StartRun" report, the user properties of
// every analytics event and the daily "come back" reminders while the game is away.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/Interstitial/InterstitialController.h"
#include "ads/Tickets/AdvertisingTicketController.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/Notifications/INotificationSwitch.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Notifications/IPushNotificationsController.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "production/LocationKeys.h"
#include "services/Player/IPlayerProperties.h"
#include "services/Player/PlayerData.h"
#include "services/Support/ISupportPlayerId.h"

class PlayerController final : public SoloController<PlayerController>,
                               public IDataController,
                               public IPushNotificationsController,
                               public MasterFSM::IControlEntity,
                               public IPlayerProperties,
                               public Hollin::Injectable {
public:
    // Where an outside component leaves the install's traffic source.
    static constexpr const char* kTrafficSourceKey = "traffic_source";

    int LoadOrder() const override { return 10; }
    std::unique_ptr<Data> GetSave() override;
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "PlayerController"; }
    std::string RecordTypeName() const override { return PlayerData().RecordTypeName(); }

    std::optional<std::vector<PushInfo>> GetPushes() override;

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

    int TotalInApps() const override { return m_Data->PurchaseCount; }
    // Empty until the start has run.
    std::map<std::string, nlohmann::json> GetUserProperties() const override;

    void AddPurchase() { ++m_Data->PurchaseCount; }
    DateTime FirstRun() const { return m_Data->first_run.Data(); }
    const std::string& BuildVersion() const { return m_BuildVersion; }
    const std::string& BalanceVersion() const { return m_BalanceVersion; }
    const PlayerData& Record() const { return *m_Data; }

    int GetCountMineOpen() const;
    int GetCountSuperManagersOpen() const;
    std::optional<LocationKey> GetMaxMine() const;
    LocationKey GetMaxContinentMine() const;
    // The same choices over a given list of opened locations, in opening order.
    static std::optional<LocationKey> MaxMine(const std::optional<std::vector<LocationKey>>& opened);
    static LocationKey MaxContinentMine(const std::optional<std::vector<LocationKey>>& opened);

private:
    void Preload() { SetInstance(this); }

    std::unique_ptr<PlayerData> m_Data = std::make_unique<PlayerData>();
    std::string m_BalanceVersion = "0";
    std::string m_BuildVersion;
    bool m_IsInit = false;
    // Every neighbour is optional: a scene without one reports its neutral value (no balance
    // version, no support id, nothing counted, no reminders).
    Hollin::InjectOptional<Common::ConfigsProviding::IConfigsProvider> m_Configs{this};
    Hollin::InjectOptional<ISupportPlayerId> m_Support{this};
    Hollin::InjectOptional<InterstitialController> m_Interstitials{this};
    Hollin::InjectOptional<AdvertisingTicketController> m_Tickets{this};
    Hollin::InjectOptional<EquipmentSuperManagersController> m_Equipment{this};
    Hollin::InjectOptional<INotificationSwitch> m_Notifications{this};
};

HOLLIN_CLASS(PlayerController, .MonoController()
                                   .Implements<IDataController, IPushNotificationsController, MasterFSM::IControlEntity, IPlayerProperties>()
                                   .Stage("GameScenePhase2", 500));
