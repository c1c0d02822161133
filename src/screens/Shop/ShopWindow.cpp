/*
 * Runs the shop page: it fills the cards from the controllers, places sections and tabs, and turns
 * card taps into purchases. AtInit wires the events and does the first fill, AtShow refreshes what
 * may have changed since, and Update watches the connection once a second. Whatever shows or hides
 * a section ends in Layout, which restacks the visible ones and respaces the tabs, so scrolling to
 * a tab relies on Layout having run. Purchases go to the store, lab, booster, ticket or chest
 * controllers, and the callbacks hold weak handles to the window or its cards because an answer
 * may come late.
 */
#include "screens/Shop/ShopWindow.h"

#include <algorithm>

#include "ads/Tickets/AdvertisingTicketController.h"
#include "core/Hollin/Beans.h"
#include "core/Timer/DateTime.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/ISoundPlayer.h"
#include "platform/ui/Text.h"
#include "progression/Boosters/BigBoosterConfig.h"
#include "progression/Boosters/BoosterController.h"
#include "progression/Research/ResearchController.h"
#include "screens/Common/ScreenHelpers.h"
#include "screens/Common/WindowClose.h"
#include "world/Currency/SoftCurrencyController.h"
#include "screens/Ads/TicketInfoWindow.h"
#include "screens/Ads/TicketShopPanel.h"
#include "screens/DailyBonus/DailyBonusOffer.h"
#include "screens/Shop/CheastInfoWindow.h"
#include "screens/Shop/GetShopBoostPopap.h"
#include "screens/Shop/OpenCheastWindow.h"
#include "screens/Shop/SuperBoosterCard.h"
#include "shop/ChestsShopModule.h"
#include "shop/ShopController.h"
#include "shop/StorePurchasesController.h"
#include "world/Currency/HardCurrencyController.h"
#include "ui/Windows/WindowController.h"
#include "world/Locations/IInternetChecker.h"
#include "ui/Hud/NoInternetPopup.h"

namespace {

// Without a registered sound player the call is silently skipped, so purchases never depend on
// sound.
void Play(services::SoundType sound) {
    if (auto* player = Hollin::Beans::Find<services::ISoundPlayer>()) player->PlaySoudByType(sound);
}

// Drops references whose object is gone and keeps the list's order. Callers that pair cards with
// data by index therefore count only the cards that exist.
template <typename Card>
std::vector<Card*> Live(const std::vector<engine::Ref<Card>>& cards) {
    std::vector<Card*> live;
    for (const auto& card : cards)
        if (Card* c = card.Get()) live.push_back(c);
    return live;
}

}  // namespace

