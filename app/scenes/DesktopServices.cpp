#include "scenes/DesktopServices.h"

#include <vector>

#include "core/Hollin/Beans.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Desktop/ScheduleFileNotifications.h"
#include "platform/services/Desktop/XdgUrlOpener.h"
#include "platform/services/Standins/RewardedAdsStandin.h"
#include "scenes/GameSceneParts.h"

namespace game::scenes {

namespace {
// Holds a platform service that runs on the frame loop for as long as the game scene lives.
template <typename Interface, typename Service>
class ServiceHolder final : public engine::Component {
protected:
    void Awake() override { m_Provided = Hollin::Beans::Provide<Interface>(&m_Service); }

private:
    Service m_Service;
    engine::Subscription m_Provided;
};
using RewardedAdsHolder = ServiceHolder<services::IRewardedAds, services::RewardedAdsStandin>;

// The desktop's notification schedule file and address opener, for the game scene.
class PlayerServicesHolder final : public engine::Component {
protected:
    void Awake() override {
        m_Provided.push_back(Hollin::Beans::Provide<services::ILocalNotifications>(&m_Notifications));
        m_Provided.push_back(Hollin::Beans::Provide<services::IUrlOpener>(&m_Opener));
    }

private:
    services::ScheduleFileNotifications m_Notifications;
    services::XdgUrlOpener m_Opener;
    std::vector<engine::Subscription> m_Provided;
};
}  // namespace

void DesktopServicesGameScene(engine::Scene&, GameSceneParts&) {
    using engine::GameObject;
    GameObject::Create("RewardedAds")->AddComponent<RewardedAdsHolder>();
    GameObject::Create("PlayerServices")->AddComponent<PlayerServicesHolder>();
}

}  // namespace game::scenes
