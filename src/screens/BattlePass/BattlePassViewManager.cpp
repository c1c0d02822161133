/*
 * Keeps the view parameters, skins and timer actions of the battle passes by pass index and opens
 * the windows that show them. A pass enters through InitBattlePass and AddBattlePassSkin, and the
 * window methods look both up again by index when called. Start, end and reward windows that open
 * by themselves wait until no window is active; such a wait is a subscription held in a member,
 * and assigning an empty one ends it. Skins are released late, since ClearBattlePassSkin holds
 * back while an end window is up or due. Coroutines test a reference to the manager after waiting,
 * before they touch it.
 */
#include "screens/BattlePass/BattlePassViewManager.h"

#include "battlepass/Orchestration/AllBattlePassController.h"
#include "battlepass/StateMachine/BattlePassStateMachineConfigurator.h"
#include "battlepass/View/BattlePassViewLevelsStatusesConfigurator.h"
#include "battlepass/View/BattlePassViewSettingsConfigurator.h"
#include "shop/Offers/IOfferPopupGate.h"
#include "content/assets/AssetController.h"
#include "core/Hollin/Beans.h"
#include "data/Localization/Localization.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "screens/Common/ScreenHelpers.h"
#include "shop/ShopController.h"
#include "shop/StorePurchasesController.h"
#include "ui/Windows/IWindowsBundlesLoader.h"
#include "ui/Windows/WindowController.h"

// The asset controller and the loader may be null, in which case Assets and DataLoader fall back
// to the injected objects. The windows are optional too, and those that are not wired are skipped.
void BattlePassViewManager::Init(FindParts find, std::function<void()> openShop, Common::Assets::AssetController* assetController,
                                 std::shared_ptr<Utility::IDataLoader> dataLoader) {
    m_FindParts = std::move(find);
    m_OpenShop = std::move(openShop);
    m_AssetController = assetController;
    m_DataLoader = std::move(dataLoader);
    BattlePassWindow* window = m_BattlePassWindow.Get();
    m_ScrollAnimator = std::make_unique<BattlePassWindowScrollAnimator>(window);
    m_OpenPremiumAnimator = std::make_unique<BattlePassWindowOpenPremiumAnimator>(window);
    m_NewLevelAnimator = std::make_unique<BattlePassNewLevelAnimator>(window);
    if (m_InfoWindow) m_InfoWindow->InitWindow();
    // The start window hands back the pass id once it has finished closing, so the pass window
    // does not open on top of it.
    if (m_StartWindow) m_StartWindow->InitWindow([this](const std::string& index) { ShowBattlePassWindow(index); });
    if (window)
        window->Init([this](const std::string& index) { OnEnableBattlePassWindow(index); }, [this] { StartCloseBattlePassWindow(); });
    if (m_SoonOverWindow) m_SoonOverWindow->InitWindow([this] { OpenShop(); });
    if (m_BattlePassGetRewardWindow)
        m_BattlePassGetRewardWindow->InitWindow(
            [this] {
                if (m_BattlePassGetRewardWindow) m_BattlePassGetRewardWindow->Close();
            },
            [this] { OpenShop(); });
    if (m_BattlePassEndWindow) m_BattlePassEndWindow->InitWindow();
    if (m_BattlePassRewardWindow) m_BattlePassRewardWindow->InitWindow();
    if (m_BattlePassRewardOfferWindow) m_BattlePassRewardOfferWindow->InitWindow();
    if (m_BattlePassDashBoardWindow) m_BattlePassDashBoardWindow->InitWindow();
    // Resolved once here, as UpdateTimer puts it in front of the soon-over countdown on every
    // tick.
    m_LocalizeText = Utility::Localization::Localize(m_LocalizeKey);
    if (m_InfoWindowButton) {
        // Earlier listeners are dropped first, so running Init again does not make one tap open
        // the info window twice.
        m_InfoWindowButton->onClick.RemoveAllListeners();
        m_InfoWindowButton->onClick.AddListener([this] { ShowInfoWindow(); });
        // Hidden until InitBattlePass has a pass to show, and hidden again by OffBattlePass.
        m_InfoWindowButton->GetGameObject()->SetActive(false);
    }
}

// The tick actions and the animation callbacks capture this object, so they are taken off the
// timer and killed before it goes.
void BattlePassViewManager::OnDestroy() {
    if (auto* timer = Timer())
        for (auto& [index, action] : m_MapUpdateTimerAction) timer->RemoveTickAction(index, action);
    if (m_BattlePassWindowAnimation) m_BattlePassWindowAnimation->Kill();
    if (m_OpenPremiumAnimator) m_OpenPremiumAnimator->StopAnimation();
}

// A finder given to Init replaces the lookup altogether. The pointers are borrowed from the pass's
// own parameters, and for an unknown index they stay unset, so callers test the ones they use and
// ask again instead of storing them.
BattlePassViewManager::PassParts BattlePassViewManager::Parts(const std::string& index) const {
    if (m_FindParts) return m_FindParts(index);
    PassParts parts;
    if (auto* all = AllBattlePassController::Instance())
        if (auto* parameters = all->GetParameters(index)) {
            parts.m_Data = parameters->m_BattlePassData;
            parts.m_Config = &parameters->m_BattlePassConfig;
            parts.m_Engine = parameters->m_BattlePassManager.get();
        }
    return parts;
}