void ShopWindow::AtInit() {
    // The listeners below capture this handle instead of the bare pointer and test it first, so an
    // event that arrives after the window is gone does nothing.
    engine::Ref<ShopWindow> self(this);
    for (ShopCardResearch* card : Live(research_cards)) {
        card->Bind();
        m_CardSubscriptions.push_back(card->OnSoftBuy.Subscribe([self](ShopCardResearch* c) {
            if (self) self->BuyResearch(*c, false);
        }));
        m_CardSubscriptions.push_back(card->OnHardBuy.Subscribe([self](ShopCardResearch* c) {
            if (self) self->BuyResearch(*c, true);
        }));
    }
    if (ResearchController* lab = ResearchController::Instance())
        m_ResearchPoints = lab->OnPointsObtainedChanged.Subscribe([self](Island) {
            if (self) self->FillResearchCards();
        });
    if (ShopScrollModule* scroll = scroll_module.Get()) scroll->Init();
    WindowClose::OnTap(m_CloseButton, this);
    StorePurchasesController* purchases = ScreenHelpers::Purchases();
    for (ShopPack* card : Live(packs)) {
        // Without a store the price is an empty text. The hard-currency cards further down start
        // the same way, and AtShow initialises those again, so a price missing now can still
        // appear later.
        card->Init(purchases ? purchases->GetPrice(card->iappType) : std::string());
        m_CardSubscriptions.push_back(card->OnButtonClick.Subscribe([self](ShopPack* c) {
            if (self) self->BuyPack(*c);
        }));
        m_CardSubscriptions.push_back(card->OnGetReward.Subscribe([self](ShopPack* c) {
            if (self) self->PeekReward(*c);
        }));
    }
    for (ShopCardHardCur* card : Live(m_Dollars)) {
        card->Init(purchases ? purchases->GetPrice(card->config.iappType) : std::string());
        m_CardSubscriptions.push_back(card->OnBuyClick.Subscribe([self](ShopCardHardCur* c) {
            if (self) self->BuyHardCurrency(*c);
        }));
    }
    // Runs before the booster cards get their purchase listeners, so by the time a tap can reach
    // BuyBooster the cards have had their configs assigned.
    FillBoosters();
    for (const auto* row : {&booster_cards, &instant_cards})
        for (ShopCardBoost* card : Live(*row))
            m_CardSubscriptions.push_back(card->OnBuyClick.Subscribe([self](ShopCardBoost* c) {
                if (self) self->BuyBooster(*c);
            }));
    for (SuperBoosterCard* card : Live(super_boosters)) {
        // The config is looked up by the reward's ID and set only when one is found; otherwise the
        // card keeps what it has.
        if (BoosterController* boosters = BoosterController::Instance(); boosters && boosters->Big_config() && card->Reward())
            if (auto config = boosters->Big_config()->GetSuperConfig(card->Reward()->ID())) card->SetConfig(config);
        m_CardSubscriptions.push_back(card->OnBuyClick.Subscribe([self](SuperBoosterCard* c) {
            if (self) self->BuySuperBooster(*c);
        }));
    }
    if (CheastInfoWindow* info = m_CheastInfoWindow.Get())
        m_CardSubscriptions.push_back(info->OnBuyClick.Subscribe([self](const CheastConfig& chest) {
            if (self) self->BuyChestFromInfo(chest);
        }));
    if (ChestsShopModule* module = m_ChestsModule.Get()) {
        // Registration happens here once, while AtShow calls InitChests on the module at every
        // showing.
        for (CheastCard* card : Live(cheasts)) module->AddChest(card, card);
        m_ChestOpened = module->OnChestOpened.Subscribe([self](const CheastConfig& chest, const std::vector<CardProgressResult>& results, bool) {
            if (self) self->ShowOpenedChest(chest, results);
        });
    }
    if (ui::Button* info = m_TicketInfoButton.Get())
        info->onClick.AddListener([] {
            WindowController* windows = WindowController::Instance();
            if (TicketInfoWindow* window = windows ? windows->GetWindow<TicketInfoWindow>() : nullptr) window->Show();
            else engine::Debug::LogError("ShopWindow >> no ticket info window");
        });
    // The daily offer shows and hides itself, so the page has to be stacked again whenever that
    // happens.
    if (DailyBonusOffer* daily = m_DailyBonusOffer.Get())
        m_DailyShown = daily->OnShownChanged.Subscribe([self](bool) {
            if (self) self->Layout();
        });
    // The chests are on sale once the shop says so (after the chest lesson).
    ShopController* shop = ShopController::Instance();
    // The starting state is read here because the subscription below only reacts to later changes.
    // With no shop controller the chests stay hidden.
    SetEnabledChest(shop && shop->ChestsEnabled());
    if (shop) {
        m_PacksChanged = shop->OnPacksChanged().Subscribe([self] {
            // A closed window skips the refresh, since AtShow reloads the packs anyway.
            if (self && self->IsOpen()) self->RefreshPacks();
        });
        m_ChestsEnabledChanged = shop->OnChestsEnabledChanged().Subscribe([self] {
            if (!self) return;
            ShopController* controller = ShopController::Instance();
            self->SetEnabledChest(controller && controller->ChestsEnabled());
        });
    }
}

void ShopWindow::AtShow() {
    GetGameObject()->SetActive(true);
    // ShowOpenedChest sets this alpha to 0 while a chest is being opened, so a new showing puts it
    // back to 1 rather than rely on that window having closed.
    if (ui::CanvasGroup* group = alpha_group.Get()) group->alpha = 1;
    RefreshPacks();
    StorePurchasesController* purchases = ScreenHelpers::Purchases();
    for (ShopCardHardCur* card : Live(m_Dollars)) card->Init(purchases ? purchases->GetPrice(card->config.iappType) : std::string());
    RefreshInstants();
    FillResearchCards();
    // Cleared before subscribing again, so showing the window twice without a close between does
    // not leave two sets of wallet listeners.
    m_WalletSubscriptions.clear();
    // A change in the wallet alters only what the player can afford, so the price colours are
    // updated and the prices themselves are left as they are.
    const auto recolour = [self = engine::Ref<ShopWindow>(this)] {
        if (ShopWindow* window = self.Get())
            for (ShopCardResearch* card : Live(window->research_cards)) card->UpdatePricesColor();
    };
    if (auto* soft = SoftCurrencyController::Instance())
        m_WalletSubscriptions.push_back(soft->OnValueAdded.Subscribe([recolour](const auto&, Island) { recolour(); }));
    if (auto* hard = HardCurrencyController::Instance())
        m_WalletSubscriptions.push_back(hard->OnValueAdded.Subscribe([recolour](const auto&) { recolour(); }));
    if (ChestsShopModule* module = m_ChestsModule.Get()) module->InitChests();
    ConfigureTicketPanels();
    // Comes last because it stores the current connection state and lays the page out with it; the
    // layouts made earlier in this method still used the previous state.
    SetActiveOfferToInternet(ScreenHelpers::IsOnline());
}

