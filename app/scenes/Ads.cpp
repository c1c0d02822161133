#include "scenes/Ads.h"

#include <memory>

#include "ads/AdsBonus/AdsBonusController.h"
#include "ads/AdsController.h"
#include "ads/NoAds/NoAdsController.h"
#include "ads/NoAds/NoAdsDataController.h"
#include "ads/Tickets/AdvertisingTicketCollector.h"
#include "ads/Tickets/AdvertisingTicketConfigParser.h"
#include "ads/Tickets/AdvertisingTicketController.h"
#include "ads/TimeService/ContainerTimeDataCreators.h"
#include "ads/TimeService/InterstitialTimeCreator.h"
#include "ads/TimeService/SavedTimeCreator.h"
#include "ads/TimeService/TimeService.h"
#include "core/Controllers/DontDesctroyObject.h"
#include "core/Hollin/Beans.h"
#include "core/SceneStart/StartSceneStartManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Desktop/SandboxAdNetwork.h"
#include "platform/services/Desktop/SandboxAdPanel.h"
#include "scenes/GameSceneParts.h"

// Plain beans the container makes at its boot: the ticket config's parser, the cool-down
// makers and their map, and the video income bonus.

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
}  // namespace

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

void AdsGameScene(engine::Scene&, GameSceneParts&) {
    using engine::GameObject;
    GameObject* noAds = GameObject::Create("NoAds");
    noAds->AddComponent<NoAdsDataController>();
    noAds->AddComponent<NoAdsController>();
    GameObject* tickets = GameObject::Create("AdvertisingTickets");
    tickets->AddComponent<AdvertisingTicketController>();
    tickets->AddComponent<AdvertisingTicketCollector>();
    GameObject::Create("TimeService")->AddComponent<Core::Ads::TimeService::TimeService>();
}

}  // namespace game::scenes