// An object handed in wins over the injected one. Assets, DataLoader and Timer follow the same
// rule, and Windows falls back to the shared controller.
IBattlePassNotificationController* BattlePassViewManager::Notifications() const {
    return m_NotificationsGiven ? m_NotificationsGiven : m_Notifications.Get();
}
Common::Assets::AssetController* BattlePassViewManager::Assets() const {
    return m_AssetController ? m_AssetController : m_AssetControllerBean.Get();
}
// May return null when there is neither a loader nor a bundles loader; the skin then looks for its
// templates only among the registered ones.
std::shared_ptr<Utility::IDataLoader> BattlePassViewManager::DataLoader() const {
    if (m_DataLoader) return m_DataLoader;
    auto* bundles = m_WindowsBundlesLoader.Get();
    return bundles ? bundles->GetLoader() : nullptr;
}
IBattlePassTimeController* BattlePassViewManager::Timer() const { return m_TimerGiven ? m_TimerGiven : m_TimeController.Get(); }
WindowController* BattlePassViewManager::Windows() const { return m_WindowsGiven ? m_WindowsGiven : WindowController::Instance(); }
// Without a window controller this is false, so whatever would wait for other windows goes ahead
// at once.
bool BattlePassViewManager::HasActiveWindow() const {
    auto* windows = Windows();
    return windows && windows->HasActiveWindow();
}
// Gives the address of the controller's event, or null without a controller; callers test it
// before subscribing.
engine::Event<>* BattlePassViewManager::AllWindowsClosed() const {
    auto* windows = Windows();
    return windows ? &windows->OnAllWindowsClosed : nullptr;
}

// An action given to Init replaces the default, which opens the shop at its battle pass tab.
void BattlePassViewManager::OpenShop() {
    if (m_OpenShop) return m_OpenShop();
    if (auto* shop = ShopController::Instance()) shop->ShowWindowAt(ShopTabs::BattlePassOffer);
}

// ---- the passes' life ----

void BattlePassViewManager::InitBattlePass(const ::BattlePassReward& premium, const BattlePassSettings& settings, const BattlePassSettings& premiumSettings,
                                           BattlePassViewActions actions, std::optional<DateTime> startPass) {
    const std::string& id = premium.IndexBattlePass();
    // A second call for a known pass keeps the parameters built the first time, including its
    // settings and callbacks; only the info button and the purchase check below are renewed.
    if (!m_MapBattlePassViewParameters.contains(id)) {
        auto viewSettings = BattlePassViewSettingsConfigurator().Configure(&settings, &premiumSettings);
        // Returns before the button is shown, so a pass whose settings cannot be configured is
        // neither stored nor offered.
        if (!viewSettings) {
            engine::Debug::LogError("BattlePass >> BattlePassViewSettings is null");
            return;
        }
        const PassParts parts = Parts(id);
        PassView view;
        // Both settings are kept beside the view parameters because UpdateStatuses computes the
        // level statuses from them again on each call.
        view.m_Settings = settings;
        view.m_PremiumSettings = premiumSettings;
        // Buying levels is on only when the pass has a config and that config allows it; a missing
        // config counts as no.
        view.m_Parameters = std::make_unique<BattlePassViewParameters>(premium, std::move(*viewSettings), actions.m_Collect, actions.m_CollectPremium,
                                                                       actions.m_OpenOffer, actions.m_BuyLevel, startPass,
                                                                       parts.m_Config && parts.m_Config->m_IsBuyLevel);
        m_MapBattlePassViewParameters.emplace(id, std::move(view));
    }
    if (m_InfoWindowButton) m_InfoWindowButton->GetGameObject()->SetActive(true);
    // One check serves all passes and takes the index as its argument, so the latest call replaces
    // the one before.
    m_CheckBuyPass = actions.m_CheckBuyPass;
}

// The pointer is borrowed from the map entry and is null for a pass that InitBattlePass has not
// stored.
const IBattlePassViewParameters* BattlePassViewManager::GetViewParameters(const std::string& index) const {
    auto it = m_MapBattlePassViewParameters.find(index);
    return it == m_MapBattlePassViewParameters.end() ? nullptr : it->second.m_Parameters.get();
}

// Counts the opened levels from the start and stops at the first closed one, so an opened level
// behind a gap does not count: opened, opened, closed, opened gives 1. With no level opened the
// result is -1.
int BattlePassViewManager::LastReachedLevel(const BattlePassViewLevelsStatuses& statuses) {
    int opened = 0;
    for (const auto& status : statuses.Statuses()) {
        if (!status.IsOpened()) break;
        ++opened;
    }
    return opened - 1;
}