void ShopWindow::AtClose() {
    GetGameObject()->SetActive(false);
    // Wallet changes are followed only while the window is open; AtShow subscribes again.
    m_WalletSubscriptions.clear();
    if (BoosterController* boosters = BoosterController::Instance()) boosters->RefrashWindow();
}

// Counts down in unscaled time, so the check keeps its pace of about one second even when game
// time is slowed or paused. The sections are touched only when the state flips, and since the two
// values then differ, !m_Online is the new state.
void ShopWindow::Update() {
    m_NextInternetCheck -= static_cast<float>(engine::Time::UnscaledDeltaTime());
    if (m_NextInternetCheck > 0) return;
    m_NextInternetCheck = 1;
    if (ScreenHelpers::IsOnline() != m_Online) SetActiveOfferToInternet(!m_Online);
}

// If the page is already open and visible the call is ignored, tab included, and the player's
// scroll position stays; ScrollTo is the way to move an open page.
void ShopWindow::ShowAt(ShopTab tab) {
    if (IsOpen() && GetGameObject()->ActiveInHierarchy()) return;
    Window::Show();
    // Must come before SetTab, which works out its target from the section positions that Layout
    // writes. The duration of 0 makes the page start at the tab instead of gliding there.
    Layout();
    if (ShopScrollModule* scroll = scroll_module.Get()) scroll->SetTab(static_cast<int>(tab), 0);
}

void ShopWindow::ScrollTo(ShopTab tab) {
    if (ShopScrollModule* scroll = scroll_module.Get()) scroll->SetTab(static_cast<int>(tab), kScrollDuration);
}

void ShopWindow::RefreshPacks() {
    if (ShopController* shop = ShopController::Instance()) SetPacks(shop->Data().packs);
}

// Hides all pack cards first, so a pack that has lost its record does not stay on the page. A
// record whose type matches no card is skipped, and if two records share a type, both go to the
// same card and the later one is applied last.
void ShopWindow::SetPacks(const std::vector<PackData>& records) {
    std::vector<ShopPack*> cards = Live(packs);
    for (ShopPack* card : cards) card->GetGameObject()->SetActive(false);
    for (const PackData& record : records) {
        auto it = std::find_if(cards.begin(), cards.end(), [&](ShopPack* c) { return c->type == record.type; });
        if (it != cards.end()) (*it)->SetPackData(record);
    }
    Layout();
}

// Works in two passes. The offers section is measured first, because its height and visibility
// decide where the sections after it land; then the visible sections are stacked from the top.
// Callers must set m_Online and the active flags beforehand, since both passes read them.
void ShopWindow::Layout() {
    // The offers section grows with its cards.
    for (auto& [tab, section] : m_Sections) {
        ui::RectTransform* rect = section.Get();
        if (tab != ShopTabs::Offers || !rect) continue;
        // The first card starts 90 below the section's top edge, and y goes further negative with
        // each card.
        float y = -90;
        int shown = 0;
        // Cards are stacked in the order of the scene's list, not in the order of the shop's
        // records.
        for (ShopPack* card : Live(packs)) {
            if (!card->GetGameObject()->ActiveSelf()) continue;
            auto* cardRect = card->GetGameObject()->GetComponent<ui::RectTransform>();
            if (!cardRect) continue;
            const float height = cardRect->GetSizeDelta().y;
            cardRect->SetAnchoredPosition({0, y});
            y -= height + kPackSpacing;
            ++shown;
        }
        // Removes the spacing added after the last card and leaves 10 below it. Two cards, 200 and
        // 300 high, with spacing s bring y to -(590 + 2s), so the height is 600 + s.
        const float height = shown ? -y - kPackSpacing + 10 : 90;
        rect->SetSizeDelta({rect->GetSizeDelta().x, height});
        // Being offline hides the offers even when there are packs, and being online does not show
        // an empty section.
        rect->GetGameObject()->SetActive(m_Online && shown > 0);
    }
    float y = 0;
    for (auto& [tab, section] : m_Sections) {
        ui::RectTransform* rect = section.Get();
        // Hidden sections take up no height, so those after them move up and leave no gap.
        if (!rect || !rect->GetGameObject()->ActiveSelf()) continue;
        rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, -y});
        // For sections 600 and 300 high with spacing s, the first stands at 0, the second at -(600
        // + s), and the content becomes 900 + 2s high, the last spacing included.
        y += rect->GetSizeDelta().y + kSectionSpacing;
    }
    if (ShopScrollModule* scroll = scroll_module.Get())
        if (ui::RectTransform* content = scroll->Content()) content->SetSizeDelta({content->GetSizeDelta().x, y});
    LayoutTabs();
}

