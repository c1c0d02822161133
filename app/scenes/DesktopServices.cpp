/*
 * Offers a file-based notification schedule and an address opener to the container by interface,
 * through one component that holds both services as members.
 */
#include "scenes/DesktopServices.h"

#include <vector>

#include "core/Hollin/Beans.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Desktop/ScheduleFileNotifications.h"
#include "platform/services/Desktop/XdgUrlOpener.h"
#include "scenes/GameSceneParts.h"

namespace game::scenes {

namespace {
// The desktop's notification schedule file and address opener, for the game scene.
class PlayerServicesHolder final : public engine::Component {
protected:
    void Awake() override {
        // The addresses handed over point into this component, so both services last only as long
        // as it does.
        m_Provided.push_back(Hollin::Beans::Provide<services::ILocalNotifications>(&m_Notifications));
        m_Provided.push_back(Hollin::Beans::Provide<services::IUrlOpener>(&m_Opener));
    }

private:
    services::ScheduleFileNotifications m_Notifications;
    services::XdgUrlOpener m_Opener;
    // Declared last, so destroyed first: the subscriptions go while both services still exist.
    std::vector<engine::Subscription> m_Provided;
};
}  // namespace

void DesktopServicesGameScene(engine::Scene&, GameSceneParts&) {
    using engine::GameObject;
    GameObject::Create("PlayerServices")->AddComponent<PlayerServicesHolder>();
}

}  // namespace game::scenes