// The two status lists passed in are not read; the statuses are worked out afresh from the pass's
// record and the stored settings.
void BattlePassViewManager::UpdateStatuses(const std::string& index, const std::vector<LevelStatus>&, const std::vector<LevelStatus>&) {
    auto it = m_MapBattlePassViewParameters.find(index);
    const PassParts parts = Parts(index);
    if (it == m_MapBattlePassViewParameters.end() || !parts.m_Data) {
        engine::Debug::LogError(std::string("BattlePass >> BattlePassViewLevelsStatuses is null [") + ScreenHelpers::BoolText(true) + "], " + "or/and premium is null [" +
                                ScreenHelpers::BoolText(true) + "]");
        return;
    }
    // The record says what is collected, the points what is opened.
    const BattlePassViewLevelsStatusesConfigurator configurator(*parts.m_Data);
    const BattlePassViewLevelsStatuses statuses = configurator.Configure(&it->second.m_Settings);
    const BattlePassViewLevelsStatuses premiumStatuses = configurator.ConfigurePremium(&it->second.m_PremiumSettings);
    // Progress is taken from the free track alone; the premium statuses only go to the window.
    const int last = LastReachedLevel(statuses);
    if (m_BattlePassWindow) m_BattlePassWindow->UpdateViewStatuses(&statuses, &premiumStatuses, last);
    // With nothing reached, last is -1 and next is 0, the first level.
    const int next = last + 1;
    const auto& levels = it->second.m_Parameters->ViewSettings().LevelSettings();
    // The next level must exist in both lists, since the price comes from the statuses and the
    // points from the settings. With ten levels all reached, next is 10 and the skip window is
    // left as it was.
    if (m_SkipLevelWindow && next >= 0 && next < static_cast<int>(levels.size()) && next < static_cast<int>(statuses.Statuses().size()))
        m_SkipLevelWindow->InitWindow(std::to_string(statuses.Statuses()[static_cast<std::size_t>(next)].Price()),
                                      std::to_string(levels[static_cast<std::size_t>(next)].RequiredPoints()), it->second.m_Parameters->BuyLevel());
}

void BattlePassViewManager::NewLevel(const std::string& index) {
    BattlePassSkin* skin = GetBattlePassSkin(index);
    if (!skin) return;
    if (auto* notifications = Notifications()) {
        // The tap may come long after this call has returned, so the callback captures its own
        // copy of the id.
        const std::string id = index;
        notifications->ShowNotification(BattlePassNotificationConfig(
            id, id, skin->IconEvent(),
            [this, id] {
                // The controller is looked up again at the tap instead of being captured, so the
                // callback does not depend on the pointer seen when the notification was made.
                if (auto* n = Notifications()) n->HideNotify(id);
                ShowBattlePassWindow(id);
            },
            false, false));
    }
    if (m_BattlePassDashBoardWindow) {
        m_BattlePassDashBoardWindow->SetSkinConfig(*skin);
        m_BattlePassDashBoardWindow->Show();
    }
}

void BattlePassViewManager::ShowBattlePassReward(const std::string& index, int indexReward) {
    const IBattlePassViewParameters* parameters = GetViewParameters(index);
    if (!parameters) return;
    // With the pass bought, the reward itself is shown; otherwise the player gets the window that
    // previews the reward and leads to the shop.
    if (CheckBuyPass(index)) {
        if (!m_BattlePassRewardWindow) return;
        if (auto rewards = parameters->PassRewardsSelector().SelectRewards(indexReward)) m_BattlePassRewardWindow->SetRewards(*rewards);
        // Drops any callback an announcement has left on this shared window, so closing it here
        // does not bring up the next announced reward.
        m_BattlePassRewardWindow->SetCloseCallback({});
        m_BattlePassRewardWindow->Show();
        return;
    }
    BattlePassSkin* skin = GetBattlePassSkin(index);
    if (!m_BattlePassGetRewardWindow || !skin) return;
    // The settings go in before the reward, which is given only as an index into them.
    m_BattlePassGetRewardWindow->SetBattlePassViewSettings(parameters->ViewSettings());
    m_BattlePassGetRewardWindow->SetSkinConfig(*skin);
    m_BattlePassGetRewardWindow->SetReward(indexReward);
    m_BattlePassGetRewardWindow->Show();
}

void BattlePassViewManager::ShowPremiumBattlePassReward(const std::string& index, int indexReward) {
    const IBattlePassViewParameters* parameters = GetViewParameters(index);
    if (!m_BattlePassRewardWindow) return;
    if (parameters && CheckBuyPass(index))
        if (auto rewards = parameters->PremiumPassRewardsSelector().SelectRewards(indexReward)) m_BattlePassRewardWindow->SetRewards(*rewards);
    m_BattlePassRewardWindow->SetCloseCallback({});
    m_BattlePassRewardWindow->Show();
}

// Shows nothing yet. The rewards are stored under the pass, the free track's first and the premium
// track's after them, and AnnounceRewards shows them when the pass's end window closes.
void BattlePassViewManager::ShowRewards(const std::string& index, const std::vector<int>& passRewards, const std::vector<int>& premiumPassRewards) {
    const IBattlePassViewParameters* parameters = GetViewParameters(index);
    if (!parameters) return;
    auto lists = parameters->PassRewardsSelector().SelectRewards(&passRewards);
    auto premium = parameters->PremiumPassRewardsSelector().SelectRewards(&premiumPassRewards);
    lists.insert(lists.end(), premium.begin(), premium.end());
    m_MapRewardView[index] = std::move(lists);
    m_OnCloseEndWindowCallback = [this](const std::string& pass) { AnnounceRewards(pass); };
}

