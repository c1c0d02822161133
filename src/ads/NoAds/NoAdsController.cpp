/*
 * Routes rewarded-ad requests to one of two viewers and ties the no-ads record to the modules
 * under this object. PreInit publishes the instance and builds the standard viewer; Initing fills
 * in the parts, reads the switches and, with the system on, builds the no-ads viewer and starts
 * the modules. From then on a reported change of the record refreshes the modules and raises the
 * change event. With the system off, requests go to the standard viewer.
 */
#include "ads/NoAds/NoAdsController.h"

#include "ads/AdsController.h"
#include "ads/NoAds/NoAdsDataController.h"
#include "ads/NoAds/NoAdsRewardAdsViewer.h"
#include "ads/NoAds/StandardRewardAdsViewer.h"
#include "ads/Tickets/AdvertisingTicketController.h"
#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "platform/engine/GameObject.h"
#include "shop/StorePurchasesController.h"

// Call before Initing, which looks up the record and the tickets only where they are still null
// and builds its own config container only when none was given.
void NoAdsController::SetParts(NoAdsDataController* data, AdvertisingTicketController* tickets, INoAdsConfigContainer* config) {
    m_DataController = data;
    m_TicketController = tickets;
    m_TestConfig = config;
}

MasterFSM::OperationStatus NoAdsController::PreInit() {
    Preload();
    m_StandartViewer = std::make_unique<StandardRewardAdsViewer>();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus NoAdsController::Initing() {
    if (!m_StandartViewer) m_StandartViewer = std::make_unique<StandardRewardAdsViewer>();
    if (!m_DataController) m_DataController = NoAdsDataController::Instance();
    if (!m_TicketController) m_TicketController = m_AdvertisingTicketController.Get();
    // The new product bought in the store is kept here, however it was bought.
    if (auto* store = m_StorePurchasesController.Get())
        store->RegisterDelivery(m_Constants.IappType(), [this] {
            if (m_DataController) m_DataController->SetWasBought();
        });

    INoAdsConfigContainer* container = m_TestConfig;
    if (!container) {
        m_ConfigContainer = std::make_unique<NoAdsConfigContainer>(m_Constants, m_ConfigsProvider.Get());
        container = m_ConfigContainer.get();
    }
    const NoAdsConfig& config = container->GetConfig();
    m_SystemOn = config.IsOnNoAdsSystem();
    // The store delivery is registered above this exit, so a purchase is recorded even with the
    // system off. The change callback, the no-ads viewer and the modules exist only past this
    // point.
    if (!m_SystemOn) {
        DebugExtension::Log(*this, "NoAds >> System is off");
        return MasterFSM::kDone;
    }
    if (m_DataController) m_DataController->SetCallbackOnChangeData([this] { OnChangeData(); });
    m_NoAdsViewer = std::make_unique<NoAdsRewardAdsViewer>(m_DataController, m_TicketController);
    // Both lists are emptied first so that a repeated Initing does not enter a module twice. Only
    // direct children are searched, one module from each.
    m_Modules.clear();
    m_ShowAdListeners.clear();
    engine::GameObject* host = GetGameObject();
    for (std::size_t i = 0; i < host->GetChildCount(); ++i)
        if (auto* module = host->GetChild(i)->GetComponent<INoAdsModule>()) {
            m_Modules.push_back(module);
            if (auto* listener = dynamic_cast<IShowRewardAdsListener*>(module)) m_ShowAdListeners.push_back(listener);
        }
    // Two passes: each module has its data controller and config before the first refresh starts.
    for (INoAdsModule* module : m_Modules) module->Init(m_DataController, config, m_Constants);
    for (INoAdsModule* module : m_Modules) module->UpdateState();
    return MasterFSM::kDone;
}

// Modules refresh before the event goes out, so its subscribers find them up to date.
void NoAdsController::OnChangeData() {
    for (INoAdsModule* module : m_Modules) module->UpdateState();
    m_ChangeNoAdsData.Invoke();
}

bool NoAdsController::WasBoughtNoAds() const { return m_DataController && m_DataController->WasBought(); }
bool NoAdsController::WasBoughtOldNoAds() const { return m_DataController && m_DataController->WasBoughtOld(); }
// Not the plain opposite of WasBoughtOldNoAds: without a record controller both return false.
bool NoAdsController::WasNotBoughtNoAds() const { return m_DataController && !m_DataController->WasBoughtOld(); }
int NoAdsController::ShowCount() const { return m_DataController ? m_DataController->ShowCount() : 0; }

void NoAdsController::ShowRewardedAd(std::function<void(bool)> callback, const std::string& source, std::function<void()>) {
    engine::Ref<NoAdsController> self(this);
    // The caller hears the result first, even if this controller is gone by then. The forced save
    // comes last, after the callback and the listeners have made their changes.
    auto completion = [self, callback = std::move(callback)](bool success) {
        if (callback) callback(success);
        if (!self) return;
        for (IShowRewardAdsListener* listener : self->m_ShowAdListeners) listener->AtShowedRewardedAds();
        self->m_OnForceSave.Invoke();
    };
    // The no-ads viewer runs this only when it turns to a video, so a reward given for the old
    // product or a ticket does not raise the show count.
    auto start = [self] {
        if (!self) return;
        if (self->m_DataController) self->m_DataController->AddShowCount();
        self->m_IsShowRewarded.Invoke(false);
    };
    IRewardAdsViewer* viewer = m_StandartViewer.get();
    if (m_SystemOn) {
        if (m_NoAdsViewer) viewer = m_NoAdsViewer.get();
        else DebugExtension::LogError(*this, "m_NoAdsViewer is null");
    }
    // Covers a request that comes before PreInit has built the standard viewer.
    if (!viewer) {
        m_StandartViewer = std::make_unique<StandardRewardAdsViewer>();
        viewer = m_StandartViewer.get();
    }
    viewer->ShowRewardedAd(std::move(completion), source, std::move(start));
}

bool NoAdsController::IsRewardedReady(const std::string&) const {
    if (AdsController::IsRewardReady()) return true;
    // The product and tickets count only with the system on, since only the no-ads viewer honours
    // them. With no video loaded and a ticket available, the answer is true with the system on and
    // false with it off.
    if (!m_SystemOn) return false;
    return WasBoughtOldNoAds() || (m_TicketController && m_TicketController->IsTicketAvailable());
}

void NoAdsController::ShowRewarded(const std::string& placement, Callback callback) { ShowRewardedAd(std::move(callback), placement, nullptr); }
