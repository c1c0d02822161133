#pragma once
// The cycle of one jackpot button, knowing nothing of the game: wait, check the conditions,
// show the button for a while, hide it and let the owner start the next cycle; a tap opens
// the offer window, whose claim asks the collector and then shows the reward window.
#include <functional>
#include <memory>
#include <vector>

#include "core/Range.h"
#include "events/Jackpot/Mechanic/IButtonManager.h"
#include "events/Jackpot/Mechanic/IJackpotConfig.h"
#include "events/Jackpot/Mechanic/IJackpotMechanic.h"
#include "events/Jackpot/Mechanic/IJackpotRewardCollector.h"
#include "events/Jackpot/Mechanic/IJackpotRewardHolder.h"
#include "events/Jackpot/Mechanic/IJackpotTimerHolder.h"
#include "events/Jackpot/Mechanic/IJackpotWindowManager.h"
#include "events/Jackpot/Mechanic/IStateChecker.h"

namespace Jackpot::JackpotMechanic::Runtime {

class JackpotMechanic final : public IJackpotMechanic {
public:
    using Action = std::function<void()>;

    struct Parts {
        std::unique_ptr<IJackpotTimerHolder> timerHolder;
        std::unique_ptr<IJackpotTimerHolder> extraTimerHolder;
        // Shared by every kind of jackpot; it outlives the mechanic.
        IButtonManager* buttonManager = nullptr;
        std::unique_ptr<IJackpotWindowManager> windowManager;
        std::shared_ptr<IJackpotRewardHolder> rewardHolder;
        std::shared_ptr<const IJackpotConfig> config;
        std::unique_ptr<IJackpotRewardCollector> rewardCollector;
        std::vector<std::unique_ptr<IStateChecker>> stateCheckers;
        Action sendAnalytic;
        Action completeWaitingTimer;
        Action rewardAnimation;
        Action startMechanic;
        bool isParty = false;
    };

    explicit JackpotMechanic(Parts parts);
    JackpotMechanic(const JackpotMechanic&) = delete;
    JackpotMechanic& operator=(const JackpotMechanic&) = delete;

    void Init() override;
    void Start() override;
    void Stop() override;
    void CompleteWaitingTimer() override;
    void ForceShow() override;

    bool IsParty() const { return m_IsParty; }
    bool ReadyToCollect() const { return m_ReadyToCollect; }

private:
    // A callback that does nothing once the mechanic is gone: windows and buttons outlive it.
    Action Guard(void (JackpotMechanic::*method)());
    void SetDefaultState();
    void ToShowButton();
    void ShowNow();
    void HideAndRestart();
    void ClickJackpotButton();
    void CollectReward();
    void InitWindowManager();
    void StartShowingTimer();

    std::unique_ptr<IJackpotTimerHolder> m_TimerHolder;
    std::unique_ptr<IJackpotTimerHolder> m_ExtraTimerHolder;
    IButtonManager* m_ButtonManager = nullptr;
    std::unique_ptr<IJackpotWindowManager> m_WindowManager;
    std::shared_ptr<IJackpotRewardHolder> m_RewardHolder;
    std::unique_ptr<IJackpotRewardCollector> m_RewardCollector;
    std::shared_ptr<const IJackpotConfig> m_Config;
    std::vector<std::unique_ptr<IStateChecker>> m_StateCheckers;
    bool m_ReadyToCollect = false;
    Action m_SendAnalytic;
    // Kept for the owner; the cycle itself never calls it.
    Action m_СompleteWaitingTimer;
    Action m_RewardAnimation;
    Action m_StartMechanic;
    bool m_IsParty = false;
    // The delay before the owner restarts the cycle after a hide.
    Utility::Datas::Range m_EnableTime{1, 1};
    std::shared_ptr<int> m_Life = std::make_shared<int>(0);
};

}  // namespace Jackpot::JackpotMechanic::Runtime