// Shares the bar's width equally among the visible tabs, each centred in its own slot. With four
// tabs on a bar of width W, the centres are at -3W/8, -W/8, W/8 and 3W/8. It reads the buttons'
// active flags, so a tab has to be switched on or off before Layout is called.
void ShopWindow::LayoutTabs() {
    std::vector<ui::RectTransform*> shown;
    for (const auto& tab : m_TabButtons)
        if (ui::Button* button = tab.Get())
            if (button->GetGameObject()->ActiveSelf())
                if (auto* rect = button->GetGameObject()->GetComponent<ui::RectTransform>()) shown.push_back(rect);
    // Also keeps the division below from a count of zero.
    if (shown.empty()) return;
    const float spacing = kTabBarWidth / static_cast<float>(shown.size());
    // Leaves at least 6 between neighbours, while the cap stops a few tabs from stretching across
    // the whole bar.
    const float width = std::min(kTabMaxWidth, spacing - 6);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i]->SetAnchoredPosition({-kTabBarWidth / 2 + spacing * (static_cast<float>(i) + 0.5f), shown[i]->GetAnchoredPosition().y});
        shown[i]->SetSizeDelta({width, shown[i]->GetSizeDelta().y});
        // The caption keeps inside its button.
        for (std::size_t c = 0; c < shown[i]->GetGameObject()->GetChildCount(); ++c)
            if (auto* text = shown[i]->GetGameObject()->GetChild(c)->GetComponent<ui::Text>()) {
                text->enableWordWrapping = false;
                // The text shrinks with its tab: a width of 100 allows a size of at most 20, and
                // kTabFontSize remains the upper limit on wide tabs.
                text->fontSize = std::min(kTabFontSize, width / 5);
                if (auto* textRect = text->GetGameObject()->GetComponent<ui::RectTransform>()) textRect->SetSizeDelta({width - 6, textRect->GetSizeDelta().y});
            }
    }
}

// Gives the offers to the panels by index. With two offers and three panels, the third panel is
// hidden and a warning is logged; offers beyond the last panel are not shown. With no controller,
// or a disabled one, the list is empty and the whole section goes, together with its tab.
void ShopWindow::ConfigureTicketPanels() {
    auto* tickets = m_AdvertisingTicketController.Get();
    const std::vector<AdvertisingTicketController::PackOffer> offers =
        tickets && tickets->IsEnabled() ? tickets->ShopOffers() : std::vector<AdvertisingTicketController::PackOffer>{};
    std::vector<TicketShopPanel*> panels = Live(m_TicketShopPanels);
    if (!offers.empty() && offers.size() < panels.size())
        engine::Debug::LogWarning("ShopWindow >> " + std::to_string(offers.size()) + " ticket packs for " + std::to_string(panels.size()) +
                                  " panels: the panels left over are hidden");
    engine::Ref<ShopWindow> self(this);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        TicketShopPanel& panel = *panels[i];
        panel.GetGameObject()->SetActive(i < offers.size());
        if (i >= offers.size()) continue;
        const AdvertisingTicketController::PackOffer& offer = offers[i];
        // Copied because the tap comes long after the local list of offers is gone, so the
        // callback cannot keep a reference into it.
        const IAppType product = offer.product;
        engine::Ref<TicketShopPanel> panelRef(&panel);
        panel.SetRewardView(offer.views)
            .SetPurchaseInfo(
                [self, panelRef, product] {
                    if (self && panelRef) self->BuyTickets(product, *panelRef.Get());
                },
                offer.price)
            .SetOldPrice(offer.oldReward);
        // A purchase may still be waiting for its answer when the window is shown again; the
        // button then stays disabled until the callback in BuyTickets frees it.
        if (ui::Button* buy = panel.m_Look.m_BuyButton.Get()) buy->interactable = !m_TicketPurchase;
    }
    const bool shown = !offers.empty() && !panels.empty();
    if (engine::GameObject* section = m_TicketsPanel.Get()) section->SetActive(shown);
    if (ui::Button* tab = m_TicketsButton.Get()) tab->GetGameObject()->SetActive(shown);
    Layout();
}

