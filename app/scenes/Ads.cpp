#include "scenes/Ads.h"

#include <memory>

#include "ads/AdsBonus/AdsBonusController.h"
#include "ads/AdsController.h"
#include "ads/Interstitial/InterstitialConfigParser.h"
#include "ads/Interstitial/InterstitialController.h"
#include "ads/NoAds/NoAdsController.h"
#include "ads/NoAds/NoAdsDataController.h"
#include "ads/NoAds/NoAdsShopOfferModule.h"
#include "ads/NoAds/NoAdsSmartOfferModule.h"
#include "ads/NoAds/AdsExtensionModule.h"
#include "ads/NoAds/NoAdsIconsModule.h"
#include "screens/Ads/NoAdsScreensPrefab.h"
#include "ads/Tickets/AdvertisingTicketCollector.h"
#include "ads/Tickets/AdvertisingTicketConfigParser.h"
#include "ads/Tickets/AdvertisingTicketController.h"
#include "ads/Tickets/AdvertisingTicketViewConfigurator.h"
#include "ads/TimeService/ContainerTimeDataCreators.h"
#include "ads/TimeService/InterstitialTimeCreator.h"
#include "ads/TimeService/SavedTimeCreator.h"
#include "ads/TimeService/TimeService.h"
#include "ads/ScreenArea/SafeArea.h"
#include "ads/TopBanner/TopBannerController.h"
#include "core/Controllers/DontDesctroyObject.h"
#include "core/Hollin/Beans.h"
#include "core/SceneStart/StartSceneStartManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Desktop/SandboxAdNetwork.h"
#include "platform/services/Desktop/SandboxAdPanel.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameSceneParts.h"
#include "screens/Ads/AdsScreensPrefab.h"
#include "screens/Ads/AdsBonusWindow.h"
#include "screens/Ads/InterstitialWindow.h"
#include "screens/Ads/SpeedUpButton.h"
#include "screens/Boosters/BoostersWindow.h"
#include "screens/Map/MapWindow.h"
#include "screens/Review/ReviewWindow.h"
#include "screens/Upgrade/UpgradeProductionWindow.h"
#include "services/Player/IPlayerProperties.h"
#include "ui/Windows/WindowController.h"
#include "ads/ADSButtons/ADSButtonCheckProgress.h"
#include "screens/Ads/AdsFinalWindow.h"
#include "screens/Ads/BuyTicketWindow.h"
#include "screens/Ads/TicketInfoWindow.h"
#include "screens/Ads/NoAdsSmartOfferWindow.h"
#include "core/Hollin/ClassInfo.h"

// Plain beans the container makes at its boot: the ticket and interstitial configs' parsers,
// and the cool-down makers and their map.

namespace game::scenes {

namespace {
// The desktop's sandbox ad network for as long as the game runs, and in a window its video
// panel over everything.
class AdNetworkHolder final : public engine::Component {
protected:
    void Awake() override {
        m_Network = std::make_unique<services::SandboxAdNetwork>();
        if (services::SandboxAdNetwork::PlayerWatches()) services::SandboxAdPanel::Create(m_Network.get(), GetGameObject());
        m_Provided = Hollin::Beans::Provide<services::IAdsMediation>(m_Network.get());
    }
    void OnDestroy() override {
        m_Provided = {};
        m_Network.reset();
    }

private:
    std::unique_ptr<services::SandboxAdNetwork> m_Network;
    engine::Subscription m_Provided;
};
// The player's store purchases, for the ad policies.
int TotalInApps() {
    const auto* player = Hollin::Beans::Find<IPlayerProperties>();
    return player ? player->TotalInApps() : 0;
}

// The scene's window of class W: the one the window manager has registered (one a class),
// else the first found in the scene. Searching the whole scene for each trigger of both ad
// controllers was the largest part of the start.
template <typename W>
W* SceneWindow() {
    if (auto* windows = WindowController::Instance())
        for (Window* window : windows->Windows())
            if (auto* typed = dynamic_cast<W*>(window)) return typed;
    return engine::Engine::Get().FindObjectOfType<W>(true);
}

// A window of the scene finishing its opening (or closing), or one of its own events.
template <typename W>
engine::Subscription AtEndShow(std::function<void()> call) {
    W* window = SceneWindow<W>();
    return window ? window->OnEndShow.Subscribe([call](Window*) { call(); }) : engine::Subscription{};
}
template <typename W>
engine::Subscription AtEndClose(std::function<void()> call) {
    W* window = SceneWindow<W>();
    return window ? window->OnEndClose.Subscribe([call](Window*) { call(); }) : engine::Subscription{};
}
engine::Subscription AtSwipe(bool left, std::function<void()> call) {
    auto* window = SceneWindow<UpgradeProductionWindow>();
    if (!window) return {};
    return (left ? window->OnSwipeLeft : window->OnSwipeRight).Subscribe([call] { call(); });
}
// What makes the ad policies look again: the map opening, the boosters, review and upgrade
// windows closing, and the upgrade window's swipes.
std::vector<std::function<engine::Subscription(std::function<void()>)>> PolicyTriggers() {
    return {AtEndShow<MapWindow>,
            AtEndClose<BoostersWindow>,
            AtEndClose<ReviewWindow>,
            AtEndClose<UpgradeProductionWindow>,
            [](std::function<void()> call) { return AtSwipe(true, std::move(call)); },
            [](std::function<void()> call) { return AtSwipe(false, std::move(call)); }};
}

// The HUD's panels along the bottom edge inside one safe-area panel, which the banner raises.
// The top row and the buttons by the mine keep their places: their layout has its own margin
// under the screen's top edge. The panel goes first, under the rest of the HUD.
ScreenArea::SafeArea* WrapHudInSafeArea(engine::GameObject* hudCanvas) {
    if (!hudCanvas) return nullptr;
    std::vector<engine::GameObject*> moved;
    for (std::size_t i = 0; i < hudCanvas->GetChildCount(); ++i) {
        engine::GameObject* child = hudCanvas->GetChild(i);
        const auto* rect = child->GetComponent<ui::RectTransform>();
        // The developer panel stays over everything else of the HUD.
        if (rect && rect->GetAnchorMax().y == 0 && child->GetName() != "DebugPanel") moved.push_back(child);
    }
    engine::GameObject* panel = engine::GameObject::Create("SafeArea", hudCanvas);
    auto* rect = panel->AddComponent<ui::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    panel->SetSiblingIndex(0);
    for (engine::GameObject* child : moved) child->SetParent(panel);
    return panel->AddComponent<ScreenArea::SafeArea>();
}
}  // namespace

// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void AdsClasses() {
    Hollin::Register<::AdsBonusController,
                     ::AdsController,
                     ::InterstitialConfigParser,
                     ::InterstitialController,
                     ::NoAdsController,
                     ::NoAdsDataController,
                     ::NoAdsShopOfferModule,
                     ::NoAdsSmartOfferModule,
                     ::AdsExtensionModule,
                     ::NoAdsIconsModule,
                     ::AdvertisingTicketCollector,
                     ::AdvertisingTicketConfigParser,
                     ::AdvertisingTicketController,
                     ::AdvertisingTicketViewConfigurator,
                     ::Core::Ads::TimeService::ContainerTimeDataCreators,
                     ::Core::Ads::TimeService::InterstitialTimeCreator,
                     ::Core::Ads::TimeService::SavedTimeCreator,
                     ::Core::Ads::TimeService::TimeService,
                     ::BannerController::TopBannerController,
                     ::ADSButtons::ADSButtonCheckProgress,
                     ::AdsBonusWindow,
                     ::InterstitialWindow,
                     ::AdsFinalWindow,
                     ::BuyTicketWindow,
                     ::TicketInfoWindow,
                     ::NoAdsSmartOfferWindow>();
}

