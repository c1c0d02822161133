/*
 * Sets up two mechanics over one shared button and decides, cycle by cycle, which of them runs.
 * PostInit loads the tables, builds both mechanics through BuildMechanic, then either starts a
 * cycle or waits for an added mine to meet IsUnlocked. Each mechanic gets callbacks into the
 * controller, and one of them leads back to StartMechanic, where the schedule is read again.
 * m_SelectedMechanic points at the chosen mechanic without owning it. The callbacks hold a checked
 * reference to the controller, so they do nothing once it is gone.
 */
#include "events/Jackpot/JackpotController.h"

#include "core/Hollin/Beans.h"
#include "core/TextLib.h"
#include "core/Timer/TimeMaster.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsConfig.h"
#include "events/Jackpot/Checkers/JackpotAdsStateChecker.h"
#include "events/Jackpot/Checkers/LocationIncomeChecker.h"
#include "events/Jackpot/Checkers/OpenWindowChecker.h"
#include "events/Jackpot/JackpotConfigConfigurator.h"
#include "events/Jackpot/JackpotIncome.h"
#include "events/Jackpot/JackpotRewardCollector.h"
#include "events/Jackpot/JackpotRewardHolder.h"
#include "events/Jackpot/JackpotTimerHolder.h"
#include "events/Jackpot/Mechanic/JackpotMechanic.h"
#include "events/Jackpot/RobParty/JackpotRobPartyRewardHolder.h"
#include "events/Jackpot/RobParty/JackpotRobPartyRewardsConfig.h"
#include "events/Jackpot/RobParty/JackpotRobPartySchedule.h"
#include "events/Jackpot/TimeSelector.h"
#include "events/Jackpot/Views/JackpotWindowConfigurator.h"
#include "events/Jackpot/Views/JackpotWindowManager.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "ui/Hud/CurrencyIndicator.h"
#include "ui/Hud/CurrencyIndicators.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/GameUI.h"
#include "world/FlyCurrency/FlyCurrencyController.h"
#include "world/Locations/ICurrentLocation.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"
#include "ads/NoAds/VideoAdsReport.h"