void ShopWindow::BuyTickets(IAppType product, TicketShopPanel&) {
    auto* tickets = m_AdvertisingTicketController.Get();
    if (!tickets) return engine::Debug::LogError("ShopWindow >> no ticket controller: the ticket pack is not bought");
    // One purchase at a time: the packs' buttons wait for the store's answer.
    if (m_TicketPurchase) return;
    // The flag and the buttons are set before Buy is called, so an answer that arrives inside that
    // very call still unlocks them last.
    m_TicketPurchase = true;
    for (TicketShopPanel* panel : Live(m_TicketShopPanels))
        if (ui::Button* buy = panel->m_Look.m_BuyButton.Get()) buy->interactable = false;
    Play(services::SoundType::shop_purchase);
    engine::Ref<ShopWindow> self(this);
    tickets->Buy(product, [self](bool) {
        ShopWindow* window = self.Get();
        if (!window) return;
        // Runs whether the purchase went through or not, because either answer ends the wait and
        // the packs may be tapped again.
        window->m_TicketPurchase = false;
        for (TicketShopPanel* panel : Live(window->m_TicketShopPanels))
            if (ui::Button* buy = panel->m_Look.m_BuyButton.Get()) buy->interactable = true;
    });
}

void ShopWindow::SetEnabledChest(bool enabled) {
    m_ChestEnabled = enabled;
    if (engine::GameObject* panel = m_CheastPanel.Get()) panel->SetActive(enabled);
    if (ui::Button* button = m_CheastButton.Get()) button->GetGameObject()->SetActive(enabled);
    // The panel and its tab have just changed, so both the stack of sections and the tab spacing
    // have to be worked out again.
    Layout();
}

// The hard-currency section is switched here, while the offers section is left to Layout, which
// also needs to know whether any pack is shown. This is why m_Online has to be stored before
// Layout runs.
void ShopWindow::SetActiveOfferToInternet(bool online) {
    m_Online = online;
    if (ShopScrollModule* scroll = scroll_module.Get()) scroll->SetButtonInteractable({m_IndexButtonPacks, m_IndexButtonDollars}, online);
    for (auto& [tab, section] : m_Sections)
        if (tab == ShopTabs::Dollars)
            if (ui::RectTransform* rect = section.Get()) rect->GetGameObject()->SetActive(online);
    Layout();
}

// Splits the daily pool into boosts and everything else, sorts configs and cards in ascending
// order, and pairs them by position. Cards with awesomeness 3, 1 and 2 and two configs with
// awesome 10 and 20 end up as 1 with 10, 2 with 20, and 3 with null. Ties keep their order because
// the sorts are stable. Without a controller, every card receives null.
void ShopWindow::FillBoosters() {
    BoosterController* boosters = BoosterController::Instance();
    std::vector<BoosterConfigPtr> boosts, instants;
    if (boosters)
        for (const BoosterConfigPtr& config : boosters->DailyPool()) {
            if (!config) continue;
            (config->IsBoost() ? boosts : instants).push_back(config);
        }
    const auto byAwesome = [](const BoosterConfigPtr& a, const BoosterConfigPtr& b) { return a->awesome < b->awesome; };
    std::stable_sort(boosts.begin(), boosts.end(), byAwesome);
    std::stable_sort(instants.begin(), instants.end(), byAwesome);
    const auto fill = [](std::vector<ShopCardBoost*> cards, const std::vector<BoosterConfigPtr>& configs) {
        std::stable_sort(cards.begin(), cards.end(), [](ShopCardBoost* a, ShopCardBoost* b) { return a->awesomeness < b->awesomeness; });
        for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->SetBooster(i < configs.size() ? configs[i] : nullptr);
    };
    fill(Live(booster_cards), boosts);
    fill(Live(instant_cards), instants);
    RefreshInstants();
}