void BattlePassViewManager::AnnounceRewards(const std::string& index) {
    auto it = m_MapRewardView.find(index);
    if (it == m_MapRewardView.end() || it->second.empty() || !m_BattlePassRewardWindow) return;
    // A copy is walked, so a later ShowRewards that replaces the stored lists does not disturb the
    // sequence under way.
    m_Announcing = it->second;
    m_AnnounceNext = 0;
    // Each step shows one list and makes the window's close callback run the next. The function
    // refers to itself only weakly, as a strong reference would keep it alive for good; the close
    // callback holds the strong one between steps. With three lists, the steps show 0, 1 and 2,
    // and the fourth call finds the position at 3 and clears the callback.
    auto step = std::make_shared<std::function<void()>>();
    *step = [this, weak = std::weak_ptr<std::function<void()>>(step)] {
        if (m_AnnounceNext >= m_Announcing.size()) {
            m_BattlePassRewardWindow->SetCloseCallback({});
            return;
        }
        m_BattlePassRewardWindow->SetRewards(m_Announcing[m_AnnounceNext++]);
        // Locked while the function is running, when its owner still exists, and then passed to
        // the close callback as the new owner.
        auto self = weak.lock();
        m_BattlePassRewardWindow->SetCloseCallback([self] {
            if (self) (*self)();
        });
        m_BattlePassRewardWindow->Show();
    };
    auto start = [this, step] {
        m_AnnounceWait = {};
        (*step)();
    };
    if (HasActiveWindow() && AllWindowsClosed()) {
        m_AnnounceWait = AllWindowsClosed()->Subscribe([this, start] {
            // Checked again when the event arrives, because another listener may have opened a
            // window in the meantime.
            if (!HasActiveWindow()) start();
        });
    } else {
        start();
    }
}

// Leaves the window alone unless it is open, so no close events are raised for a window that is
// not showing.
void BattlePassViewManager::CloseBuyLevelWindow() {
    if (m_SkipLevelWindow && m_SkipLevelWindow->IsOpen()) m_SkipLevelWindow->Close();
}

void BattlePassViewManager::OffBattlePass(const std::string& index) {
    // The info button reads its pass from this member.
    m_IndexEndBattlePassWindow = index;
    if (m_InfoWindowButton) m_InfoWindowButton->GetGameObject()->SetActive(false);
    for (auto& window : m_WindowsToCloseAtEnd) {
        if (!window) continue;
        // An open window is closed, while one that is only queued is taken off the stack, or it
        // would come up after its pass has ended.
        if (window->IsOpen()) window->Close();
        else if (auto* windows = Windows()) windows->RemoveWindowFromStack(window.Get());
    }
    // A pass is queued once, however often its end is reported, so its end window does not come up
    // twice.
    if (std::find(m_MapIndexEndBattlePassWindow.begin(), m_MapIndexEndBattlePassWindow.end(), index) == m_MapIndexEndBattlePassWindow.end())
        m_MapIndexEndBattlePassWindow.push_back(index);
    if (HasActiveWindow() && AllWindowsClosed()) {
        m_EndWindowWait = AllWindowsClosed()->Subscribe([this] { OpenEndBattlePassWindow(); });
        // Clearing the skin waits for the end window.
        if (m_BattlePassEndWindow) m_BattlePassEndWindow->SetIsOpen(true);
    } else {
        OpenEndBattlePassWindow();
    }
}

void BattlePassViewManager::OpenEndBattlePassWindow() {
    if (m_MapIndexEndBattlePassWindow.empty()) {
        engine::Debug::LogError("m_MapIndexEndBattlePassWindow count <= 0");
        return;
    }
    // The pass stays at the front of the queue and the subscription stays in place, so the next
    // time all windows close this is tried again.
    if (HasActiveWindow()) return;
    const std::string index = m_MapIndexEndBattlePassWindow.front();
    m_MapIndexEndBattlePassWindow.pop_front();
    m_EndWindowWait = {};
    if (!m_BattlePassEndWindow) return;
    // The index is captured by value because the window is shared by all passes. If passes A and B
    // end together, A is taken off the queue and shown while B stays in it; closing A starts the
    // wait that brings up B.
    m_BattlePassEndWindow->SetCloseCallback([this, index] {
        if (m_OnCloseEndWindowCallback) m_OnCloseEndWindowCallback(index);
        // The next pass that ended waits for this window to have gone.
        if (!m_MapIndexEndBattlePassWindow.empty() && AllWindowsClosed())
            m_EndWindowWait = AllWindowsClosed()->Subscribe([this] { OpenEndBattlePassWindow(); });
    });
    BattlePassSkin* skin = GetBattlePassSkin(index);
    if (!skin) {
        // Takes back the open mark OffBattlePass may have set; left on, it would make
        // ClearBattlePassSkin wait for a close that does not come.
        m_BattlePassEndWindow->SetIsOpen(false);
        engine::Debug::LogError("skin with index: " + index + " not found");
        return;
    }
    m_BattlePassEndWindow->SetSkinConfig(*skin);
    // The mark only stood in for a window that was due, so it is cleared before the window really
    // opens.
    m_BattlePassEndWindow->SetIsOpen(false);
    // Lets DeferSkinRelease tell whose end window is on screen.
    m_EndWindowPass = index;
    m_BattlePassEndWindow->Show();
}

// ---- skins ----

tasks::Task<> BattlePassViewManager::AddBattlePassSkin(const std::string& index) {
    // Being in the map does not mean being filled: while the first load runs, a second call gets a
    // completed task. Callers that need a filled skin also await SkinReady.
    if (m_MapBattlePassSkin.contains(index)) return tasks::CompletedTask();
    auto task = LoadSkin(index);
    // Only a load still under way is kept, for SkinReady to hand out; one that finished at once
    // needs no waiting for.
    if (!task.IsCompleted()) m_SkinLoads[index] = task;
    return task;
}

