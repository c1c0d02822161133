/*
 * Runs a weekend shop offer from setup to the last purchase, keeping a shop card, a HUD
 * notification and a window in step with one purchase record. Init takes the rewards and the
 * timer, and InitStateEvent then shows or hides the card and the notification. Taps on either lead
 * to OpenWindow; a panel click goes through OnClick to the store, and a grant comes back through
 * SuccessCallback, which pays the rewards and refreshes the display. CheckBuyPanel recomputes
 * m_IsBuyAllPanel, which keeps card, notification and window away until ResetData clears it.
 */
#include "events/Weekend/WeekendMineOfferController.h"

#include <algorithm>

#include "content/InternetChecker.h"
#include "content/bundles/NoInternetPopup.h"
#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "events/Weekend/CompositeOfferPurchases.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "shop/StorePurchasesController.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/SideNotifyManager.h"
#include "ui/Windows/WindowController.h"
#include "world/Rewards/RewardModel.h"
#include "world/Rewards/IRewardCollectorsContainer.h"
#include "world/Rewards/RewardConfiguratorsController.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"

// Resolves the services on the first call and returns the same set afterwards. A set handed in
// through SetServices raises the same flag, so the injected objects and the click subscription
// below are then left alone.
WeekendMineOfferController::Services& WeekendMineOfferController::Gathered() {
    if (m_HasServices) return m_Services;
    m_HasServices = true;
    Services& s = m_Services;
    s.data = m_CompositeOfferBuyDataController.Get();
    s.window = m_Window.Get();
    s.purchases = m_StorePurchasesController.Get();
    s.collectors = m_RewardCollectorsContainer.Get();
    s.buildReward = RewardModel::Configure;
    s.buildView = RewardModel::View;
    GUIController* gui = GUIController::Instance();
    if (SpecialNotifyManager* side = gui ? gui->SpecialNotifys() : nullptr)
        m_NotifyClick = side->OnNotifyClicked.Subscribe([this](const std::string& type) {
            // The event carries the clicked button's type, so other buttons are ignored, and so is
            // this one while its notification counts as hidden.
            if (type == m_NotifyType && m_NotificationShown) OpenWindow();
        });
    // The click action goes unused here, because the subscription above already turns a tap into
    // OpenWindow.
    s.showNotify = [this](std::function<void()>, const RefTimer* timer) {
        GUIController* current = GUIController::Instance();
        SpecialNotifyManager* side = current ? current->SpecialNotifys() : nullptr;
        if (!side) return;
        side->ShowNotify(m_NotifyType, m_NotifyIcon, true, timer);
        if (!timer) return;
        // The button counts down to the event's end; the event's end hides it.
        const RefTimer countdown = *timer;
        // The tick outlives this call, so it holds a copy of the timer: the pointer leads into
        // m_Timer, which a later Init replaces. Time left is floored at zero, so -2 is shown as 0.
        m_NotifyCountdown.SetTimer(
            0, std::max(0.f, countdown.TimeLeft()),
            [countdown] {
                GUIController* gui = GUIController::Instance();
                if (SpecialNotifyManager* column = gui ? gui->SpecialNotifys() : nullptr)
                    column->UpdateTimer(m_NotifyType, std::max(0.f, countdown.TimeLeft()));
            },
            {});
    };
    s.hideNotify = [this] {
        // The countdown stops first, so that no later tick updates a button that has been hidden.
        m_NotifyCountdown.KillTimer();
        GUIController* gui = GUIController::Instance();
        if (SpecialNotifyManager* side = gui ? gui->SpecialNotifys() : nullptr) side->HideNotify(m_NotifyType);
    };
    s.shopCards = m_ShopCards.Get();
    s.online = [] { return InternetChecker::IsHaveInternetConnection; };
    s.showNoInternet = [] {
        if (auto* popup = engine::Engine::Get().FindObjectOfType<Common::BundlesManagement::NoInternetPopup>(true)) popup->Show();
    };
    return s;
}