// The instants section is worth showing only if at least one active instant-cash card would pay
// more than zero now. The amounts depend on the state of the game, so AtShow repeats the check
// that FillBoosters made.
void ShopWindow::RefreshInstants() {
    BoosterController* boosters = BoosterController::Instance();
    bool paying = false;
    for (ShopCardBoost* card : Live(instant_cards)) {
        card->RefreshCash();
        if (boosters && card->Reward && card->Reward->IsInstantCash() && card->GetGameObject()->ActiveSelf() &&
            boosters->InstantCashAmount(*card->Reward) > Utility::Datas::BigIntegerWrapper(0))
            paying = true;
    }
    bool changed = false;
    for (auto& [tab, section] : m_Sections)
        if (tab == ShopTabs::Instances)
            if (ui::RectTransform* rect = section.Get(); rect && rect->GetGameObject()->ActiveSelf() != paying) {
                rect->GetGameObject()->SetActive(paying);
                changed = true;
            }
    // The tab button and the layout follow only when the section's visibility has really flipped.
    if (!changed) return;
    if (ShopScrollModule* scroll = scroll_module.Get())
        if (static_cast<std::size_t>(ShopTabs::Instances) < scroll->pairs.size())
            if (ui::Button* button = scroll->pairs[static_cast<std::size_t>(ShopTabs::Instances)].btn.Get()) button->GetGameObject()->SetActive(paying);
    Layout();
}

// Shows or hides the research section and its tab according to whether the lab exists, then loads
// icons and prices. The page is laid out again only when that visibility changes, so the frequent
// calls after a points change or a purchase stay cheap.
void ShopWindow::FillResearchCards() {
    ResearchController* lab = ResearchController::Instance();
    if (engine::GameObject* panel = m_ResearchPanel.Get()) {
        const bool shown = lab != nullptr;
        if (panel->ActiveSelf() != shown) {
            panel->SetActive(shown);
            for (auto& [tab, section] : m_Sections)
                if (tab == ShopTabs::Researches && scroll_module)
                    if (ShopScrollModule* scroll = scroll_module.Get())
                        if (ui::Button* button = scroll->pairs[static_cast<std::size_t>(ShopTabs::Researches)].btn.Get()) button->GetGameObject()->SetActive(shown);
            Layout();
        }
    }
    if (!lab) return;
    for (ShopCardResearch* card : Live(research_cards)) {
        const Island island = card->Continent();
        std::string point = lab->GetSpritePoint(island);
        // An island for which the lab names no sprite gets the general "LevelUpResearch" icon.
        card->SetIcon(point.empty() ? std::string("LevelUpResearch") : point, island, "soft_currency");
        // The gem price depends on the amount alone, the coin price on the amount and the island.
        card->SetPrice(lab->GetHardPrice(card->Amount()), lab->GetSoftPrice(card->Amount(), island));
    }
}

void ShopWindow::BuyResearch(ShopCardResearch& card, bool hard) {
    ResearchController* lab = ResearchController::Instance();
    if (!lab) return engine::Debug::LogError("ShopWindow >> no research controller: no research points are bought");
    // The island's coins, or gems (a shortage of gems opens the top-up window).
    const bool bought = hard ? lab->BuyPointsHard(card.Amount(), card.Continent()) : lab->BuyPointsSoft(card.Amount(), card.Continent());
    // The lab takes the payment itself, so a refusal ends here with neither sound nor refresh.
    if (!bought) return;
    Play(services::SoundType::shop_purchase);
    FillResearchCards();
}

// Starts a store purchase and finishes it in the callback. The card is marked as purchasing before
// the store is asked and released on any outcome, while the event and the pack refresh follow only
// a granted one.
void ShopWindow::BuyPack(ShopPack& card) {
    if (!ScreenHelpers::IsOnline()) {
        // Applied at once instead of waiting for the next check in Update, so the offers disappear
        // together with the popup.
        SetActiveOfferToInternet(false);
        NoInternetPopup::ShowPopup();
        return engine::Debug::LogWarning("ShopWindow >> no connection: " + ToString(card.type) + " is not bought");
    }
    StorePurchasesController* purchases = ScreenHelpers::Purchases();
    if (!purchases) return engine::Debug::LogError("ShopWindow >> no store: " + ToString(card.type) + " is not bought");
    caced_offer = &card;
    card.SetPurchasing(true);
    Play(services::SoundType::shop_purchase);
    engine::Ref<ShopWindow> self(this);
    engine::Ref<ShopPack> cardRef(&card);
    // Copied because the card may be gone by the time the store answers, and the event still needs
    // the type.
    const ShopPackType type = card.type;
    purchases->Buy(card.iappType, [self, cardRef, type](services::PurchaseOutcome outcome) {
        if (ShopPack* c = cardRef.Get()) c->SetPurchasing(false);
        ShopWindow* window = self.Get();
        if (!window) return;
        // Cleared only if it still points to this card: if pack B was tapped while A was waiting,
        // the answer for A must not wipe out B.
        if (window->caced_offer == cardRef) window->caced_offer = nullptr;
        if (outcome != services::PurchaseOutcome::Granted) return;
        window->OnInappBought.Invoke(type);
        window->RefreshPacks();
    });
}