namespace Jackpot {

using JackpotMechanic::Runtime::IButtonManager;
using JackpotMechanic::Runtime::IJackpotRewardHolder;

namespace {
// Looks the button up again on each call instead of keeping a raw pointer, so a mechanic that
// outlives the scene's button makes calls without effect.
class ButtonProxy final : public IButtonManager {
public:
    explicit ButtonProxy(SceneRef<IButtonManager> button) : m_Button(button) {}
    void Init(std::function<void()> clickCallback) override {
        if (auto* b = m_Button.Get()) b->Init(std::move(clickCallback));
    }
    void ShowButton(bool party) override {
        if (auto* b = m_Button.Get()) b->ShowButton(party);
    }
    void HideButton(bool party) override {
        if (auto* b = m_Button.Get()) b->HideButton(party);
    }
    void SetInteractable(bool interactable) override {
        if (auto* b = m_Button.Get()) b->SetInteractable(interactable);
    }
    void HideFunnyButton(bool party) override {
        if (auto* b = m_Button.Get()) b->HideFunnyButton(party);
    }

private:
    SceneRef<IButtonManager> m_Button;
};
}  // namespace

MasterFSM::OperationStatus JackpotController::PreInit() {
    Preload();
    m_Constants = JackpotConstants{};
    return MasterFSM::kDone;
}

// Loads in order of need: tables, switch, config, reward holders, button, mechanics. The early
// exits also return kDone, so a jackpot that is off does not hold up the start of the game; IsOn()
// then stays false because no mechanic was built.
MasterFSM::OperationStatus JackpotController::PostInit() {
    auto* provider = m_ConfigsProvider.Get();
    if (provider) {
        if (auto rewards = provider->TryGetConfig<JackpotRobPartyRewardsConfig>(); rewards.Success) m_JackpotRobPartyRewardsConfig = rewards.Value;
    }
    // A lack of party rewards does not end the setup: the plain jackpot needs only the constants.
    if (!m_JackpotRobPartyRewardsConfig)
        engine::Debug::LogError(std::string("Jackpot >>> could not get ") + JackpotConstants::RobPartyRewardsTable + ": the rob party has nothing to offer");
    if (provider)
        if (auto constants = provider->TryGetConfig<ConstantsBalance::ConstantsConfig>(); constants.Success) m_ConstantsConfig = constants.Value;
    if (!m_ConstantsConfig) {
        engine::Debug::LogError("Could not get ConstantsConfig");
        engine::Debug::Log("Jackpot >>> Off Jackpot");
        return MasterFSM::kDone;
    }
    if (!m_ConstantsConfig->GetValue<bool>(JackpotConstants::EnableJackpotKey, JackpotConstants::EnableJackpotDefault)) {
        engine::Debug::Log("Jackpot >>> Off Jackpot");
        return MasterFSM::kDone;
    }

    m_JackpotConfig = JackpotConfigConfigurator(m_ConstantsConfig, m_Constants).GetConfig();
    // Plain pointers taken once and copied into both holders. Either may be null, and the objects
    // behind them must outlive the holders.
    const JackpotIncome income{m_Income.Get(), m_Locations.Get()};
    m_RewardHolder = std::make_shared<JackpotRewardHolder>(m_JackpotConfig, income);
    m_RewardRobPartyHolder = std::make_shared<JackpotRobPartyRewardHolder>(m_JackpotRobPartyRewardsConfig, income);

    // Must come before BuildMechanic, which hands the proxy's raw pointer to both mechanics.
    m_ButtonProxy = std::make_unique<ButtonProxy>(m_JackpotButton);
    m_JackpotOldMechanic = BuildMechanic(m_JackpotWindow, m_RewardHolder, JackpotConstants::AnalyticsSource, false);
    // Config and party holder are already in place here, as IsRobPartyOn() answers false without
    // them and the choice below depends on it.
    m_JackpotRobPartyMechanic = BuildMechanic(m_JackpotRobPartyWindow, m_RewardRobPartyHolder, JackpotConstants::RobPartyAnalyticsSource, true);
    (IsRobPartyOn() ? m_JackpotRobPartyMechanic : m_JackpotOldMechanic)->Init();

    if (IsUnlocked()) {
        StartMechanic();
    } else if (auto* mines = m_Mines.Get()) {
        engine::Ref<JackpotController> self(this);
        // The event's argument is ignored; each added mine just repeats the full unlock test.
        // StartMechanic drops this subscription, so the unlock happens once.
        m_OnMineAdded = mines->OnMineAdded().Subscribe([self](int) {
            if (self && self->IsUnlocked()) self->StartMechanic();
        });
    }
    // Filled in even while the jackpot is locked, because the window may first be shown by a much
    // later cycle.
    if (IJackpotRobPartyStartWindow* start = m_JackpotRobPartyStartWindow.Get())
        start->SetSettings(TextLib::ToDaysTime(m_JackpotConfig->RobPartyDuration(), true));
    return MasterFSM::kDone;
}

void JackpotController::OnDestroy() {
    m_OnMineAdded = {};
    // Cleared before the mechanics are freed, since it points into one of them. The subscription
    // goes first, so that no added mine can start a cycle during the teardown.
    m_SelectedMechanic = nullptr;
    m_JackpotOldMechanic.reset();
    m_JackpotRobPartyMechanic.reset();
}

// The two kinds differ only in window, reward holder, analytics source and party flag. Each gets
// timers, checkers and a collector of its own, while the button, the config and the reward window
// are shared.
std::unique_ptr<JackpotController::Mechanic> JackpotController::BuildMechanic(SceneRef<IJackpotWindow> window,
                                                                               std::shared_ptr<IJackpotRewardHolder> holder,
                                                                               const std::string& analyticsSource, bool party) {
    using JackpotMechanic::JackpotTimerHolder;
    using JackpotMechanic::TimeSelector;
    engine::Ref<JackpotController> self(this);
    JackpotMechanic::Runtime::JackpotMechanic::Parts parts;
    parts.timerHolder = std::make_unique<JackpotTimerHolder>(std::make_unique<TimeSelector>());
    parts.extraTimerHolder = std::make_unique<JackpotTimerHolder>(std::make_unique<TimeSelector>());
    // Not owned: m_ButtonProxy has to live longer than both mechanics.
    parts.buttonManager = m_ButtonProxy.get();
    parts.windowManager = std::make_unique<JackpotWindowManager>(window, m_RewardWindow, std::make_unique<JackpotWindowConfigurator>(),
                                                                 RewardViewConfiguratorsContainer::Instance());
    parts.rewardHolder = holder;
    parts.config = m_JackpotConfig;
    // Shares the holder with the mechanic, so the claim grants from the same holder that the
    // mechanic works with.
    parts.rewardCollector = std::make_unique<JackpotRewardCollector>(holder);
    parts.stateCheckers.push_back(std::make_unique<OpenWindowChecker>());
    parts.stateCheckers.push_back(std::make_unique<JackpotAdsStateChecker>());
    parts.stateCheckers.push_back(std::make_unique<LocationIncomeChecker>());
    // The source is captured by value, because the parameter is a reference that may not outlast
    // this call.
    parts.sendAnalytic = [self, analyticsSource] {
        if (self) self->SendAnalytic(analyticsSource);
    };
    parts.completeWaitingTimer = [self] {
        if (self) self->СompleteWaitingTimer();
    };
    parts.rewardAnimation = [self] {
        if (self) self->PlayCoinAnimation();
    };
    // Goes through the controller rather than restarting the mechanic itself, so the next cycle
    // can switch to the other kind.
    parts.startMechanic = [self] {
        if (self) self->StartMechanic();
    };
    parts.isParty = party;
    return std::make_unique<JackpotMechanic::Runtime::JackpotMechanic>(std::move(parts));
}

// Either condition is enough. With the default minimum of 3, two shafts and no prestige stay
// locked, three shafts unlock, and so does prestige level 1 with no shafts at all. A missing
// service simply fails its half of the test.
bool JackpotController::IsUnlocked() const {
    const auto* mines = m_Mines.Get();
    const auto* prestige = m_PrestigeController.Get();
    const int minShafts = m_ConstantsConfig ? m_ConstantsConfig->GetValue<int>(JackpotConstants::MinShaftForEnableKey, JackpotConstants::MinShaftForEnableDefault)
                                            : JackpotConstants::MinShaftForEnableDefault;
    if (mines && mines->GetCountOpenShaftInMine(m_Constants.TargetLocation) >= minShafts) return true;
    return prestige && prestige->FindPrestigeLevel(m_Constants.TargetLocation).value_or(0) > 0;
}

bool JackpotController::IsRobPartyOn() const {
    // A party without a table would offer nothing: the plain jackpot runs instead.
    if (!m_JackpotConfig || !m_RewardRobPartyHolder || !m_RewardRobPartyHolder->HasRewards()) return false;
    return JackpotRobPartySchedule::IsOn(*m_JackpotConfig, Utils::Timer::TimeMaster::Now());
}

// Runs for the first cycle and again whenever a mechanic asks for the next one.
void JackpotController::StartMechanic() {
    engine::Debug::Log("Jackpot >>> StartMechanic");
    m_OnMineAdded = {};
    // Neither mechanic exists when the feature is off or after OnDestroy.
    if (!m_JackpotOldMechanic || !m_JackpotRobPartyMechanic) return;
    // Read once, so the selection, the stopped mechanic and the event agree even if the schedule
    // turns over during this call.
    const bool party = IsRobPartyOn();
    engine::Debug::Log(party ? "Jackpot >>> RobParty Mechanic start" : "Jackpot >>> RobParty Mechanic stop");
    Mechanic* selected = party ? m_JackpotRobPartyMechanic.get() : m_JackpotOldMechanic.get();
    Mechanic* other = party ? m_JackpotOldMechanic.get() : m_JackpotRobPartyMechanic.get();
    m_SelectedMechanic = selected;
    if (!party) {
        // A plain cycle re-arms the announcement: party, party, plain, party shows the window at
        // the first and the last of these.
        m_IsShowJackpotRobPartyStartWindow = false;
        selected->Start();
    } else if (m_IsShowJackpotRobPartyStartWindow || !m_JackpotRobPartyStartWindow) {
        // Already announced during this run of party cycles, or there is no window whose closing
        // could start the mechanic.
        selected->Start();
    } else {
        // The party's first cycle begins when the player has read its announcement.
        m_IsShowJackpotRobPartyStartWindow = true;
        engine::Ref<JackpotController> self(this);
        // Set before Show(), so the callback is in place by the time the window can be closed. The
        // mechanic is checked again because OnDestroy may have freed it meanwhile.
        m_JackpotRobPartyStartWindow->SetCloseCallback([self] {
            if (self && self->m_JackpotRobPartyMechanic) self->m_JackpotRobPartyMechanic->Start();
        });
        m_JackpotRobPartyStartWindow->Show();
    }
    other->Stop();
    // Raised last, when IsRobPartySelected() already gives the new choice to the listeners.
    OnCycleStarted.Invoke(party);
}

void JackpotController::СompleteWaitingTimer() {
    // Null until the first StartMechanic and again after OnDestroy.
    if (m_SelectedMechanic) m_SelectedMechanic->CompleteWaitingTimer();
}

// Forces the party button without changing m_SelectedMechanic or asking the schedule. The rewards
// are checked here because the party mechanic is built even when its table is missing.
void JackpotController::StartRobParty() {
    if (!m_JackpotRobPartyMechanic) return;
    if (!m_RewardRobPartyHolder || !m_RewardRobPartyHolder->HasRewards()) {
        engine::Debug::LogError(std::string("Jackpot >>> the rob party cannot start: ") + JackpotConstants::RobPartyRewardsTable + " offers nothing");
        return;
    }
    m_JackpotRobPartyMechanic->ForceShow();
}

void JackpotController::SendAnalytic(const std::string& source) const {
    LogVideoAds(source);
}

// The lookups are made when the delay ends, not now, since the windows and indicators may change
// in between. If one piece is missing, only the flight is skipped: the reward is not granted here.
void JackpotController::PlayCoinAnimation() {
    engine::Ref<JackpotController> self(this);
    tween::Tween::DelayedCall(1.0f, [self] {
        if (!self) return;
        FlyCurrencyController* fly = FlyCurrencyController::Instance();
        GUIController* gui = GUIController::Instance();
        CurrencyIndicators* row = gui && gui->GetGameUI() ? gui->GetGameUI()->Indicators() : nullptr;
        CurrencyIndicator* soft = row ? row->GetActiveSoftIndicator() : nullptr;
        IJackpotRewardWindow* window = self->m_RewardWindow.Get();
        if (!fly || !soft || !window || !self->m_StartAnimPosition) return;
        fly->RunAnimationUI(window->CurrencySprite(), self->m_StartAnimPosition.Get(), soft->GetGameObject(), soft->GetIcon(), true);
    })->SetTarget(this);
}

}  // namespace Jackpot
