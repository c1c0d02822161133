#pragma once
// The weekend's composite offer: three panels (big, medium, small) of the "compoundOffer"
// reward lists and a buy-all product, sold while the weekend mine event runs. It keeps the
// purchase list of the event, grants a panel's rewards when the store grants its product,
// shows its HUD notification, counting down to the event's end, while something is left to
// buy and the event runs, and opens the window the first time the player comes to the weekend
// island.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/Timer/RefTimer.h"
#include "core/Timer/TweenTimer.h"
#include "events/Weekend/CompositeOfferBuyDataController.h"
#include "events/Weekend/ICompositeOfferWindow.h"
#include "events/Weekend/IWeekendMineViews.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "shop/StorePurchasesController.h"
#include "world/Rewards/IRewardCollectorsContainer.h"
#include "world/Rewards/RewardConfig.h"

class IReward;
class IRewardCollectorsContainer;
class StorePurchasesController;

class WeekendMineOfferController final : public engine::Component, public Hollin::Injectable {
public:
    // Not the weekend pass's "weekend_pass": the column keeps one button per type, and one tap
    // on a shared button would open both the offer and the pass.
    static constexpr const char* m_NotifyType = "weekend_offer";
    static constexpr const char* m_NotifyIcon = "weekend_pass_icon_offer";
    static constexpr IAppType m_Small = IAppType::lostislandoffer_s;
    static constexpr IAppType m_Medium = IAppType::lostislandoffer_m;
    static constexpr IAppType m_Big = IAppType::lostislandoffer_b;
    static constexpr IAppType m_BuyAll = IAppType::lostislandoffer_max;

    // What the offer works with; Gather finds them in the scene.
    struct Services {
        CompositeOfferBuyDataController* data = nullptr;
        ICompositeOfferWindow* window = nullptr;
        StorePurchasesController* purchases = nullptr;
        IRewardCollectorsContainer* collectors = nullptr;
        std::function<std::shared_ptr<IReward>(const RewardConfig&)> buildReward;
        std::function<std::optional<RewardView>(const IReward&)> buildView;
        // The HUD notification: shown with its click action and the event's timer, or hidden.
        std::function<void(std::function<void()>, const RefTimer*)> showNotify;
        std::function<void()> hideNotify;
        std::function<bool()> online;
        std::function<void()> showNoInternet;
        // Where the offer's shop card is made.
        IWeekendShopCards* shopCards = nullptr;
    };
    void SetServices(Services services) { m_Services = std::move(services); m_HasServices = true; }

    // The panels' reward lists, known before the event runs, so a purchase the store hands
    // over at start-up is paid in full.
    void SetRewards(const std::vector<std::vector<RewardConfig>>& rewards) { m_OfferRewards = rewards; }
    // Once after the game starts (tried again while the rewards or the timer are missing); a
    // later call only takes the new event's timer.
    void Init(const std::vector<std::vector<RewardConfig>>* compoundOfferRewards, std::optional<RefTimer> timer);
    // The weekend mine's event state.
    void InitStateEvent(bool isRunning);
    void FirstOpenWindow();
    void OpenWindow();
    // Updates whether everything is bought; hides the notification for good once it is.
    void CheckBuyPanel();
    // A new event: nothing is bought.
    void ResetData();
    // A panel's button.
    void OnClick(IAppType product);
    // The store granted `product`.
    void SuccessCallback(IAppType product);

    bool IsFirstOpen() const { return m_IsFirstOpen; }
    bool IsInit() const { return m_IsInit; }
    bool IsBuyAllPanel() const { return m_IsBuyAllPanel; }
    bool IsNotificationShown() const { return m_NotificationShown; }
    const CompositeOfferBuyData* BuyData() const { return m_BuySaveData.get(); }
    IWeekendMineShopCard* ShopCard() const { return m_WeekendMineShopPack; }

private:
    Services& Gathered();
    std::vector<CompositeOfferPanelInfo> Panels(CompositeOfferPanelInfo& buyAll);
    CompositeOfferPanelInfo Panel(std::size_t entry, IAppType product);
    void RefreshWindow();
    void ShowNotification();
    void HideNotification();
    void LoadPanel();

    Services m_Services;
    bool m_HasServices = false;
    bool m_IsFirstOpen = false;
    bool m_IsInit = false;
    bool m_IsBuyAllPanel = false;
    bool m_NotificationShown = false;
    bool m_IsRunning = false;
    std::optional<RefTimer> m_Timer;
    std::shared_ptr<CompositeOfferBuyData> m_BuySaveData;
    std::vector<std::vector<RewardConfig>> m_OfferRewards;
    IWeekendMineShopCard* m_WeekendMineShopPack = nullptr;
    engine::Subscription m_NotifyClick;
    TweenTimer m_NotifyCountdown;
    engine::Subscription m_WaitAllClosed;
    Hollin::Inject<CompositeOfferBuyDataController> m_CompositeOfferBuyDataController{this};
    Hollin::Inject<StorePurchasesController> m_StorePurchasesController{this};
    Hollin::Inject<IRewardCollectorsContainer> m_RewardCollectorsContainer{this};
    // The offer's window and where its shop cards are made.
    Hollin::InjectOptional<ICompositeOfferWindow> m_Window{this};
    Hollin::InjectOptional<IWeekendShopCards> m_ShopCards{this};
};

HOLLIN_CLASS(WeekendMineOfferController, .MonoController());