// The callback needs only the card, not the window. Unlike BuyPack, the sound waits until the
// store has granted the purchase.
void ShopWindow::BuyHardCurrency(ShopCardHardCur& card) {
    if (!ScreenHelpers::IsOnline()) {
        SetActiveOfferToInternet(false);
        NoInternetPopup::ShowPopup();
        return engine::Debug::LogWarning("ShopWindow >> no connection: no hard currency is bought");
    }
    StorePurchasesController* purchases = ScreenHelpers::Purchases();
    if (!purchases) return engine::Debug::LogError("ShopWindow >> no store: no hard currency is bought");
    card.SetPurchasing(true);
    engine::Ref<ShopCardHardCur> cardRef(&card);
    // The store's grant adds the pack's hard currency.
    purchases->Buy(card.config.iappType, [cardRef](services::PurchaseOutcome outcome) {
        if (ShopCardHardCur* c = cardRef.Get()) {
            c->SetPurchasing(false);
            if (outcome == services::PurchaseOutcome::Granted) Play(services::SoundType::shop_purchase);
        }
    });
}

void ShopWindow::BuyBooster(ShopCardBoost& card) {
    // Held locally, so the check, the payment and the grant all use the same booster even if the
    // card is given another one meanwhile.
    const BoosterConfigPtr config = card.Reward;
    HardCurrencyController* hard = HardCurrencyController::Instance();
    BoosterController* boosters = BoosterController::Instance();
    if (!config || !hard || !boosters) return engine::Debug::LogError("ShopWindow >> no booster, currency or booster controller: nothing is bought");
    // Gems are not taken for coins the mine would not pay.
    if (config->IsInstantCash() && !(boosters->InstantCashAmount(*config) > Utility::Datas::BigIntegerWrapper(0)))
        return engine::Debug::LogError("ShopWindow >> instant cash " + std::to_string(config->id) + " would pay nothing now: it is not sold");
    // The payment's item name gets the id for instant cash, so that packs sharing the same value
    // can be told apart: id 7 adds "7" to the name.
    std::string item = ToString(config->value);
    if (config->IsInstantCash()) item += std::to_string(config->id);
    // A failed payment opens the top-up window through the currency's shortage.
    if (!hard->TryBuy(Utility::Datas::BigIntegerWrapper(static_cast<int>(config->price)), "BuyingStore", item)) return;
    // Reached only after the payment has succeeded; the popup below is display only, and the
    // booster is granted without it too.
    boosters->AddBoost(config->id);
    Play(config->IsInstantCash() ? services::SoundType::shop_purchase : services::SoundType::popup_reward);
    // The card's own picture is preferred, with the config's icon as the fallback. Set may return
    // null, and then nothing is shown.
    if (GetShopBoostPopap* popap = m_BoostPopap.Get())
        if (GetShopBoostPopap* ready = popap->Set(card.icon ? card.icon->sprite : config->icon, boosters->GetDescription(config->id))) ready->Show();
}

void ShopWindow::BuySuperBooster(SuperBoosterCard& card) {
    BoosterController* boosters = BoosterController::Instance();
    if (!boosters || !card.Reward()) return engine::Debug::LogError("ShopWindow >> no booster controller: the super booster is not opened");
    // Paid by the card: the box goes into the stock and opens at once into one booster.
    boosters->AddSuperBooster(card.Reward()->ID(), 1);
    const BoosterDescriptionPtr drawn = boosters->ActivateSuperBooster(card.Reward()->ID());
    if (!drawn) return engine::Debug::LogError("ShopWindow >> super booster " + std::to_string(card.Reward()->ID()) + " gave nothing; it stays in the stock");
    // The booster has already been drawn at this point, so a missing popup affects only what the
    // player sees.
    if (GetShopBoostPopap* popap = m_BoostPopap.Get())
        if (GetShopBoostPopap* ready = popap->Set(&card, drawn->config, drawn)) ready->Show();
    Play(services::SoundType::shop_purchase);
}

