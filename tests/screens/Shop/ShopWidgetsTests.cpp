// The shop's widgets built as the scene holds them: the packs block's stacking, the tab bar's
// scroll targets, the chest card's two looks, a bought delivery's card and the chest
// opening's order and timing.
#include <gtest/gtest.h>

#include <cmath>

#include "WindowTestScene.h"
#include "core/TextLib.h"
#include "core/Timer/DateTime.h"
#include "screens/Shop/CheastCard.h"
#include "screens/Shop/OpenCheastWindow.h"
#include "screens/Shop/ShopPackAddedPrice.h"
#include "screens/Shop/ShopScreensPrefab.h"
#include "screens/Shop/ShopWindow.h"

namespace shop_widgets_tests_file {

// Builds the shop window or the chest opening window and drives it with records and a hand-moved
// clock, comparing positions, texts and active flags. The fixture makes the shop anew for a test,
// and its small lookups find a pack card or a section by type. Pack records go in through
// SetPacks, which shows or hides cards and restacks them with the sections beneath, or straight
// into one card to look at its collect side. The schedule of revealed cards is checked as plain
// arithmetic, with no window.
class ShopWidgetsTest : public windows_test::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        shop = ShopScreensPrefab::BuildShopWindow(Root())->GetComponent<ShopWindow>();
    }
    ShopPack* Card(ShopPackType type) const {
        for (const auto& card : shop->packs)
            if (card->type == type) return card.Get();
        return nullptr;
    }
    static PackData Record(ShopPackType type, bool enable) {
        PackData record;
        record.type = type;
        record.enable = enable;
        return record;
    }
    ui::RectTransform* Section(ShopTabs tab) const {
        for (const auto& [t, rect] : shop->m_Sections)
            if (t == tab) return rect.Get();
        return nullptr;
    }
    ShopWindow* shop = nullptr;
};