// Until one call brings both rewards and timer, m_IsInit stays false and the next call tries the
// full setup again.
void WeekendMineOfferController::Init(const std::vector<std::vector<RewardConfig>>* compoundOfferRewards, std::optional<RefTimer> timer) {
    if (m_IsInit) {
        // The next event runs on a timer of its own; its card counts down to its end (and is
        // made now when everything had been bought at the start).
        if (timer) {
            // LoadPanel does nothing while m_IsBuyAllPanel is set, so after a sold-out event
            // ResetData has to run before this call for the card to get the new timer.
            m_Timer = timer;
            LoadPanel();
        }
        return;
    }
    if (!compoundOfferRewards) {
        engine::Debug::LogError("WeekendMineOfferController >> Rewards list is null");
        return;
    }
    if (!timer) {
        engine::Debug::LogError("WeekendMineOfferController >> Timer is null");
        return;
    }
    Services& s = Gathered();
    // An empty list does not wipe the rewards that SetRewards may have stored earlier.
    if (!compoundOfferRewards->empty()) m_OfferRewards = *compoundOfferRewards;
    m_Timer = timer;
    m_IsFirstOpen = true;
    m_BuySaveData = s.data ? s.data->Shared() : std::make_shared<CompositeOfferBuyData>();
    // The order matters: the bought state decides whether LoadPanel makes a card, and the card
    // must exist before InitStateEvent can show it.
    CheckBuyPanel();
    LoadPanel();
    InitStateEvent(true);
    m_IsInit = true;
}

void WeekendMineOfferController::LoadPanel() {
    if (m_IsBuyAllPanel) return;
    Services& s = Gathered();
    // The card is made once and kept; later calls only give it the current timer and click action.
    if (!m_WeekendMineShopPack && s.shopCards) m_WeekendMineShopPack = s.shopCards->CreateCompositeOfferCard();
    if (m_WeekendMineShopPack) m_WeekendMineShopPack->Init(m_Timer, [this] { OpenWindow(); });
}

void WeekendMineOfferController::CheckBuyPanel() {
    if (!m_BuySaveData) return;
    m_IsBuyAllPanel = CompositeOfferPurchases::IsAllBought(*m_BuySaveData, m_BuyAll);
    if (!m_IsBuyAllPanel) return;
    // With the flag just set, this call takes the hiding branch despite its true argument, and so
    // removes the shop card as well.
    InitStateEvent(true);
    HideNotification();
}

void WeekendMineOfferController::InitStateEvent(bool isRunning) {
    m_IsRunning = isRunning;
    if (m_IsBuyAllPanel || !isRunning || !m_BuySaveData) {
        if (m_WeekendMineShopPack) m_WeekendMineShopPack->SetShown(false);
        HideNotification();
        return;
    }
    if (m_WeekendMineShopPack) m_WeekendMineShopPack->SetShown(true);
    ShowNotification();
}

void WeekendMineOfferController::ShowNotification() {
    Services& s = Gathered();
    m_NotificationShown = true;
    if (s.showNotify) s.showNotify([this] { OpenWindow(); }, m_Timer ? &*m_Timer : nullptr);
}

void WeekendMineOfferController::HideNotification() {
    Services& s = Gathered();
    m_NotificationShown = false;
    if (s.hideNotify) s.hideNotify();
}

void WeekendMineOfferController::FirstOpenWindow() {
    m_IsFirstOpen = false;
    CheckBuyPanel();
    // An offer that comes up by itself waits for a quiet screen (the map closing, say).
    WindowController* windows = WindowController::Instance();
    if (!windows || !windows->HasActiveWindow()) {
        OpenWindow();
        return;
    }
    // The subscription is dropped when it first fires, so the offer opens once and not whenever
    // the screen becomes clear again. OpenWindow repeats its own checks, so nothing opens if
    // everything was bought during the wait.
    m_WaitAllClosed = windows->OnAllWindowsClosed.Subscribe([this] {
        m_WaitAllClosed.Reset();
        OpenWindow();
    });
}

// The timer, click handler and panels are set before ShowOffer, so the window never appears with
// the contents of an earlier opening.
void WeekendMineOfferController::OpenWindow() {
    if (m_IsBuyAllPanel || !m_BuySaveData || !m_Timer) return;
    Services& s = Gathered();
    if (!s.window) {
        engine::Debug::LogError("WeekendMineOfferController >> no composite offer window");
        return;
    }
    s.window->SetTimer(*m_Timer);
    s.window->SetOnClick([this](IAppType product) { OnClick(product); });
    RefreshWindow();
    s.window->ShowOffer();
}

