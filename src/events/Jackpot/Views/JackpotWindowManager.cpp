/*
 * Passes callbacks, settings and show or close requests on to two scene windows. Each window is
 * fetched through its SceneRef at the moment of use, and a request whose window is absent does
 * nothing. InitReward builds one WindowSettings and gives it to both windows, so they show the
 * same reward.
 */
#include "events/Jackpot/Views/JackpotWindowManager.h"

#include "ads/Tickets/AdvertisingTicketController.h"
#include "core/Hollin/Beans.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"

namespace Jackpot {

void JackpotWindowManager::Init(std::function<void()> callbackOnHide, std::function<void()> collect) {
    // callbackOnHide is copied here because the reward window takes it by move below; hiding
    // either window reports to the same callback.
    if (IJackpotWindow* window = m_JackpotWindow.Get()) window->SetCallbacks(callbackOnHide, std::move(collect));
    if (IJackpotRewardWindow* reward = m_RewardWindow.Get()) {
        reward->SetHideCallback(std::move(callbackOnHide));
        reward->RewireCloseButton();
    }
}

void JackpotWindowManager::InitReward(std::shared_ptr<IReward> reward, std::function<void()> rewardAnimation) {
    if (!m_WindowConfigurator) return;
    AdvertisingTicketController* tickets = m_TicketController ? m_TicketController : Hollin::Beans::Find<AdvertisingTicketController>();
    RewardViewConfiguratorsContainer* views =
        m_RewardViewConfiguratorsContainer ? m_RewardViewConfiguratorsContainer : RewardViewConfiguratorsContainer::Instance();
    // The configurator gets a plain pointer; the shared_ptr parameter keeps the reward alive for
    // the length of this call.
    const WindowSettings settings = m_WindowConfigurator->Configure(reward.get(), std::move(rewardAnimation), views, tickets);
    if (IJackpotWindow* window = m_JackpotWindow.Get()) window->SetSettings(settings);
    if (IJackpotRewardWindow* window = m_RewardWindow.Get()) window->SetReward(settings);
}

void JackpotWindowManager::ShowWindow() {
    if (IJackpotWindow* window = m_JackpotWindow.Get()) window->Show();
}

void JackpotWindowManager::ShowRewardWindow(std::function<void()> callback) {
    if (IJackpotRewardWindow* window = m_RewardWindow.Get()) {
        // The callback has to be in place before the window can be closed.
        window->SetCallback(std::move(callback));
        window->Show();
    }
}

void JackpotWindowManager::Hide() {
    if (IJackpotWindow* window = m_JackpotWindow.Get()) window->Close();
}

}  // namespace Jackpot
