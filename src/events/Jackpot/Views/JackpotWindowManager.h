/*
 * Couples two scene windows and a configurator behind the interface the jackpot mechanic calls.
 * Init hands over the callbacks and InitReward the content, while ShowWindow and ShowRewardWindow
 * open the windows, so the first two belong before the others. The configurator is owned; the
 * container and the ticket controller are plain pointers that are not deleted here.
 */
#pragma once
// The offer window of one jackpot kind and the shared reward window, as the mechanic drives
// them.
#include <memory>

#include "events/Jackpot/Mechanic/IJackpotWindowManager.h"
#include "events/Jackpot/SceneRef.h"
#include "events/Jackpot/Views/IJackpotRewardWindow.h"
#include "events/Jackpot/Views/IJackpotWindow.h"
#include "events/Jackpot/Views/IJackpotWindowConfigurator.h"

namespace Jackpot {

class JackpotWindowManager final : public JackpotMechanic::Runtime::IJackpotWindowManager {
public:
    // Without a ticket controller given, the game's is looked up for each reward.
    JackpotWindowManager(SceneRef<IJackpotWindow> jackpotWindow, SceneRef<IJackpotRewardWindow> rewardWindow,
                         std::unique_ptr<IJackpotWindowConfigurator> windowConfigurator,
                         RewardViewConfiguratorsContainer* rewardViewConfiguratorsContainer, AdvertisingTicketController* ticketController = nullptr)
        : m_JackpotWindow(jackpotWindow),
          m_RewardWindow(rewardWindow),
          m_WindowConfigurator(std::move(windowConfigurator)),
          m_RewardViewConfiguratorsContainer(rewardViewConfiguratorsContainer),
          m_TicketController(ticketController) {}

    void Init(std::function<void()> callbackOnHide, std::function<void()> collect) override;
    void InitReward(std::shared_ptr<IReward> reward, std::function<void()> rewardAnimation) override;
    void ShowWindow() override;
    void ShowRewardWindow(std::function<void()> callback) override;
    void Hide() override;

private:
    SceneRef<IJackpotWindow> m_JackpotWindow;
    SceneRef<IJackpotRewardWindow> m_RewardWindow;
    // Sole owner. When null, InitReward returns at once and both windows keep the settings they
    // had.
    std::unique_ptr<IJackpotWindowConfigurator> m_WindowConfigurator;
    // Not owned; null makes InitReward take the container's Instance().
    RewardViewConfiguratorsContainer* m_RewardViewConfiguratorsContainer = nullptr;
    // Not owned. A controller that was looked up is not stored here.
    AdvertisingTicketController* m_TicketController = nullptr;
};

}  // namespace Jackpot