void AdsStartScene(engine::Scene&) {
    using engine::GameObject;
    using StartManager = Scenes::StartScene::StartSceneStartManager::StartSceneStartManager;
    GameObject* services = GameObject::Create("Ads");
    services->AddComponent<DontDesctroyObject>();
    services->AddComponent<AdNetworkHolder>();
    auto* ads = services->AddComponent<AdsController>();
    if (auto* manager = Hollin::Beans::Find<StartManager>())
        manager->m_References.m_AdsController = [ref = engine::Ref<AdsController>(ads)] { return ref && ref.Get()->IsAdSdkInitialized(); };
}

void AdsGameScene(engine::Scene&, GameSceneParts& parts) {
    using engine::GameObject;
    GameObject* noAds = GameObject::Create("NoAds");
    noAds->AddComponent<NoAdsDataController>();
    noAds->AddComponent<NoAdsController>();
    // The no-ads offer modules, under the controller that hosts them.
    GameObject::Create("NoAdsShopOfferModule", noAds)->AddComponent<NoAdsShopOfferModule>();
    GameObject::Create("NoAdsSmartOfferModule", noAds)->AddComponent<NoAdsSmartOfferModule>();
    GameObject::Create("NoAdsIconsModule", noAds)->AddComponent<NoAdsIconsModule>();
    auto* extension = GameObject::Create("AdsExtensionModule", noAds)->AddComponent<AdsExtensionModule>();
    GameObject* tickets = GameObject::Create("AdvertisingTickets");
    tickets->AddComponent<AdvertisingTicketController>();
    tickets->AddComponent<AdvertisingTicketCollector>();
    GameObject::Create("TimeService")->AddComponent<Core::Ads::TimeService::TimeService>();
    if (parts.rewards) parts.rewards->AddComponent<AdvertisingTicketViewConfigurator>();

    const AdsScreensPrefab::Objects screens = AdsScreensPrefab::Build(parts.windowsRoot, parts.hudCanvas);
    NoAdsScreensPrefab::Build(parts.windowsRoot);
    // The ads boost window's shortcut to the no-ads offer, handed over rather than searched for.
    if (screens.adsBonus) extension->m_View = engine::Ref<AdsExtensionView>(screens.adsBonus->GetGameObject()->GetComponentInChildren<AdsExtensionView>(true));
    auto* bonus = GameObject::Create("AdsBonus")->AddComponent<AdsBonusController>();
    bonus->button = screens.speedUp;
    bonus->window = screens.adsBonus;

    auto* interstitial = GameObject::Create("Interstitial")->AddComponent<InterstitialController>();
    interstitial->m_Window = screens.interstitial;
    // The very first gift is an hour of double income; later ones take turns.
    interstitial->m_FirstBoosterConfig = 2;
    interstitial->m_BoosterConfigs = {1, 3, 2};
    interstitial->m_Triggers = PolicyTriggers();
    interstitial->m_TotalInApps = TotalInApps;

    auto* banner = GameObject::Create("TopBanner")->AddComponent<BannerController::TopBannerController>();
    if (ScreenArea::SafeArea* hudArea = WrapHudInSafeArea(parts.hudCanvas)) banner->m_SafeArea.emplace_back(hudArea);
    banner->m_Triggers = PolicyTriggers();
    banner->m_TotalInApps = TotalInApps;
}

}  // namespace game::scenes