// `entry` picks the reward list and `product` finds the bought flag and the price, so the two must
// belong together. A missing price is only logged, and an entry beyond the reward lists gives a
// panel without rewards.
CompositeOfferPanelInfo WeekendMineOfferController::Panel(std::size_t entry, IAppType product) {
    Services& s = Gathered();
    CompositeOfferPanelInfo info;
    info.product = product;
    for (const OfferPanelConfig& config : m_BuySaveData->m_OfferPanelConfigs)
        if (config.AppType == product) {
            info.isBuy = config.IsBuy;
            break;
        }
    info.price = s.purchases ? s.purchases->GetPrice(product) : std::string();
    if (info.price.empty()) engine::Debug::Log(ToString(product) + " price not found");
    if (entry < m_OfferRewards.size())
        for (const RewardConfig& config : m_OfferRewards[entry]) {
            std::shared_ptr<IReward> reward = s.buildReward ? s.buildReward(config) : nullptr;
            std::optional<RewardView> view = reward && s.buildView ? s.buildView(*reward) : std::nullopt;
            if (view) info.rewards.push_back(std::move(*view));
        }
    return info;
}

std::vector<CompositeOfferPanelInfo> WeekendMineOfferController::Panels(CompositeOfferPanelInfo& buyAll) {
    std::vector<CompositeOfferPanelInfo> panels;
    // Entry i of the purchase list goes with reward list i: big, medium, small.
    for (std::size_t i = 0; i < m_BuySaveData->m_OfferPanelConfigs.size() && i < CompositeOfferPurchases::m_BuyAllEntry; ++i)
        panels.push_back(Panel(i, m_BuySaveData->m_OfferPanelConfigs[i].AppType));
    // Buy-all is offered only while nothing has been bought; after the first purchase the window
    // gets an empty info in its place.
    buyAll = CompositeOfferPurchases::AnyBought(*m_BuySaveData) ? CompositeOfferPanelInfo{} : Panel(CompositeOfferPurchases::m_BuyAllEntry, m_BuyAll);
    return panels;
}

void WeekendMineOfferController::RefreshWindow() {
    Services& s = Gathered();
    if (!s.window || !m_BuySaveData) return;
    CompositeOfferPanelInfo buyAll;
    auto panels = Panels(buyAll);
    s.window->SetPanels(panels, buyAll);
}

// Only starts the purchase. Nothing is marked as bought or paid here; that waits for
// SuccessCallback.
void WeekendMineOfferController::OnClick(IAppType product) {
    Services& s = Gathered();
    if (s.online && !s.online()) {
        if (s.showNoInternet) s.showNoInternet();
        return;
    }
    if (!s.purchases) {
        engine::Debug::LogError("WeekendMineOfferController >> no store: " + ToString(product) + " cannot be bought");
        return;
    }
    s.purchases->Buy(product, nullptr);
}

// May run before Init, when the store hands over an earlier purchase, so it fetches the purchase
// record itself if there is none yet.
void WeekendMineOfferController::SuccessCallback(IAppType product) {
    Services& s = Gathered();
    if (!m_BuySaveData) m_BuySaveData = s.data ? s.data->Shared() : std::make_shared<CompositeOfferBuyData>();
    for (const std::vector<RewardConfig>* list : CompositeOfferPurchases::Buy(*m_BuySaveData, m_OfferRewards, product, m_BuyAll))
        for (const RewardConfig& config : *list) {
            std::shared_ptr<IReward> reward = s.buildReward ? s.buildReward(config) : nullptr;
            // A reward that can't be built or collected is logged and the loop goes on, so one
            // failure doesn't cost the player the rest.
            if (!reward || !s.collectors || !s.collectors->CollectReward(reward.get()))
                engine::Debug::LogError("WeekendMineOfferController >> a reward of " + ToString(product) + " was not granted: " + config.Describe());
        }
    RefreshWindow();
    CheckBuyPanel();
    // Relies on CheckBuyPanel having just updated the flag; called earlier, it would miss the
    // purchase that completes the offer.
    if (m_IsBuyAllPanel && s.window && s.window->IsOfferOpen()) s.window->CloseOffer();
}

// Clears the purchases only: timer, rewards and card stay as they are, and the display returns
// with the next InitStateEvent(true).
void WeekendMineOfferController::ResetData() {
    m_IsBuyAllPanel = false;
    Services& s = Gathered();
    if (s.data) {
        s.data->SetDefault();
        m_BuySaveData = s.data->Shared();
    } else {
        m_BuySaveData = std::make_shared<CompositeOfferBuyData>();
    }
}