// The module handles the payment and calls back once it is done. The opening itself is not started
// here: ShowOpenedChest runs from the module's OnChestOpened event, which AtInit subscribed to.
void ShopWindow::BuyChestFromInfo(const CheastConfig& chest) {
    ChestsShopModule* module = m_ChestsModule.Get();
    if (!module) return engine::Debug::LogError("ShopWindow >> no chest module: chest " + std::to_string(chest.id) + " is not sold");
    engine::Ref<CheastInfoWindow> info = m_CheastInfoWindow;
    // Paid: the info window goes, then the chest opens over the page.
    module->BuyFromInfo(chest, [info] {
        // The player may have closed the info window before the callback came, so it is closed
        // only if still open.
        if (CheastInfoWindow* window = info.Get(); window && window->IsOpen()) window->Close();
    });
}

void ShopWindow::PeekReward(ShopPack& card) {
    const PackData& record = card.Data;
    // The limit is one peek per calendar day, not per 24 hours: after a pick at 23:50 the next is
    // possible at 00:10, but one at 08:00 blocks 20:00 of the same day. A pack never picked has no
    // date and passes.
    if (record.last_pick_date && DateOnly(record.last_pick_date->Data()) == DateOnly(DeviceClock::Now())) return;
    if (ShopController* shop = ShopController::Instance()) shop->ListenRewardPeek(card.type);
    RefreshPacks();
}

void ShopWindow::ShowOpenedChest(const CheastConfig& chest, const std::vector<CardProgressResult>& results) {
    OpenCheastWindow* window = m_OpenCheastWindow.Get();
    // Has to return before the alpha is touched, since without the window nothing would bring the
    // page back.
    if (!window) return;
    // The page is made transparent rather than deactivated, so the shop window stays active behind
    // the chest.
    if (ui::CanvasGroup* group = alpha_group.Get()) group->alpha = 0;
    engine::Ref<ShopWindow> self(this);
    // Restored when the closing begins, so the page is already visible behind the departing
    // window. Assigning to the single member replaces the subscription from the previous opening.
    m_ChestClosed = window->OnBeginClose.Subscribe([self](Window*) {
        if (!self) return;
        if (ui::CanvasGroup* group = self->alpha_group.Get()) group->alpha = 1;
    });
    // The contents are set before Show, so the window opens with this chest's results.
    window->Set(chest.Icon(), chest, results);
    window->Show(true, false);
}

// Affects only the first live card of each row. Switching it off removes the tap handlers and lets
// FillBoosters put the daily boosters back.
void ShopWindow::InitBoostsCheatMode(bool on) {
    m_CheatBoostIndex = m_CheatInstantIndex = 0;
    std::vector<ShopCardBoost*> boostCards = Live(booster_cards), instantCards = Live(instant_cards);
    ShopCardBoost* boostCard = boostCards.empty() ? nullptr : boostCards.front();
    ShopCardBoost* instantCard = instantCards.empty() ? nullptr : instantCards.front();
    if (!on) {
        if (boostCard) boostCard->SetCheatMode({}, false);
        if (instantCard) instantCard->SetCheatMode({}, false);
        FillBoosters();
        return;
    }
    // Each tap puts the next config of its kind on the card, back to the first after the last.
    const auto cycle = [](ShopCardBoost* card, int* index, bool boosts) {
        // The configs are gathered anew at each tap, from the full list rather than the daily
        // pool. The position is kept in the window's members, one per kind, so the two cards step
        // through their lists independently.
        return [card = engine::Ref<ShopCardBoost>(card), index, boosts] {
            BoosterController* controller = BoosterController::Instance();
            if (!card || !controller || !controller->Big_config()) return;
            std::vector<BoosterConfigPtr> configs;
            for (const BoosterConfigPtr& config : controller->Big_config()->Configs())
                if (config && (boosts ? config->IsBoost() : config->IsInstantCash())) configs.push_back(config);
            if (configs.empty()) return;
            *index = (*index + 1) % static_cast<int>(configs.size());
            card->SetBooster(configs[static_cast<std::size_t>(*index)]);
        };
    };
    if (boostCard) boostCard->SetCheatMode(cycle(boostCard, &m_CheatBoostIndex, true), true);
    if (instantCard) instantCard->SetCheatMode(cycle(instantCard, &m_CheatInstantIndex, false), true);
}
