/*
 * Shows won prizes one after another in a loop driven by callbacks. StartRoll queues the drawn
 * slot ids, ShowReward turns the wheel to the front one, and ShowRewardedWindow takes it off the
 * queue and opens the pop-up, whose closing calls ShowReward again. Once the slot queue is empty,
 * ShowAdditionalQueue does the same for the extra rewards, without a spin. m_Animating and
 * m_PopupPending guard the loop, so a request made during a spin or a pop-up just leaves its ids
 * queued.
 */
#include "screens/FortuneWheel/FortuneWheelView.h"

#include <algorithm>
#include <optional>
#include <string>

#include "content/bundles/NoInternetPopup.h"
#include "core/Hollin/Beans.h"
#include "core/TextLib.h"
#include "core/Timer/TweenTimer.h"
#include "events/FortuneWheel/FortuneWheelAdditionalRewardsController.h"
#include "events/FortuneWheel/FortuneWheelConfigsProvider.h"
#include "events/FortuneWheel/FortuneWheelDataController.h"
#include "platform/engine/Log.h"
#include "platform/services/ISoundPlayer.h"
#include "screens/FortuneWheel/FortuneWheelPopups.h"
#include "screens/FortuneWheel/FortuneWheelWindow.h"
#include "ui/Windows/WindowController.h"
#include "world/Rewards/RewardsConstants.h"