// Returns the very task of the running load, so several callers can wait for one load without
// starting another. An unknown index or a finished load completes at once.
tasks::Task<> BattlePassViewManager::SkinReady(const std::string& index) {
    auto it = m_SkinLoads.find(index);
    if (it == m_SkinLoads.end() || it->second.IsCompleted()) return tasks::CompletedTask();
    return it->second;
}

// The index is taken by value, since the caller's string may be gone by the time the load resumes.
tasks::Task<> BattlePassViewManager::LoadSkin(std::string index) {
    if (m_MapBattlePassSkin.contains(index)) co_return;
    // In the map at once: a second request while this one loads completes at once.
    std::shared_ptr<BattlePassSkin> skin = std::make_shared<BattlePassSkin>();
    // The map and this coroutine share ownership, so a release that erases the entry during the
    // load does not destroy the skin being filled.
    m_MapBattlePassSkin[index] = skin;
    const PassParts parts = Parts(index);
    // The skin stays in the map with its default values, so later lookups still find it.
    if (!parts.m_SkinConfig) {
        engine::Debug::LogError("BattlePass >> no skin config for " + index);
        co_return;
    }
    engine::Ref<BattlePassViewManager> self(this);
    // A skin that cannot load leaves its windows plain; the pass itself runs on.
    try {
        co_await skin->SetSetting(*parts.m_SkinConfig, Assets(), DataLoader());
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("BattlePass >> the skin of ") + index + " did not load: " + e.what());
        co_return;
    }
    // The manager may have been destroyed during the load; the reference captured before the wait
    // tells.
    if (!self) co_return;
    engine::Debug::Log("Load skin BattlePass index:" + index + " completed");
}

// A pointer that is not null may still belong to a skin that is loading or failed to load. It is
// borrowed from the map and must not be kept past a release.
BattlePassSkin* BattlePassViewManager::GetBattlePassSkin(const std::string& index) {
    auto it = m_MapBattlePassSkin.find(index);
    return it == m_MapBattlePassSkin.end() ? nullptr : it->second.get();
}

// Two cases put the release off: an end window is open or marked as open, for whichever pass, or
// this pass is still queued for its own. Releasing at once would take away the sprites that window
// needs.
void BattlePassViewManager::ClearBattlePassSkin(const std::string& index) {
    if (m_BattlePassEndWindow && (m_BattlePassEndWindow->IsOpen() || EndWindowWaits(index))) return DeferSkinRelease(index);
    ReleaseBattlePassSkin(index);
}

bool BattlePassViewManager::EndWindowWaits(const std::string& index) const {
    return std::find(m_MapIndexEndBattlePassWindow.begin(), m_MapIndexEndBattlePassWindow.end(), index) != m_MapIndexEndBattlePassWindow.end();
}

void BattlePassViewManager::DeferSkinRelease(const std::string& index) {
    // Every pass that reaches its wait while an end window is up keeps its skin until its own
    // end window has gone: remembering only the last one would hold the others' assets for good.
    if (std::find(m_ClearAfterEndPasses.begin(), m_ClearAfterEndPasses.end(), index) == m_ClearAfterEndPasses.end())
        m_ClearAfterEndPasses.push_back(index);
    // One subscription serves the whole list, so a further pass only joins it.
    if (m_ClearAfterEnd) return;
    m_ClearAfterEnd = m_BattlePassEndWindow->OnEndClose.Subscribe([this](Window*) {
        // The list is taken out and the subscription dropped before the loop, because
        // DeferSkinRelease may add passes again and must then be able to subscribe anew.
        const std::vector<std::string> passes = std::move(m_ClearAfterEndPasses);
        m_ClearAfterEndPasses.clear();
        m_ClearAfterEnd = {};
        // The next pass's end window may be up already: that pass, and one whose end window
        // is still to come, wait for a later close.
        for (const std::string& pass : passes) {
            // If A's end window closes while B is still queued, A is released and B goes back on
            // the list. The same holds for B when its window has already come up by this point.
            const bool shown = m_BattlePassEndWindow && m_BattlePassEndWindow->IsOpen() && m_EndWindowPass == pass;
            if (shown || EndWindowWaits(pass)) DeferSkinRelease(pass);
            else ReleaseBattlePassSkin(pass);
        }
    });
}

void BattlePassViewManager::ReleaseBattlePassSkin(const std::string& index) {
    const PassParts parts = Parts(index);
    // A deferred release may run much later, so the state is read again: a pass that is no longer
    // waiting keeps its skin.
    if (!parts.m_Data || parts.m_Data->State() != BattlePassStateMachineConfigurator::WaitName) return;
    if (auto* notifications = Notifications()) notifications->HideNotify(index);
    auto it = m_MapBattlePassSkin.find(index);
    if (it == m_MapBattlePassSkin.end()) return;
    // The assets are unloaded by the label in the entry, not through the skin, so this happens
    // even if the skin was only partly filled.
    if (parts.m_SkinConfig) BattlePassSkin::Unload(*parts.m_SkinConfig, Assets());
    m_MapBattlePassSkin.erase(it);
    engine::Debug::Log("Clear skin index " + index);
}

// ---- countdowns ----

