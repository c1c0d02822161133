#pragma once
// The one road of every rewarded-ad request of the game. An owner of the old no-ads product,
// or a player who holds an advertising ticket, gets the reward at once; everybody else
// watches a video. The controller also keeps the no-ads switches and hosts the no-ads offer
// modules placed under its object.
//
// Features below advertising reach it as the game's rewarded ads (services::IRewardedAds),
// so every "watch a video" button goes through here. Each request hears exactly once whether
// the reward was earned: true at once for the product or a ticket, true after a watched
// video, false when no video could be shown, it failed or it was closed early.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/NoAds/INoAdsModule.h"
#include "ads/NoAds/IRewardAdsViewer.h"
#include "ads/NoAds/NoAdsConfigContainer.h"
#include "ads/NoAds/NoAdsConstants.h"
#include "ads/Tickets/AdvertisingTicketController.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Event.h"
#include "platform/services/IRewardedAds.h"
#include "shop/StorePurchasesController.h"

class NoAdsDataController;
class AdvertisingTicketController;

class NoAdsController final : public SoloController<NoAdsController>,
                              public IRewardAdsViewer,
                              public MasterFSM::IControlEntity,
                              public IForceSaveRequester,
                              public services::IRewardedAds, public Hollin::Injectable {
public:
    // `onShow` is accepted for the callers' sake and never called.
    void ShowRewardedAd(std::function<void(bool)> callback, const std::string& source, std::function<void()> onShow) override;

    // Either product owned.
    bool WasBoughtNoAds() const;
    bool WasBoughtOldNoAds() const;
    // True when the record is there and the old product is not owned.
    bool WasNotBoughtNoAds() const;
    int ShowCount() const;
    // The "no_ads" flag of the video analytics: the old product is owned (false without a router).
    static bool NoAdsFlag() {
        const NoAdsController* router = Instance();
        return router && !router->WasNotBoughtNoAds();
    }
    // The no-ads system is on (the constants table's "IsOnNoAdsSystem").
    bool IsSystemOn() const { return m_SystemOn; }

    // ---- the game's rewarded ads ----
    // A request can be answered now: a video is loaded, the old product is owned or a ticket is held.
    bool IsRewardedReady(const std::string& placement) const override;
    void ShowRewarded(const std::string& placement, Callback callback) override;
    bool IsNoAdsOwned() const override { return !WasNotBoughtNoAds(); }

    engine::Event<bool>& IsShowRewarded() { return m_IsShowRewarded; }
    engine::Event<>& ChangeNoAdsData() { return m_ChangeNoAdsData; }
    engine::Event<>& OnForceSave() override { return m_OnForceSave; }

    // In place of what the scene holds (tests).
    void SetParts(NoAdsDataController* data, AdvertisingTicketController* tickets, INoAdsConfigContainer* config);

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

private:
    void Preload() { SetInstance(this); }
    void OnChangeData();

    NoAdsDataController* m_DataController = nullptr;
    AdvertisingTicketController* m_TicketController = nullptr;
    INoAdsConfigContainer* m_TestConfig = nullptr;
    std::unique_ptr<NoAdsConfigContainer> m_ConfigContainer;
    NoAdsConstants m_Constants;
    std::unique_ptr<IRewardAdsViewer> m_NoAdsViewer;
    std::unique_ptr<IRewardAdsViewer> m_StandartViewer;
    std::vector<INoAdsModule*> m_Modules;
    std::vector<IShowRewardAdsListener*> m_ShowAdListeners;
    bool m_SystemOn = false;
    engine::Event<bool> m_IsShowRewarded;
    engine::Event<> m_ChangeNoAdsData;
    engine::Event<> m_OnForceSave;
    Hollin::Inject<AdvertisingTicketController> m_AdvertisingTicketController{this};
    Hollin::Inject<StorePurchasesController> m_StorePurchasesController{this};
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_ConfigsProvider{this};
};

HOLLIN_CLASS(NoAdsController, .MonoController()
                                  .Implements<MasterFSM::IControlEntity, IForceSaveRequester, services::IRewardedAds>()
                                  .Stage("GameScenePhase2", 4200));
