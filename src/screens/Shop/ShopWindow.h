#pragma once
// The shop: one long page of sections (store packs, the daily bonus's card, hard-currency
// packs, the boosters and instant cash of the day, chests, ticket packs) under a tab bar that
// glides the page to a section. A hidden section takes its tab with it, and the tabs left
// share the bar. The
// window carries out the purchases paid in hard currency and asks the store for the rest;
// the store's grants are given by the purchase delivery. Offline, the store's sections hide
// and their tabs are off.
#include <vector>

#include "ads/Tickets/AdvertisingTicketController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "progression/Cards/CardDescription.h"
#include "screens/Shop/CheastCard.h"
#include "screens/Shop/ShopCardBoost.h"
#include "screens/Shop/ShopCardHardCur.h"
#include "screens/Shop/ShopCardResearch.h"
#include "screens/Shop/ShopPack.h"
#include "screens/Shop/ShopScrollModule.h"
#include "shop/ShopTabs.h"
#include "ui/Hud/IShopWindow.h"
#include "ui/Windows/Window.h"

class ChestsShopModule;
class CheastInfoWindow;
class GetShopBoostPopap;
class SuperBoosterCard;
class DailyBonusOffer;
class OpenCheastWindow;
class TicketShopPanel;

class ShopWindow final : public Window, public IShopWindow, public Hollin::Injectable {
public:
    static constexpr int m_IndexButtonPacks = 0;
    static constexpr int m_IndexButtonDollars = 1;
    static constexpr float kScrollDuration = 0.5f;
    static constexpr float kPackSpacing = 16;
    static constexpr float kSectionSpacing = 24;
    static constexpr float kTabBarWidth = 940;
    static constexpr float kTabMaxWidth = 176;
    static constexpr float kTabFontSize = 24;

    // A pack bought from this window was granted.
    engine::Event<ShopPackType> OnInappBought;

    // ---- set in the scene ----
    engine::Ref<ShopScrollModule> scroll_module;
    engine::Ref<ui::CanvasGroup> alpha_group;
    engine::Ref<ui::Button> m_CloseButton;
    // The page's sections from the top, by the tab each belongs to.
    std::vector<std::pair<ShopTabs, engine::Ref<ui::RectTransform>>> m_Sections;
    std::vector<engine::Ref<ShopPack>> packs;
    std::vector<engine::Ref<ShopCardHardCur>> m_Dollars;
    std::vector<engine::Ref<ShopCardBoost>> booster_cards;
    std::vector<engine::Ref<ShopCardBoost>> instant_cards;
    std::vector<engine::Ref<CheastCard>> cheasts;
    std::vector<engine::Ref<ShopCardResearch>> research_cards;
    engine::Ref<engine::GameObject> m_ResearchPanel;
    engine::Ref<engine::GameObject> m_CheastPanel;
    engine::Ref<ui::Button> m_CheastButton;
    engine::Ref<ChestsShopModule> m_ChestsModule;
    engine::Ref<OpenCheastWindow> m_OpenCheastWindow;
    // The tab bar's buttons from the left.
    std::vector<engine::Ref<ui::Button>> m_TabButtons;
    engine::Ref<DailyBonusOffer> m_DailyBonusOffer;
    // The ticket packs' section, its packs and the button that explains tickets.
    engine::Ref<engine::GameObject> m_TicketsPanel;
    engine::Ref<ui::Button> m_TicketsButton;
    std::vector<engine::Ref<TicketShopPanel>> m_TicketShopPanels;
    engine::Ref<ui::Button> m_TicketInfoButton;
    // The sealed boosters under the boosters of the day, the pop-up after a booster was bought
    // and the chest info window.
    std::vector<engine::Ref<SuperBoosterCard>> super_boosters;
    engine::Ref<GetShopBoostPopap> m_BoostPopap;
    engine::Ref<CheastInfoWindow> m_CheastInfoWindow;

    void ShowAt(ShopTab tab) override;
    void ScrollTo(ShopTab tab) override;
    void ShowAt(ShopTabs tab) { ShowAt(static_cast<ShopTab>(tab)); }
    // Shows the enabled packs in the order of their records.
    void SetPacks(const std::vector<PackData>& records);
    void SetEnabledChest(bool enabled);
    void SetActiveOfferToInternet(bool online);
    // The boosters and instant cash of the day onto their cards, the plainest first.
    void FillBoosters();
    // The instant-cash texts follow the income; the section and its tab hide while no card
    // would pay a coin (a mine with no manager earns nothing by itself).
    void RefreshInstants();
    // Developers' mode: the first booster card and the first instant-cash card show the next
    // config of the whole booster list on each tap of their icon. Off fills both rows again.
    void InitBoostsCheatMode(bool on);
    // The research cards' prices and icons for their islands now.
    void FillResearchCards();
    // Stacks the shown sections from the top of the page and spreads the shown tabs.
    void Layout();
    // The ticket packs from the ticket controller; the section hides while tickets are off.
    void ConfigureTicketPanels();
    // The ticket pack whose store purchase is running, if any.
    bool TicketPurchaseRunning() const { return m_TicketPurchase; }
    bool Online() const { return m_Online; }
    // The card whose store purchase is running; none when the store has answered.
    ShopPack* PurchasingPack() const { return caced_offer.Get(); }

protected:
    void AtInit() override;
    void AtShow() override;
    void AtClose() override;
    void Update() override;

private:
    void BuyPack(ShopPack& card);
    void BuyHardCurrency(ShopCardHardCur& card);
    void BuyBooster(ShopCardBoost& card);
    void BuySuperBooster(SuperBoosterCard& card);
    void BuyChestFromInfo(const CheastConfig& chest);
    void PeekReward(ShopPack& card);
    void ShowOpenedChest(const CheastConfig& chest, const std::vector<CardProgressResult>& results);
    void RefreshPacks();
    void LayoutTabs();
    void BuyResearch(ShopCardResearch& card, bool hard);
    void BuyTickets(IAppType product, TicketShopPanel& panel);

    engine::Ref<ShopPack> caced_offer;
    engine::Subscription m_ChestOpened;
    engine::Subscription m_ChestClosed;
    engine::Subscription m_PacksChanged;
    engine::Subscription m_ChestsEnabledChanged;
    engine::Subscription m_DailyShown;
    engine::Subscription m_ResearchPoints;
    std::vector<engine::Subscription> m_WalletSubscriptions;
    bool m_TicketPurchase = false;
    std::vector<engine::Subscription> m_CardSubscriptions;
    bool m_Online = true;
    int m_CheatBoostIndex = 0;
    int m_CheatInstantIndex = 0;
    bool m_ChestEnabled = true;
    float m_NextInternetCheck = 0;
    Hollin::Inject<AdvertisingTicketController> m_AdvertisingTicketController{this};
};

HOLLIN_CLASS(ShopWindow, .MonoController());