void BattlePassViewManager::InitTimer(const std::string& index) {
    auto* timer = Timer();
    if (!timer) return;
    // Made once per pass and reused, so that the action removed from the timer later is the same
    // one that was added.
    if (!m_MapUpdateTimerAction.contains(index))
        m_MapUpdateTimerAction.emplace(index, TimerAction{this, "view:" + index, [this, index] { UpdateTimer(index); }});
    // All known actions are taken off this pass before one is added, so opening windows again and
    // again still leaves a single update per tick.
    for (auto& [pass, action] : m_MapUpdateTimerAction) timer->RemoveTickAction(index, action);
    timer->AddTick(index, m_MapUpdateTimerAction[index]);
    // Fills the labels at once instead of leaving them blank or stale until the first tick.
    UpdateTimer(index);
}

void BattlePassViewManager::UpdateTimer(const std::string& index) {
    auto* timer = Timer();
    if (!timer) return;
    const std::string text = timer->GetTimeText(index);
    // The start and soon-over windows are written to only while active; the pass window gets the
    // index along with the text.
    if (m_StartWindow && m_StartWindow->GetGameObject()->ActiveSelf()) m_StartWindow->SetTimeText(text);
    if (m_SoonOverWindow && m_SoonOverWindow->GetGameObject()->ActiveSelf()) m_SoonOverWindow->SetTimeText(m_LocalizeText + " " + text);
    if (m_BattlePassWindow) m_BattlePassWindow->SetTimerText(index, text);
}

// ---- windows ----

void BattlePassViewManager::ShowBattlePassWindow(const std::string& index) {
    BattlePassWindow* window = m_BattlePassWindow.Get();
    const IBattlePassViewParameters* parameters = GetViewParameters(index);
    BattlePassSkin* skin = GetBattlePassSkin(index);
    // All three are needed, and the check comes before any state changes, so a failed call leaves
    // the current window and its timer as they were.
    if (!window || !parameters || !skin) {
        engine::Debug::LogError("BattlePass >> no window, view parameters or skin for " + index);
        return;
    }
    // From here on the info button explains this pass.
    m_IndexEndBattlePassWindow = index;
    window->InitBattlePass(parameters, [this](const std::string& pass) { return CheckBuyPass(pass); });
    window->SetActiveBattlePass(index);
    InitTimer(index);
    window->SetSkinConfig(*skin);
    // The pass's state is brought up to date after the window has its parameters and skin and
    // before it is shown.
    if (auto* engine = Parts(index).m_Engine) engine->UpdateState();
    window->Show();
    window->UpdateLayout();
    // An animation left from an earlier opening is killed first, or its callback could still open
    // the info window for that other pass.
    if (m_BattlePassWindowAnimation) m_BattlePassWindowAnimation->Kill();
    auto sequence = tween::Sequence::Create();
    if (m_ScrollAnimator) sequence->Append(m_ScrollAnimator->AnimateScroll());
    // Runs after the scroll has ended, so the first-time info window does not cover it.
    sequence->AppendCallback([this, index] { ShowFirstInfoWindow(index); });
    m_BattlePassWindowAnimation = sequence;
}

// Used where the skin may not be loaded yet: it is requested if absent and looked up again after
// the wait. The key is a copy because it is read after the suspension.
tasks::Task<> BattlePassViewManager::ShowInfoWindow(std::string key) {
    engine::Ref<BattlePassViewManager> self(this);
    if (!GetBattlePassSkin(key)) co_await AddBattlePassSkin(key);
    if (!self) co_return;
    BattlePassSkin* skin = GetBattlePassSkin(key);
    if (!m_InfoWindow || !skin) co_return;
    m_InfoWindow->SetSkinConfig(*skin);
    m_InfoWindow->Show();
}

// The info button's version: it takes the pass last opened or ended and shows nothing when that
// pass has no skin, without starting a load.
void BattlePassViewManager::ShowInfoWindow() {
    BattlePassSkin* skin = GetBattlePassSkin(m_IndexEndBattlePassWindow);
    if (!m_InfoWindow || !skin) return;
    m_InfoWindow->SetSkinConfig(*skin);
    m_InfoWindow->Show();
}

void BattlePassViewManager::ShowFirstInfoWindow(const std::string& index) {
    const PassParts parts = Parts(index);
    if (!parts.m_Data || parts.m_Data->IsFirstInfoShowed()) return;
    (void)ShowInfoWindow(index);
    // Marked without waiting for the window's task, so opening the pass again meanwhile does not
    // ask for it a second time.
    parts.m_Data->SetFirstInfoShowed();
}

void BattlePassViewManager::OnEnableBattlePassWindow(const std::string& index) {
    const PassParts parts = Parts(index);
    // The premium opening plays once per pass: the pass must be bought, and the flag in its record
    // keeps later openings of the window from repeating it.
    if (!parts.m_Data || !CheckBuyPass(index) || parts.m_Data->WasShowOpenPremium()) return;
    if (m_OpenPremiumAnimator) m_OpenPremiumAnimator->AnimateOpenPremium();
    parts.m_Data->SetWasShowOpenPremium();
}

void BattlePassViewManager::StartCloseBattlePassWindow() {
    // Closing during the scroll also cancels the callback at the end of the sequence, so the info
    // window does not open over whatever follows.
    if (m_BattlePassWindowAnimation) m_BattlePassWindowAnimation->Kill();
    m_BattlePassWindowAnimation = nullptr;
    if (m_OpenPremiumAnimator) m_OpenPremiumAnimator->StopAnimation();
}