namespace MetaGame::FortuneWheel {

namespace {
// The HUD counter a reward of the wheel lands on, if any.
std::optional<IndicatorType> CounterOf(const RewardView& view) {
    if (view.RewardType() != RewardsConstants::CurrencyRewardType) return std::nullopt;
    if (view.RewardSubType() == RewardsConstants::HardCurrency) return IndicatorType::Hard;
    if (view.RewardSubType() == RewardsConstants::SoftCurrency) return IndicatorType::Soft;
    return std::nullopt;
}
}  // namespace

void FortuneWheelView::OnDestroy() {
    // Destroying the holds here keeps the HUD counters from staying held for prizes this view will
    // no longer show.
    m_PrizeCounters.clear();
    m_AllClosedSubscription = {};
    m_GreetingSubscription = {};
}

void FortuneWheelView::InitMechanic() {
    // Forgets a completion callback left by an earlier StopMechanic, so it cannot run for the new
    // start.
    m_CompleteOffMechanicCallback = nullptr;
    // The callbacks below can outlive the view, so they hold a Ref and test it instead of
    // capturing `this`.
    engine::Ref<FortuneWheelView> self(this);
    if (FortuneWheelWindow* window = m_FortuneWheelWindow.Get())
        window->Init(
            [self] {
                if (self && self->m_InfoWindow) self->m_InfoWindow->Show();
            },
            Hollin::Beans::Find<services::ISoundPlayer>(), m_NoInternetPopup.Get());
    if (m_MechanicButton) {
        // InitMechanic may run again on the same button; without this, one press would open the
        // wheel several times.
        m_MechanicButton->onClick.RemoveAllListeners();
        m_MechanicButton->onClick.AddListener([self] {
            if (self) self->OpenMechanic();
        });
    }
    auto* provider = m_Configs.Get();
    m_SlotsViewConfig = provider ? provider->GetSlotsViewConfig() : nullptr;
    if (!m_SlotsViewConfig) engine::Debug::LogError("FortuneWheelView >>> slots view config is null is null");
    else if (m_FortuneWheelWindow) m_FortuneWheelWindow->SetView(m_SlotsViewConfig);
    m_InfoGroupSettingsConfigurator = std::make_unique<FortuneWheelInfoGroupSettingsConfigurator>(&m_GroupsSettings);
    const auto groups = m_InfoGroupSettingsConfigurator->Configure(m_SlotsViewConfig.get());
    // `groups` is a local, so this pointer is good only until InitMechanic returns.
    if (m_InfoWindow) m_InfoWindow->Init(&groups);
    RefreshStrip();
    if (IFortuneWheelDataController* data = Data()) {
        // Prizes left in the queues are shown without turning the wheel. Slot prizes go first, and
        // ShowReward passes on to the extra ones when they run out.
        if (!data->NotShowedRewards().empty()) ShowReward(false, -1);
        else if (!data->NotShowedAdditionalRewards().empty()) ShowAdditionalQueue(-1);
    }
}

void FortuneWheelView::LaunchMechanic() {
    if (m_MechanicButton) m_MechanicButton->GetGameObject()->SetActive(true);
}

// With 5 spins and 3 prizes waiting this gives 2, and 3 while the wheel turns to the next. When
// its pop-up opens the queue falls to 2 and the animation flag is off, so the result stays 3 and
// the counter does not jump.
int FortuneWheelView::SpinsShown() const {
    IFortuneWheelDataController* data = Data();
    if (!data) return 0;
    return data->GetAllCountOfTrys() - static_cast<int>(data->NotShowedRewards().size()) + (m_Animating ? 1 : 0);
}

void FortuneWheelView::RefreshButtons() {
    if (m_FortuneWheelWindow) m_FortuneWheelWindow->UpdateView();
}

void FortuneWheelView::OpenMechanic() {
    FortuneWheelWindow* window = m_FortuneWheelWindow.Get();
    if (!window) return engine::Debug::LogError("FortuneWheelView >>> no wheel window");
    RefreshButtons();
    window->UpdateCountOfSpins(SpinsShown());
    IFortuneWheelDataController* data = Data();
    // While a slot prize is still waiting, or there is no record, the try buttons stay blocked.
    if (data && data->NotShowedRewards().empty()) window->ActivateTryModulesButtons();
    else window->BlockTryModulesButtons();
    RefreshStrip();
    m_GreetingSubscription = {};
    // The greeting must wait until the wheel window has finished showing, so the subscription is
    // made before Show. It drops itself when it runs, and a later opening does not greet again.
    if (data && data->GetIsShowSpinSpinYouWin() && m_SpinSpinYouWin) {
        engine::Ref<FortuneWheelView> self(this);
        m_GreetingSubscription = window->OnEndShow.Subscribe([self](Window*) {
            if (!self) return;
            self->m_GreetingSubscription = {};
            if (self->m_SpinSpinYouWin) self->m_SpinSpinYouWin->Show();
        });
        // Cleared when the greeting is arranged, not when it appears.
        data->SetIsShowSpinSpinYouWin(false);
    }
    window->Show();
}

// Adds the drawn slots to the queue and starts the loop. If a prize is already on show, the
// ShowReward call returns at once and the new ids follow when that one closes.
void FortuneWheelView::StartRoll(const std::vector<int>* selectedSlotIds, int index) {
    if (!selectedSlotIds) return engine::Debug::LogError("FortuneWheelView >>> Selected slots is null");
    RefreshButtons();
    if (IFortuneWheelDataController* data = Data()) {
        auto& queue = data->NotShowedRewards();
        queue.insert(queue.end(), selectedSlotIds->begin(), selectedSlotIds->end());
        // The holds must be taken before ShowReward, which can release the front one straight
        // away.
        if (m_FortuneWheelWindow)
            for (int id : *selectedSlotIds) HoldPrizeCounters(id);
    }
    ShowReward(true, index);
}

void FortuneWheelView::HoldPrizeCounters(int slotId) {
    std::vector<std::unique_ptr<CurrencyIndicator::Hold>> holds;
    if (m_SlotsViewConfig)
        for (const auto& slot : m_SlotsViewConfig->GetSlots())
            if (slot && slot->GetId() == slotId)
                for (const RewardView& reward : slot->GetRewards())
                    if (auto counter = CounterOf(reward)) holds.push_back(std::make_unique<CurrencyIndicator::Hold>(*counter));
    // An entry is added even when the slot holds no counter, so the entries keep the order of the
    // ids queued by StartRoll.
    m_PrizeCounters.emplace_back(slotId, std::move(holds));
}

void FortuneWheelView::ReleasePrizeCounters(int slotId) {
    // Prizes left from an earlier session have no entry here. With ids 4 and 7 queued and an entry
    // for 7 alone, showing 4 releases nothing.
    if (!m_PrizeCounters.empty() && m_PrizeCounters.front().first == slotId) m_PrizeCounters.pop_front();
}

void FortuneWheelView::ShowReward(bool useWheel, int index) {
    // One reward at a time: what is queued meanwhile follows when the shown one closes.
    if (m_Animating || m_PopupPending) return;
    IFortuneWheelDataController* data = Data();
    if (!data || data->NotShowedRewards().empty()) return ShowAdditionalQueue(index);
    FortuneWheelWindow* window = m_FortuneWheelWindow.Get();
    if (window) window->BlockTryModulesButtons();
    if (!useWheel || !window) return ShowRewardedWindow(index, useWheel);
    // Set before the counter is updated, because SpinsShown adds the spin in progress.
    m_Animating = true;
    window->UpdateCountOfSpins(SpinsShown());
    engine::Ref<FortuneWheelView> self(this);
    // The id is only read here. It stays in the queue until its pop-up is prepared, so a spin that
    // is cut short does not lose the prize.
    window->StartRoll(data->NotShowedRewards().front(), [self, index, useWheel] {
        if (!self) return;
        self->m_Animating = false;
        self->ShowRewardedWindow(index, useWheel);
    });
}

void FortuneWheelView::ShowRewardedWindow(int index, bool useWheel) {
    IFortuneWheelDataController* data = Data();
    FortuneWheelWindow* window = m_FortuneWheelWindow.Get();
    if (!data) return;
    auto& queue = data->NotShowedRewards();
    // Counted before this prize is taken off, so a total of 1 means it is the last. With two slot
    // prizes and one extra the total is 3 and the flag is false, unless index is -1, which always
    // sets it.
    const bool isButton = index == -1 ? true : queue.size() + data->NotShowedAdditionalRewards().size() == 1;
    if (queue.empty()) {
        if (window) window->ActivateTryModulesButtons();
        return;
    }
    if (window) window->BlockTryModulesButtons();
    const int id = queue.front();
    std::shared_ptr<ISlotViewConfig> slot;
    if (m_SlotsViewConfig)
        for (const auto& s : m_SlotsViewConfig->GetSlots())
            if (s && s->GetId() == id) slot = s;
    // A prize that cannot be shown is dropped with its hold and the next one is tried. Each round
    // shortens the queue, so the calls come to an end.
    if (!slot || slot->GetRewards().empty() || !m_RewardWindow) {
        engine::Debug::LogError("FortuneWheelWindow >>> does not find slot view config with id [" + std::to_string(id) + "]");
        queue.erase(queue.begin());
        ReleasePrizeCounters(id);
        return ShowReward(useWheel, index);
    }
    engine::Ref<FortuneWheelView> self(this);
    // Stays set until the close callback clears it, which is what holds back further prizes while
    // the pop-up is up.
    m_PopupPending = true;
    m_RewardWindow->SetCloseCallback([self, useWheel, index] {
        if (!self) return;
        self->m_PopupPending = false;
        self->ShowReward(useWheel, index);
    });
    // The pop-up gets the slot's first reward alone, though counters are held for all of the
    // slot's rewards.
    m_RewardWindow->SetRewards(slot->GetRewards().front(), index, isButton);
    if (window) window->ActivateTryModulesButtons();
    queue.erase(queue.begin());
    // Released just before the pop-up opens, so the HUD catches up as the player sees the prize.
    ReleasePrizeCounters(id);
    if (window) window->UpdateCountOfSpins(SpinsShown());
    m_RewardWindow->Show();
}

void FortuneWheelView::ShowAdditionalReward(int additionalRewardId, int index) {
    if (IFortuneWheelDataController* data = Data()) data->NotShowedAdditionalRewards().push_back(additionalRewardId);
    // Going through ShowReward lets waiting slot prizes come first; they use the wheel only if its
    // window is open now.
    ShowReward(IsWheelWindowOpen(), index);
}

void FortuneWheelView::ShowAdditionalQueue(int index) {
    // Checked here as well because InitMechanic and the close callback call this method directly.
    if (m_Animating || m_PopupPending) return;
    IFortuneWheelDataController* data = Data();
    FortuneWheelWindow* window = m_FortuneWheelWindow.Get();
    if (!data) return;
    auto& queue = data->NotShowedAdditionalRewards();
    if (queue.empty()) {
        if (window) window->ActivateTryModulesButtons();
        return;
    }
    if (window) window->BlockTryModulesButtons();
    const int id = queue.front();
    std::shared_ptr<IAdditionalRewardModule> module;
    if (auto* additional = Additional())
        for (const auto& m : additional->GetModules())
            if (m && m->GetId() == id) module = m;
    if (!module || !module->GetRewardView() || !m_RewardWindow) {
        engine::Debug::LogError("FortuneWheelWindow >>> does not find slot view config with id [" + std::to_string(id) + "]");
        queue.erase(queue.begin());
        // An id that no longer waits counts as collected on the strip, so the tiles must be
        // brought up to date.
        RefreshStrip();
        return ShowAdditionalQueue(index);
    }
    engine::Ref<FortuneWheelView> self(this);
    m_PopupPending = true;
    // The strip is refreshed on closing, not on opening, so the tile turns collected after the
    // player has seen the reward.
    m_RewardWindow->SetCloseCallback([self, index] {
        if (!self) return;
        self->m_PopupPending = false;
        self->RefreshStrip();
        self->ShowAdditionalQueue(index);
    });
    m_RewardWindow->SetRewards(*module->GetRewardView(), index, false);
    // On the open wheel the milestone flies out of its strip tile.
    if (window && window->IsOpen())
        if (AdditionalRewardsContainer* strip = window->GetAdditionalRewardsContainer())
            for (const auto& tile : strip->Views())
                if (tile && tile->Module() && tile->Module()->GetId() == id && tile->GetGameObject()->ActiveInHierarchy())
                    m_RewardWindow->SetMilestone(tile->Milestone());
    queue.erase(queue.begin());
    m_RewardWindow->Show();
}

void FortuneWheelView::RefreshStrip() {
    AdditionalRewardsContainer* strip = m_FortuneWheelWindow ? m_FortuneWheelWindow->GetAdditionalRewardsContainer() : nullptr;
    if (!strip) return engine::Debug::LogError("FortuneWheelView >>> additional reward views is null");
    // An empty module list is not passed on, so the strip keeps the modules it has.
    if (auto* additional = Additional(); additional && !additional->GetModules().empty()) strip->SetViewModules(&additional->GetModules());
    IFortuneWheelDataController* data = Data();
    std::shared_ptr<AdditionalRewardsData> granted = data ? data->GetAdditionalRewardsData() : nullptr;
    if (!granted) {
        engine::Debug::LogError("FortuneWheelView >>> additionalRewards is null");
        strip->SetCollected(nullptr);
        return;
    }
    // Collected rewards whose pop-up is still to come are left out: with 1, 2 and 3 collected and
    // 3 waiting, the strip marks 1 and 2.
    std::vector<int> shown;
    for (int id : granted->CollectedRewardIds) {
        const auto& waiting = data->NotShowedAdditionalRewards();
        if (std::find(waiting.begin(), waiting.end(), id) == waiting.end()) shown.push_back(id);
    }
    strip->SetCollected(&shown);
}

bool FortuneWheelView::IsWheelWindowOpen() const { return m_FortuneWheelWindow && m_FortuneWheelWindow->IsOpen(); }

// Switches off at once unless the HUD button is shown and the wheel window is active or in the
// window stack. Otherwise it waits for the windows to close, so the wheel is not taken away while
// the player is using it.
void FortuneWheelView::StopMechanic(std::function<void()> completeCallback) {
    m_CompleteOffMechanicCallback = std::move(completeCallback);
    WindowController* windows = WindowController::Instance();
    FortuneWheelWindow* window = m_FortuneWheelWindow.Get();
    const bool buttonShown = m_MechanicButton && m_MechanicButton->GetGameObject()->ActiveSelf();
    const bool windowUp = window && windows && (windows->ActiveWindow() == window || windows->HasWindowInStack<FortuneWheelWindow>());
    if (!buttonShown || !windowUp) return SwitchOff();
    RefreshButtons();
    engine::Ref<FortuneWheelView> self(this);
    m_AllClosedSubscription = windows->OnAllWindowsClosed.Subscribe([self] {
        // The subscription is kept if the wheel window is still open, and a later event tries
        // again.
        if (!self || self->IsWheelWindowOpen()) return;
        self->SwitchOff();
    });
}

void FortuneWheelView::SwitchOff() {
    if (m_MechanicButton) m_MechanicButton->GetGameObject()->SetActive(false);
    m_AllClosedSubscription = {};
    if (auto callback = std::move(m_CompleteOffMechanicCallback)) {
        // Emptied before the call, since a moved-from function has no certain state. The callback
        // runs once, and one that it sets through StopMechanic is not wiped afterwards.
        m_CompleteOffMechanicCallback = nullptr;
        callback();
    }
    if (m_FortuneWheelWindow && m_FortuneWheelWindow->GetAdditionalRewardsContainer()) m_FortuneWheelWindow->GetAdditionalRewardsContainer()->StopMechanic();
}

void FortuneWheelView::TickTimer(const TweenTimer& timer) {
    if (!m_MechanicButtonTimer) return;
    const std::string text = TextLib::ToDaysTime(timer.TimeLeft());
    // The text is set only when the shown time changes, not on every tick.
    if (m_MechanicButtonTimer->GetText() != text) m_MechanicButtonTimer->SetText(text);
}

void FortuneWheelView::SetTryModules(const TryModules* modules) {
    if (!modules) return engine::Debug::LogError("FortuneWheelView >>> modules is null");
    if (m_FortuneWheelWindow) m_FortuneWheelWindow->SetModules(modules);
    if (m_RewardWindow) m_RewardWindow->SetTryModules(modules);
}

void FortuneWheelView::ShowConfirmationWindow(const std::string& price, std::function<void()> confirmCallback) {
    // Without the window `confirmCallback` is dropped unrun, so nothing is confirmed unasked.
    if (!m_ConfirmationWindow) return engine::Debug::LogError("FortuneWheelView >>> no confirmation window: the purchase is not made");
    m_ConfirmationWindow->SetPrice(price, std::move(confirmCallback));
    m_ConfirmationWindow->Show();
}

void FortuneWheelView::CloseConfirmationWindow() {
    // May be called when no confirmation is up; it then does nothing.
    if (m_ConfirmationWindow && m_ConfirmationWindow->IsOpen()) m_ConfirmationWindow->Close();
}

void FortuneWheelView::SetTutorialAction(std::function<void()> callback) {
    if (m_FortuneWheelWindow) m_FortuneWheelWindow->SetTutorialAction(std::move(callback));
}

}  // namespace MetaGame::FortuneWheel