TEST_F(ShopWidgetsTest, TheOffersShowTheEnabledPacksStackedAndTheSectionsBelowFollow) {
    PackData delivery = Record(ShopPackType::Delivery1, true);
    delivery.peeks_left = 0;
    // Of the four records two remain visible, the first and the last. The hidden cards between
    // them must leave no gap, so x2All follows x2Active by one height and one spacing.
    shop->SetPacks({Record(ShopPackType::x2Active, true), Record(ShopPackType::x2Passive, false), delivery, Record(ShopPackType::x2All, true)});
    EXPECT_TRUE(Card(ShopPackType::x2Active)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Card(ShopPackType::x2Passive)->GetGameObject()->ActiveSelf());
    // A delivery with no collection left is not offered.
    EXPECT_FALSE(Card(ShopPackType::Delivery1)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Card(ShopPackType::x2All)->GetGameObject()->ActiveSelf());
    auto* first = Card(ShopPackType::x2Active)->GetGameObject()->GetComponent<ui::RectTransform>();
    auto* second = Card(ShopPackType::x2All)->GetGameObject()->GetComponent<ui::RectTransform>();
    const float height = first->GetSizeDelta().y;
    EXPECT_FLOAT_EQ(first->GetAnchoredPosition().y - second->GetAnchoredPosition().y, height + ShopWindow::kPackSpacing);
    ui::RectTransform* offers = Section(ShopTabs::Offers);
    ui::RectTransform* daily = Section(ShopTabs::DailyBonus);
    ui::RectTransform* dollars = Section(ShopTabs::Dollars);
    ASSERT_TRUE(offers && daily && dollars);
    // Two visible cards have one spacing between them: the height grows with the cards shown, not
    // with the records passed.
    EXPECT_FLOAT_EQ(offers->GetSizeDelta().y, 90 + 2 * height + ShopWindow::kPackSpacing + 10);
    // The daily bonus's card under the offers, then the gems.
    EXPECT_FLOAT_EQ(daily->GetAnchoredPosition().y, offers->GetAnchoredPosition().y - offers->GetSizeDelta().y - ShopWindow::kSectionSpacing);
    EXPECT_FLOAT_EQ(dollars->GetAnchoredPosition().y, daily->GetAnchoredPosition().y - daily->GetSizeDelta().y - ShopWindow::kSectionSpacing);

    // Offline the store's sections go and their tabs are off; the rest closes up.
    const float boostsOnline = Section(ShopTabs::Boosts)->GetAnchoredPosition().y;
    shop->SetActiveOfferToInternet(false);
    EXPECT_FALSE(offers->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(dollars->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(shop->scroll_module->pairs[0].btn->interactable);
    EXPECT_FALSE(shop->scroll_module->pairs[1].btn->interactable);
    EXPECT_TRUE(shop->scroll_module->pairs[2].btn->interactable);
    // With the offers gone the daily bonus becomes the first section, at 0, and the boosts come
    // right after it.
    EXPECT_FLOAT_EQ(daily->GetAnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(Section(ShopTabs::Boosts)->GetAnchoredPosition().y, -(daily->GetSizeDelta().y + ShopWindow::kSectionSpacing));
    shop->SetActiveOfferToInternet(true);
    EXPECT_TRUE(offers->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(Section(ShopTabs::Boosts)->GetAnchoredPosition().y, boostsOnline);
}

TEST_F(ShopWidgetsTest, ATabPutsItsSectionAtTheTopAndTabsOutsideThePairsAreSkipped) {
    shop->SetPacks({Record(ShopPackType::x2Active, true)});
    ShopScrollModule& scroll = *shop->scroll_module;
    scroll.m_OffsetScroll = 5;
    // The window is not shown: the page jumps.
    scroll.SetTab(static_cast<int>(ShopTabs::Cheasts), 0.5f);
    // A section's y is negative, so turning its sign gives how far the page moves up, and the
    // offset is taken off that. A section at -1000 would put the content at 1000 - 5 = 995.
    EXPECT_FLOAT_EQ(scroll.Content()->GetAnchoredPosition().y, -Section(ShopTabs::Cheasts)->GetAnchoredPosition().y - 5);
    // No pair answers to 99, so the page must stay where the last tab left it.
    scroll.SetTab(99, 0.5f);
    EXPECT_FLOAT_EQ(scroll.Content()->GetAnchoredPosition().y, -Section(ShopTabs::Cheasts)->GetAnchoredPosition().y - 5);
    // The bad indexes come first on purpose of order: -1 and 40 are passed over, and the valid 2
    // after them must still be handled.
    scroll.SetButtonInteractable({-1, 40, 2}, false);
    EXPECT_FALSE(scroll.pairs[2].btn->interactable);

    // The chests can be switched off with their tab.
    shop->SetEnabledChest(false);
    EXPECT_FALSE(shop->m_CheastPanel->ActiveSelf());
    EXPECT_FALSE(shop->m_CheastButton->GetGameObject()->ActiveSelf());
}

TEST_F(ShopWidgetsTest, AChestCardShowsTheViewsLeftOrTheWaitForTheNextOne) {
    CheastCard& card = *shop->cheasts.front();
    int pressed = 0;
    // The first two numbers become the 2/3 on the line, and the closing flag goes with the line
    // being shown; it is false in the last case below.
    card.SetAdsState([&] { ++pressed; }, {2, 3, -1, true});
    EXPECT_TRUE(card.m_FreeButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(card.m_BayButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(card.m_Line->ActiveSelf());
    EXPECT_EQ(card.m_LineTextCount->GetText(), "2/3");
    card.m_FreeButton->onClick.Invoke();
    EXPECT_EQ(pressed, 1);

    // This action adds 10 where the first added 1, so the total tells them apart: 1 + 10 = 11
    // means that each ran once.
    card.SetBuyableState([&] { pressed += 10; }, {0, 0, 600, true});
    EXPECT_TRUE(card.m_BayButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(card.m_FreeButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(card.m_Line->ActiveSelf());
    EXPECT_TRUE(card.m_LineTextTime->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(card.m_LineTextCount->GetGameObject()->ActiveSelf());
    const std::string tenMinutes = card.m_LineTextTime->GetText();
    EXPECT_FALSE(tenMinutes.empty());
    // The free button's old action is gone.
    card.m_BayButton->onClick.Invoke();
    EXPECT_EQ(pressed, 11);

    card.SetBuyableState([] {}, {0, 0, 0, false});
    EXPECT_FALSE(card.m_Line->ActiveSelf());
    EXPECT_EQ(card.m_PriceButtonText->GetText(), std::to_string(card.Config().price));
}

TEST_F(ShopWidgetsTest, ABoughtDeliveryShowsWhatIsLeftAndWaitsForTomorrowOnceCollected) {
    ShopPack& card = *Card(ShopPackType::Delivery1);
    // What is left is the reward times the collections left: 200 * 30 = 6000, then 200 * 29 =
    // 5800.
    card.reward_amount = 200;
    PackData record = Record(ShopPackType::Delivery1, true);
    record.peek_state = true;
    record.peeks_left = 30;
    card.SetPackData(record);
    EXPECT_TRUE(card.collect_state->ActiveSelf());
    EXPECT_FALSE(card.buy_state->ActiveSelf());
    EXPECT_EQ(card.left_amount_text->GetText(), "6000");
    EXPECT_TRUE(card.peek_button->interactable);

    record.peeks_left = 29;
    // A collection dated today blocks the button until the date changes.
    record.last_pick_date = SerializedDateTime(DeviceClock::Now());
    card.SetPackData(record);
    EXPECT_EQ(card.left_amount_text->GetText(), "5800");
    EXPECT_FALSE(card.peek_button->interactable);
    // The wait for tomorrow stands in the button's place and counts down to midnight.
    EXPECT_FALSE(card.collect_content->ActiveSelf());
    ASSERT_TRUE(card.wait_block->ActiveSelf());
    // Midnight is today's date plus 24 hours; less the present moment, this gives the seconds to
    // wait. It is worked out before the clock moves on, so two seconds later the label must stand
    // 2 lower.
    const float toMidnight = std::chrono::duration<float>(DateOnly(DeviceClock::Now()) + std::chrono::hours(24) - DeviceClock::Now()).count();
    EXPECT_EQ(card.time_text->GetText(), TextLib::ToHoursTime(toMidnight));
    Seconds(2);
    EXPECT_EQ(card.time_text->GetText(), TextLib::ToHoursTime(toMidnight - 2));
    // Collected yesterday at 23:59: it can be collected again.
    record.last_pick_date = SerializedDateTime(DateOnly(DeviceClock::Now()) - std::chrono::minutes(1));
    card.SetPackData(record);
    EXPECT_TRUE(card.peek_button->interactable);
    EXPECT_TRUE(card.collect_content->ActiveSelf());
    EXPECT_FALSE(card.wait_block->ActiveSelf());
}

// The super and location packs carry the price before their discount, made from the store's
// price each time the card shows; the other packs have none, and an unknown price crosses out nothing.
TEST_F(ShopWidgetsTest, TheDiscountedPacksShowTheirPriceBeforeTheDiscountEachTimeTheyShow) {
    struct Case {
        ShopPackType type;
        bool added;
    };
    const Case cases[] = {{ShopPackType::SuperOffer1, true}, {ShopPackType::LocationOffer2, true}, {ShopPackType::LocationOffer3, true},
                          {ShopPackType::x2Active, false}, {ShopPackType::Delivery1, false}, {ShopPackType::NoAds, false}};
    // The price is filled when a card becomes active in the hierarchy, so the shop above it has to
    // be active first.
    shop->GetGameObject()->SetActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        ShopPack* card = Card(c.type);
        ASSERT_TRUE(card);
        auto* added = card->GetGameObject()->GetComponentInChildren<ShopPackAddedPrice>(true);
        ASSERT_EQ(added != nullptr, c.added);
        if (!added) continue;
        EXPECT_EQ(added->iappType, card->iappType);
        std::string storePrice = "299 RUB";
        IAppType asked = IAppType::None;
        // Answers for the store and notes which product was asked for. It captures by reference,
        // so changing storePrice further down is enough, with no new callback.
        added->m_PriceText = [&](IAppType product) {
            asked = product;
            return storePrice;
        };
        // Switching off and on again makes the card show anew, which is when the price is read.
        card->GetGameObject()->SetActive(false);
        card->GetGameObject()->SetActive(true);
        ASSERT_TRUE(card->GetGameObject()->ActiveInHierarchy());
        EXPECT_EQ(asked, card->iappType);
        // The result is about two and a half times the store's price and keeps its currency and
        // form: a whole price stays whole, and 4.99 gives one with cents.
        EXPECT_EQ(added->price->GetText(), "748 RUB");
        EXPECT_TRUE(added->m_Strike->ActiveSelf());
        storePrice = "4.99 EUR";
        card->GetGameObject()->SetActive(false);
        card->GetGameObject()->SetActive(true);
        EXPECT_EQ(added->price->GetText(), "12.49 EUR") << "filled anew when the card shows again";
        storePrice.clear();
        card->GetGameObject()->SetActive(false);
        card->GetGameObject()->SetActive(true);
        EXPECT_EQ(added->price->GetText(), "");
        EXPECT_FALSE(added->m_Strike->ActiveSelf());
    }
}

TEST(OpenCheastWindowTest, CardsComeOutRarestFirstOnTheirSchedule) {
    const float open = TweenAnimCheastOpen().OpenDuration();
    EXPECT_FLOAT_EQ(OpenCheastWindow::RevealTime(0, open), open + 0.6f);
    // Card 0 comes 0.6 s after the chest is open. Card 1 adds 0.9^5 - 0.15, about 0.44 s, and card
    // 2 a further 0.9^6 - 0.15, about 0.38 s, so the waits grow shorter.
    EXPECT_FLOAT_EQ(OpenCheastWindow::RevealTime(1, open), open + 0.6f + std::pow(0.9f, 5.f) - 0.15f);
    EXPECT_FLOAT_EQ(OpenCheastWindow::RevealTime(2, open), open + 0.6f + std::pow(0.9f, 5.f) + std::pow(0.9f, 6.f) - 0.3f);
}

// The opening window's chest: squeezed, opening, open at its target; hidden away; closed again.
TEST_F(ShopWidgetsTest, TheChestSqueezesBurstsOpenAndShrinksAway) {
    auto* window = ShopScreensPrefab::BuildOpenCheastWindow(Root())->GetComponent<OpenCheastWindow>();
    window->GetGameObject()->SetActive(true);
    TweenAnimCheastOpen& anim = *window->cheast_anim;
    anim.Config.sprites = {"closed", "opening", "open"};
    engine::GameObject* chest = anim.img->GetGameObject();
    engine::GameObject* glow = anim.shine->GetGameObject();
    int opened = 0, startedHiding = 0, hidden = 0;
    // The handlers only count, so the checks can tell an event that came too early or twice from
    // one that came once.
    auto a = anim.OnOpen.Subscribe([&] { ++opened; });
    auto b = anim.OnStartHide.Subscribe([&] { ++startedHiding; });
    auto c = anim.OnHide.Subscribe([&] { ++hidden; });
    const engine::Vector2 target{0, 520};
    anim.PlayOpen(target);
    EXPECT_FLOAT_EQ(chest->localPosition.y, anim.default_pos.y);
    EXPECT_FALSE(glow->ActiveSelf());
    // Time is counted in shrink_time: at 0.9 the chest is still squeezed, at 1.4 the opening
    // picture and the glow are on, and at 2.4 it is open at its target and OnOpen has fired once.
    Seconds(anim.shrink_time * 0.9);
    EXPECT_LT(chest->localScale.y, 0.8f);
    EXPECT_EQ(opened, 0);
    Seconds(anim.shrink_time * 0.5);
    EXPECT_EQ(anim.img->sprite, "opening");
    EXPECT_TRUE(glow->ActiveSelf());
    Seconds(anim.shrink_time);
    EXPECT_EQ(anim.img->sprite, "open");
    EXPECT_EQ(opened, 1);
    EXPECT_NEAR(chest->localPosition.y, target.y, 0.5f);
    EXPECT_NEAR(chest->localScale.y, 1, 0.01f);
    EXPECT_NEAR(glow->localScale.x, 2, 0.01f);
    anim.ShineTween();
    Seconds(2.5);
    EXPECT_NEAR(glow->localRotation, 90, 3);

    // OnStartHide fires within the call itself. OnHide is looked for after small_time, with 0.05 s
    // more so that the end is surely behind.
    anim.PlayHide();
    EXPECT_EQ(startedHiding, 1);
    Seconds(anim.small_time + 0.05);
    EXPECT_EQ(hidden, 1);
    EXPECT_NEAR(anim.img->color.a, 0, 0.01f);
    EXPECT_NEAR(chest->localScale.x, anim.small_x_scale, 0.01f);
    EXPECT_NEAR(chest->localPosition.y, anim.small_distance, 0.5f);
    // Closing goes back through the pictures: opening at 0.2 s, closed by 0.4 s, with the glow
    // shrunk to 0.
    anim.CloseChest();
    Seconds(0.2);
    EXPECT_EQ(anim.img->sprite, "opening");
    Seconds(0.2);
    EXPECT_EQ(anim.img->sprite, "closed");
    EXPECT_NEAR(glow->localScale.x, 0, 0.01f);
}

}  // namespace