void BattlePassViewManager::ShowOpenPremiumAnimation() {
    if (m_OpenPremiumAnimator) m_OpenPremiumAnimator->AnimateOpenPremium();
}

void BattlePassViewManager::FirstStartBattlePass(const std::string& index) {
    // Passes that start while another start window waits queue behind it: one window at a time.
    if (std::find(m_StartsWaiting.begin(), m_StartsWaiting.end(), index) == m_StartsWaiting.end()) m_StartsWaiting.push_back(index);
    ShowWaitingStart();
}

void BattlePassViewManager::ShowWaitingStart() {
    // Both kinds of wait are cleared on entry, and the branches below set again the one that
    // applies, so the event and the frame polling are not active together.
    m_StartWait = {};
    m_StartPending = false;
    if (m_StartsWaiting.empty()) return;
    if (HasActiveWindow() && AllWindowsClosed()) {
        m_StartWait = AllWindowsClosed()->Subscribe([this] {
            // Another listener of the same event may already have opened a window; the
            // subscription then stays for the next time.
            if (!HasActiveWindow()) ShowWaitingStart();
        });
        return;
    }
    // The start window opens by itself: not in the middle of a lesson of the tutorial, nor
    // over a window still waiting in the stack. Until then every frame asks again.
    if (!SelfOpenedPopupMayOpen()) {
        m_StartPending = true;
        return;
    }
    const std::string index = m_StartsWaiting.front();
    m_StartsWaiting.pop_front();
    BattlePassSkin* skin = GetBattlePassSkin(index);
    if (!skin || !m_StartWindow) return;
    m_StartWindow->SetSkinConfig(*skin);
    m_StartWindow->Show();
    InitTimer(index);
}

// Polls only while the popup gate has refused a start window; the flag is cleared on each try and
// set again if the gate still refuses.
void BattlePassViewManager::Update() {
    if (m_StartPending) ShowWaitingStart();
}

void BattlePassViewManager::FirstSoonOverBattlePass(const std::string& index) {
    if (!m_SoonOverWindow) return;
    if (const auto* parameters = GetViewParameters(index)) m_SoonOverWindow->SetBattlePassViewSettings(parameters->ViewSettings());
    else engine::Debug::LogError("m_MapBattlePassViewParameters dont index " + index);
    BattlePassSkin* skin = GetBattlePassSkin(index);
    if (!skin) {
        engine::Debug::LogError("m_MapBattlePassSkin dont index " + index);
        return;
    }
    // The window is shared, so a second pass must not repaint it while it is open or stacked for
    // the first. The index is queued and shown when the window closes.
    if (m_SoonOverWindow->IsOpen() || m_SoonOverWindow->IsStack()) {
        m_SoonOverStackWindow.push_back(index);
        // One subscription drains the whole queue and is made only when none is active.
        if (!m_SoonOverWait) m_SoonOverWait = m_SoonOverWindow->OnEndClose.Subscribe([this](Window*) { ShowSoonOverWindow(); });
        return;
    }
    m_SoonOverWindow->SetSkinConfig(*skin);
    m_SoonOverWindow->Show();
    InitTimer(index);
}

// Runs at each close of the window and shows one queued pass. The close that finds the queue empty
// ends the subscription.
void BattlePassViewManager::ShowSoonOverWindow() {
    if (m_SoonOverStackWindow.empty()) {
        m_SoonOverWait = {};
        return;
    }
    const std::string index = m_SoonOverStackWindow.front();
    m_SoonOverStackWindow.erase(m_SoonOverStackWindow.begin());
    BattlePassSkin* skin = GetBattlePassSkin(index);
    // A pass whose skin is gone is passed over: with A and B queued and A without a skin, B is
    // shown right away.
    if (!skin) return ShowSoonOverWindow();
    if (const auto* parameters = GetViewParameters(index)) m_SoonOverWindow->SetBattlePassViewSettings(parameters->ViewSettings());
    m_SoonOverWindow->SetSkinConfig(*skin);
    m_SoonOverWindow->Show();
    InitTimer(index);
}

void BattlePassViewManager::ShowBattlePassRewardOfferWindow(const std::string& index) {
    BattlePassSkin* skin = GetBattlePassSkin(index);
    if (!m_BattlePassRewardOfferWindow || !skin) return;
    m_BattlePassRewardOfferWindow->SetSkinConfig(*skin);
    m_BattlePassRewardOfferWindow->Show();
}

// The price, points and buy action were set by the last UpdateStatuses that found a next level.
void BattlePassViewManager::ShowBattlePassSkipLevelWindow() {
    if (m_SkipLevelWindow) m_SkipLevelWindow->Show();
}

// Shows the window with whatever ShowBattlePassReward last put in it.
void BattlePassViewManager::ShowBattlePassGetRewardWindow() {
    if (m_BattlePassGetRewardWindow) m_BattlePassGetRewardWindow->Show();
}

// ---- the premium offer's overview window ----

std::shared_ptr<const OfferInfoWindowConfig> BattlePassViewManager::LoadOfferInfoWindowConfig() {
    // Missing text, unreadable text and a missing entry are all logged and give null, which the
    // settings below treat as an offer without the extra descriptions.
    auto text = engine::Resources::LoadText(m_OfferInfoWindowConfigAsset);
    if (!text) {
        engine::Debug::LogError(std::string("BattlePass >> ") + m_OfferInfoWindowConfigAsset + " is missing: the premium offer shows only its skin");
        return nullptr;
    }
    try {
        auto configs = OfferInfoWindowConfigs::Read(*text, m_OfferInfoWindowConfigAsset);
        // The entry is copied because the table it belongs to is local and goes away on return.
        if (const OfferInfoWindowConfig* config = configs->Find(m_OfferInfoWindowConfigEntry)) return std::make_shared<OfferInfoWindowConfig>(*config);
        engine::Debug::LogError(std::string("BattlePass >> ") + m_OfferInfoWindowConfigAsset + " has no entry " + m_OfferInfoWindowConfigEntry);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("BattlePass >> ") + e.what() + ": the premium offer shows only its skin");
    }
    return nullptr;
}

std::shared_ptr<OverviewWindowSettings> BattlePassViewManager::ConfigureSettings(const std::string& index, IAppType type,
                                                                                 std::function<void()> buyCallback) {
    BattlePassSkin* skin = GetBattlePassSkin(index);
    const IBattlePassViewParameters* parameters = GetViewParameters(index);
    if (!skin) return nullptr;
    // Takes the first reward of each premium level and skips levels without one: levels with 2, 0
    // and 1 rewards give two views.
    std::vector<RewardView> views;
    if (parameters)
        for (const auto& level : parameters->ViewSettings().PremiumLevelSettings())
            if (!level.RewardViews().empty()) views.push_back(level.RewardViews().front());
    // Both stay empty when the overview config or its reward description is missing; the reward
    // list is still built.
    std::string title, description;
    if (m_OfferInfoWindowConfig && m_OfferInfoWindowConfig->m_RewardDescription) {
        title = Utility::Localization::Localize(m_OfferInfoWindowConfig->m_RewardDescription->m_TitleText);
        description = Utility::Localization::Localize(m_OfferInfoWindowConfig->m_RewardDescription->m_DescriptionText);
    }
    RewardsDescriptionSettings rewards(std::move(views), skin->OfferGeneralColor(), std::move(title), skin->OfferOutlineTitleTextColor(),
                                       skin->OfferMainRewardColor(), std::move(description));
    return GetConfigureSettings(index, type, std::move(buyCallback), std::move(rewards));
}

tasks::Task<std::shared_ptr<OverviewWindowSettings>> BattlePassViewManager::ConfigureTestSettings(std::string index, IAppType type,
                                                                                                  std::function<void()> buyCallback) {
    // Checked after both waits, as the manager may be gone after either one.
    engine::Ref<BattlePassViewManager> self(this);
    co_await AddBattlePassSkin(index);
    if (!self) co_return nullptr;
    // A load another caller started is waited for too: settings of a half-filled skin would
    // show an empty window.
    co_await SkinReady(index);
    if (!self) co_return nullptr;
    // Passes no reward section, so this path works for a pass without view parameters; the skin
    // alone is enough.
    co_return GetConfigureSettings(index, type, std::move(buyCallback), std::nullopt);
}

std::shared_ptr<OverviewWindowSettings> BattlePassViewManager::GetConfigureSettings(const std::string& index, IAppType type,
                                                                                    std::function<void()> buyCallback,
                                                                                    std::optional<RewardsDescriptionSettings> rewardsDescription) {
    BattlePassSkin* skin = GetBattlePassSkin(index);
    // The one hard requirement; the store and the overview config may both be absent.
    if (!skin) return nullptr;
    // Stays empty without a store controller.
    std::string price;
    if (auto* store = m_StorePurchasesController.Get()) price = store->GetPrice(type);
    const OfferInfoWindowConfig* config = m_OfferInfoWindowConfig.get();
    MainDescriptionSettings main(skin->OfferLogoPrefabArt(), skin->OfferFonDescriptionColor(), skin->OfferGeneralColor(), skin->BattlePassOfferBody(),
                                 config ? config->m_MainDescription.m_AmountText : std::nullopt, std::nullopt, nullptr);
    // Without a config the section is absent altogether, which differs from a config that lists no
    // entries and gives an empty list.
    std::optional<std::vector<MainDescriptionSettings>> subs;
    if (config) {
        subs.emplace();
        // The entries are built anew, since the config holds localization keys and the window
        // needs the resolved text; the config itself stays unchanged for the next call.
        for (const MainDescriptionSettings& entry : config->m_SubMainDescriptions)
            subs->emplace_back(entry.m_LogoPrefab, entry.m_FonColor, entry.m_OutlineColor, Utility::Localization::Localize(entry.m_DescriptionText),
                               entry.m_AmountText, entry.m_ShieldText, entry.m_LogoProcessor);
    }
    // The skin's strings are already localized and go in as they are. The bottom panel colour is
    // used twice, for the panel and as the lower end of the gradient.
    return std::make_shared<OverviewWindowSettings>(
        std::nullopt, skin->BattlePassOfferWindowHeaderText(), skin->OfferArt(), skin->OfferCloseButtonColor(), skin->OfferGeneralColor(),
        skin->OfferOutlineTitleTextColor(), std::move(main), std::move(subs), std::move(rewardsDescription), std::nullopt, std::nullopt, std::nullopt,
        skin->OfferBottomPanelColor(), ColorRange(skin->OfferGradientTopColor(), skin->OfferBottomPanelColor()), skin->OfferPatternArt(),
        ColorRange(skin->OfferBackGradientTopColor(), skin->OfferBackGradientBottomColor()), std::move(buyCallback), price);
}
