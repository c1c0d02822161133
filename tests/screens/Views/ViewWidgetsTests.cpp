// The video button's looks, the mines overview slot, the HUD's boost button, and the scroll
// list, countdowns and row pool the windows are built with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeRewardedAds.h"
#include "WindowTestScene.h"
#include "ads/Tickets/AdvertisingTicketController.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "core/Timer/RefTimer.h"
#include "data/Localization/LocalizeMain.h"
#include "core/TextLib.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/Common/CountdownTween.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/SecondsCountdown.h"
#include "screens/Common/ViewPool.h"
#include "screens/Ads/SpeedUpButton.h"
#include "screens/Views/ADSButton.h"
#include "screens/Views/MineInfo.h"

namespace view_widgets_tests_file {

using testing_support::UiDriver;
using Utility::Datas::BigIntegerWrapper;

// Each element gets an image along with its rect, because the tests fetch that image for icons,
// loaders, fill bars and pool rows.
engine::GameObject* Element(const std::string& name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos = {}) {
    auto* object = engine::GameObject::Create(name, parent);
    auto* rect = object->AddComponent<ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(pos);
    object->AddComponent<ui::Image>();
    return object;
}

class ViewWidgetsTest : public windows_test::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        Localization::LocalizeMain::Install();
        // The fake ads are provided before StartUp, and the subscription is kept with the
        // fixture's others instead of ending with this function.
        m_Subscriptions.push_back(Hollin::Beans::Provide<services::IRewardedAds>(&ads));
        StartUp();
    }
    void TearDown() override {
        // The localizer is set through a static call and would outlast the fixture, so it is
        // emptied before the base class tears down.
        TextLocalizer::Set({});
        WindowsTest::TearDown();
    }
    // A video button with all three parts, not yet alive.
    ADSButton* MakeAdsButton(bool withTicketPart = true) {
        engine::GameObject* object = Element("AdsButton", Root(), {300, 120});
        // The object stays inactive while the fields are filled in. The caller activates it once
        // the ads are set up, so the button's first look is taken with all its parts in place.
        object->SetActive(false);
        auto* button = object->AddComponent<ADSButton>();
        button->btn = object->AddComponent<ui::Button>();
        button->open_sprite = "button_green";
        button->locked_sprite = "button_grey";
        button->open_part = Element("Open", object, {60, 60});
        // One element serves as both the lock part and the spinning loader, which is why a test
        // can read the spin from lock_part's rotation.
        auto* loader = Element("Loading", object, {60, 60});
        button->lock_part = loader;
        button->loading = loader->GetComponent<ui::Image>();
        if (withTicketPart) button->m_TicketPart = Element("Ticket", object, {60, 60});
        // The parts are children lying over the button, so their images must not take the taps
        // meant for it. The ticket part may be missing, hence the null check.
        for (engine::GameObject* part : {button->open_part.Get(), button->lock_part.Get(), button->m_TicketPart.Get()})
            if (part) part->GetComponent<ui::Image>()->raycastTarget = false;
        return button;
    }
    // Writes the visible state as one string: the active parts in the order lock, open, ticket,
    // then whether it can be tapped, then the sprite. Two parts shown at once would give "lock
    // open ..." and fail the comparison.
    static std::string Looks(const ADSButton* b) {
        std::string shown;
        if (b->lock_part->ActiveSelf()) shown += "lock ";
        if (b->open_part->ActiveSelf()) shown += "open ";
        if (b->m_TicketPart && b->m_TicketPart->ActiveSelf()) shown += "ticket ";
        shown += b->btn->interactable ? "tappable " : "locked ";
        shown += b->GetGameObject()->GetComponent<ui::Image>()->sprite;
        return shown;
    }

    testing_support::FakeRewardedAds ads;
};

TEST_F(ViewWidgetsTest, TheVideoButtonShowsOneLookForWhatCanBeHad) {
    struct Case {
        const char* what;
        bool loaded;
        int tickets;
        bool ticketPart;
        std::string looks;
    };
    // A ticket changes the look only when a video is loaded too: row three shows the ticket, row
    // four has one and stays locked. The last row falls back to the open part as there is no
    // ticket part to show.
    const std::vector<Case> cases = {
        {"nothing to watch", false, 0, true, "lock locked button_grey"},
        {"a loaded video", true, 0, true, "open tappable button_green"},
        {"a loaded video and a ticket", true, 1, true, "ticket tappable button_green"},
        {"a ticket without a video stays locked", false, 1, true, "lock locked button_grey"},
        {"a button without a ticket part shows the video", true, 1, false, "open tappable button_green"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* holder = engine::GameObject::Create("Tickets");
        auto* tickets = holder->AddComponent<AdvertisingTicketController>();
        tickets->IncreaseTickets(c.tickets);
        // Held until the end of the pass, so the button made below is checked against this case's
        // ticket count.
        auto provided = Hollin::Beans::Provide<AdvertisingTicketController>(tickets);
        ads.SetFill(c.loaded);
        // With no load time and one frame run, the video is ready before the button exists. The
        // look is then checked right after activation, with no frame in between.
        ads.SetLoadSeconds(0);
        Frames(1);
        ADSButton* button = MakeAdsButton(c.ticketPart);
        button->GetGameObject()->SetActive(true);
        EXPECT_EQ(Looks(button), c.looks);
        // Spinning depends on the video alone: in the fourth case the player has a ticket and the
        // loader still turns.
        EXPECT_EQ(button->IsSpinning(), !c.loaded);
        engine::Object::Destroy(button->GetGameObject());
        engine::Object::Destroy(holder);
        Frames(1);
    }
}

TEST_F(ViewWidgetsTest, ALockedVideoButtonOpensAtTheCheckAfterTheVideoLoads) {
    // The load time is chosen to end between two of the button's checks, which come at whole
    // seconds.
    ads.SetLoadSeconds(2.5);
    ADSButton* button = MakeAdsButton();
    std::vector<ADSButton*> clicked;
    auto subscription = button->OnClick.Subscribe([&clicked](ADSButton* b) { clicked.push_back(b); });
    button->GetGameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(Looks(button), "lock locked button_grey");
    // The loader turns once a second and looks again after every turn.
    Seconds(0.5);
    EXPECT_LT(button->lock_part->localRotation, 0.0f);
    // The click result is not asserted here; what counts is that OnClick stays silent while the
    // button is locked.
    UiDriver::Click(button);
    EXPECT_TRUE(clicked.empty());
    // About 2.7 s in, the 2.5 s load is over, but the last check was at about 2 s. The next comes
    // at about 3 s, so the button is still locked now and open 0.4 s later.
    Seconds(2.2);
    EXPECT_EQ(Looks(button), "lock locked button_grey");
    Seconds(0.4);
    EXPECT_EQ(Looks(button), "open tappable button_green");
    EXPECT_FALSE(button->IsSpinning());
    ASSERT_TRUE(UiDriver::Click(button));
    EXPECT_EQ(clicked, (std::vector<ADSButton*>{button}));
}

TEST_F(ViewWidgetsTest, TheBarrierVariantOnlyCountsALoadedVideo) {
    ads.SetFill(false);
    ADSButton* button = MakeAdsButton();
    button->GetGameObject()->SetActive(true);
    button->ValidateAdsBlockController(3);
    // No barrier has been watched for yet, so the button stays on screen, locked.
    EXPECT_TRUE(button->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Looks(button), "lock locked button_grey");
    ads.SetFill(true);
    ads.SetLoadSeconds(0);
    // Just over one turn of the loader, enough to reach the check that finds the video now on
    // offer.
    Seconds(1.05);
    EXPECT_EQ(Looks(button), "open tappable button_green");
}

TEST_F(ViewWidgetsTest, AMineSlotShowsItsEarningsOrThatThePlayerIsThere) {
    auto* object = Element("Slot", Root(), {800, 120});
    auto* slot = object->AddComponent<MineInfo>();
    slot->icon = Element("Icon", object, {100, 100})->GetComponent<ui::Image>();
    slot->amountCurrency = Element("Money", object, {300, 80})->AddComponent<ui::Text>();
    auto* plate = Element("Boost", object, {300, 50});
    slot->bottonPart = plate;
    slot->amountBuff = Element("Time", plate, {300, 50})->AddComponent<ui::Text>();

    // No boost seconds and not the current location: the slot shows the earnings and hides the
    // boost plate.
    slot->SetInfo("mine_icon", BigIntegerWrapper(12345), 0, false);
    EXPECT_EQ(slot->icon->sprite, "mine_icon");
    EXPECT_EQ(slot->amountCurrency->GetText(), BigIntegerWrapper(12345).ToShortValue());
    EXPECT_FALSE(plate->ActiveSelf());

    // 3 * 3600 + 120 = 10920 seconds, shown as "3h 2m". The same earnings are passed again, but
    // the last argument puts the current location text in their place.
    slot->SetInfo("mine_icon", BigIntegerWrapper(12345), 3 * 3600 + 120, true);
    EXPECT_EQ(slot->amountCurrency->GetText(), TextLocalizer::Localize(MineInfo::m_CurrentLocationKey));
    // The line above would hold for whatever text the key gives; this one pins the English
    // wording.
    EXPECT_EQ(slot->amountCurrency->GetText(), "Current location");
    EXPECT_TRUE(plate->ActiveSelf());
    EXPECT_EQ(slot->amountBuff->GetText(), "3h 2m");
}

class SpeedUpButtonTest : public ViewWidgetsTest {
protected:
    void SetUp() override {
        ViewWidgetsTest::SetUp();
        auto* object = Element("SpeedUp", Root(), {120, 120});
        speedUp = object->AddComponent<SpeedUpButton>();
        speedUp->button = object->AddComponent<ui::Button>();
        auto* bar = Element("Fill", object, {120, 10});
        speedUp->mask = bar->GetComponent<ui::Image>();
        speedUp->mask->raycastTarget = false;
        // Moved 80 down, which with centred anchors puts the 30 high label at -65 to -95, clear of
        // the 120 high button that ends at -60.
        speedUp->m_Label = Element("Label", object, {120, 30}, {0, -80})->AddComponent<ui::Text>();
        Frames(1);
    }
    std::string Label() const { return speedUp->m_Label->GetText(); }
    float Fill() const { return speedUp->mask->GetFillAmount(); }

    SpeedUpButton* speedUp = nullptr;
};

TEST_F(SpeedUpButtonTest, WithoutABoostTheBarIsEmptyAndTheButtonCallsToBoost) {
    speedUp->SetPercent(nullptr, 600);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_EQ(Label(), TextLocalizer::Localize(SpeedUpButton::inactive_str));
    EXPECT_EQ(Label(), "Boost income");
    // A timer that has run out must look the same as no timer at all: 10 seconds are set and the
    // clock moves on by 20.
    RefTimer over(10);
    m_Clock->Advance(20);
    speedUp->SetPercent(&over, 600);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_EQ(Label(), "Boost income");
}

TEST_F(SpeedUpButtonTest, ARunningBoostCountsDownThenCallsToBoostAgain) {
    // The button is given a pointer to this local timer and keeps reading it as time passes, so
    // the timer must stay in scope while the button runs.
    RefTimer boost(300);
    speedUp->SetPercent(&boost, 600);
    // 300 of 600 seconds left fills half the bar, at once and before any frame is run.
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    Seconds(100, 0.5);
    // The bar eases down with the tweening facility's default ease; the text is the timer's.
    EXPECT_GT(Fill(), 0.0f);
    EXPECT_LT(Fill(), 0.5f);
    // 300 - 100 = 200 seconds left, which is 3m 20s. SetPercent is not called again, so the button
    // refreshes the text by itself.
    EXPECT_EQ(Label(), "3m 20s");
    // 301 seconds in total, one past the end, so the switch back to the call to boost has taken
    // place.
    Seconds(201, 0.5);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_EQ(Label(), "Boost income");
    std::vector<int> taps;
    auto subscription = speedUp->OnClick().Subscribe([&taps] { taps.push_back(1); });
    ASSERT_TRUE(UiDriver::Click(speedUp));
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(ViewWidgetsTest, AVerticalListStacksItsRowsFromItsEdgeAndScrollsOnlyUpAndDown) {
    for (const bool fromBottom : {false, true}) {
        SCOPED_TRACE(fromBottom ? "from the bottom" : "from the top");
        engine::GameObject* viewport = ScreenBuilder::DragArea("Viewport", Root(), {400, 600}, {});
        const ScreenBuilder::ScrollList list =
            ScreenBuilder::VerticalList(viewport, "Content", {400, 600}, {.spacing = 10, .fitRows = true, .fromBottom = fromBottom, .clamped = true});
        std::vector<ui::RectTransform*> rows;
        for (int i = 0; i < 3; ++i) rows.push_back(ScreenBuilder::Node("Row", list.content, {380, 100})->GetComponent<ui::RectTransform>());
        // The frames give the layout time to place the rows before their rects are measured.
        Frames(2);
        EXPECT_FALSE(list.scroll->horizontal);
        EXPECT_TRUE(list.scroll->vertical);
        EXPECT_EQ(list.scroll->movementType, ui::MovementType::Clamped);
        EXPECT_EQ(list.scroll->content.Get(), list.contentRect);
        // Three rows of 100 and two gaps of 10 make 320. That is shorter than the 600 high
        // viewport, so the edge the list holds to can be told apart below.
        EXPECT_NEAR(list.contentRect->GetRect().height, 320, 0.01f) << "as tall as its rows and the gaps between them";
        const ui::Rect view = viewport->GetComponent<ui::RectTransform>()->GetWorldRect();
        // From the bottom, the last row's lower edge must meet the viewport's; from the top, the
        // first row's upper edge must.
        const float edge = fromBottom ? rows.back()->GetWorldRect().yMin() : rows.front()->GetWorldRect().yMax();
        EXPECT_NEAR(edge, fromBottom ? view.yMin() : view.yMax(), 0.01f);
        // Each row lies 10 below the one before it in both variants: fromBottom moves the stack
        // but does not reverse the order.
        for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_NEAR(rows[i - 1]->GetWorldRect().yMin() - rows[i]->GetWorldRect().yMax(), 10, 0.01f);
        engine::Object::DestroyImmediate(viewport);
    }
}

TEST_F(ViewWidgetsTest, ACountdownShowsTheSecondsLeftAndEndsOnceUnlessStoppedOrItsOwnerIsGone) {
    enum class Then { RunsOut, Stopped, OwnerGone };
    for (const Then then : {Then::RunsOut, Then::Stopped, Then::OwnerGone}) {
        SCOPED_TRACE(static_cast<int>(then));
        engine::GameObject* owner = Element("Owner", Root(), {200, 60});
        ui::Text* label = ScreenBuilder::Label("Time", owner, {200, 60}, {}, 30);
        CountdownTween countdown;
        int ends = 0;
        // The label is passed a second time as the owner. It is a child of the owner object, so
        // destroying that object takes the label with it.
        countdown.Start(label, 3.5f, label, [&ends] { ++ends; });
        EXPECT_EQ(label->GetText(), TextLib::ToDaysTime(3.5f, true));
        Seconds(1);
        // 2.5 s left: a second that has begun to run out still counts.
        EXPECT_EQ(label->GetText(), TextLib::ToDaysTime(3, true));
        EXPECT_TRUE(countdown.Running());
        if (then == Then::Stopped) countdown.Stop();
        if (then == Then::OwnerGone) engine::Object::DestroyImmediate(owner);
        // Four seconds in total, past the 3.5 s length, so an end callback that was going to come
        // has come by now.
        Seconds(3);
        EXPECT_EQ(ends, then == Then::RunsOut ? 1 : 0);
        // The label went with its owner in that case, so its text must not be read and there is
        // nothing left to destroy.
        if (then != Then::OwnerGone) {
            EXPECT_FALSE(countdown.Running());
            if (then == Then::RunsOut) {
                // Time left is rounded up, so the last text is one second and not zero.
                EXPECT_EQ(label->GetText(), TextLib::ToDaysTime(1, true));
            }
            engine::Object::DestroyImmediate(owner);
        }
    }
}

TEST_F(ViewWidgetsTest, AnOffersCountdownShowsTheSecondNowRunningAndStopsWithItsOwner) {
    enum class Then { RunsOut, Stopped, OwnerGone };
    for (const Then then : {Then::RunsOut, Then::Stopped, Then::OwnerGone}) {
        SCOPED_TRACE(static_cast<int>(then));
        // The label is not the owner's: it outlives an owner that goes.
        engine::GameObject* owner = Element("Owner", Root(), {200, 60});
        ui::Text* label = ScreenBuilder::Label("Time", Root(), {200, 60}, {}, 30);
        SecondsCountdown countdown;
        // The given first text stands in for the time, which makes it visible when the countdown
        // first writes to the label.
        countdown.Start(label, 3.5f, "first", owner);
        EXPECT_EQ(label->GetText(), "first");
        // 3.25 s left is the same whole second as 3.5 s, namely 3, so nothing is written yet.
        Seconds(0.25f);
        // Still the second it began in: the label waits for the next one.
        EXPECT_EQ(label->GetText(), "first");
        Seconds(0.5f);
        // 2.75 s left: the second now running, rounded down.
        EXPECT_EQ(label->GetText(), TextLib::ToDaysTime(2, true));
        EXPECT_TRUE(countdown.Running());
        if (then == Then::Stopped) countdown.Stop();
        if (then == Then::OwnerGone) {
            // A marker text: if the countdown wrote to the label after its owner was gone, "kept"
            // would be replaced.
            label->SetText("kept");
            engine::Object::DestroyImmediate(owner);
        }
        Seconds(1);
        // 1.75 s are left, so the running countdown shows 1. The stopped one stays at 2, and the
        // one without an owner leaves the marker alone.
        const std::string after = then == Then::RunsOut ? TextLib::ToDaysTime(1, true) : then == Then::Stopped ? TextLib::ToDaysTime(2, true) : "kept";
        EXPECT_EQ(label->GetText(), after);
        Seconds(3);
        EXPECT_FALSE(countdown.Running());
        // Rounding down makes this countdown finish on zero, unlike CountdownTween, whose last
        // text is one second.
        EXPECT_EQ(label->GetText(), then == Then::RunsOut ? TextLib::ToDaysTime(0, true) : after);
        if (then != Then::OwnerGone) engine::Object::DestroyImmediate(owner);
        // The label hangs under Root, so destroying the owner does not remove it and each pass has
        // to do so itself.
        engine::Object::DestroyImmediate(label->GetGameObject());
    }
    // Without a first text the time left itself shows at once; nothing below zero.
    engine::GameObject* owner = Element("Owner", Root(), {200, 60});
    ui::Text* label = ScreenBuilder::Label("Time", owner, {200, 60}, {}, 30);
    SecondsCountdown countdown;
    countdown.Start(label, 90.5f, owner);
    EXPECT_EQ(label->GetText(), TextLib::ToDaysTime(90.5f, true));
    // Starting again replaces the countdown still running from 90.5 s, and the negative time is
    // shown as zero.
    countdown.Start(label, -5, owner);
    EXPECT_EQ(label->GetText(), TextLib::ToDaysTime(0, true));
}

TEST_F(ViewWidgetsTest, ARowPoolMakesRowsOnlyWhenNoneIsFreeAndHidesThemWhenReturned) {
    engine::GameObject* root = Element("Rows", Root(), {400, 400});
    ViewPool<ui::Image> pool;
    // Before Init the pool has no way to make a row, so Get answers null.
    EXPECT_EQ(pool.Get(), nullptr);
    int made = 0;
    // The factory is handed the root as the parent for its row, and made counts how often the pool
    // really calls it.
    pool.Init(root, [&made](engine::GameObject* parent) {
        ++made;
        return Element("Row", parent, {100, 40})->GetComponent<ui::Image>();
    });
    ui::Image* first = pool.Get();
    ui::Image* second = pool.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetGameObject()->GetParent(), root);
    // Rows in use are listed in the order they were handed out.
    EXPECT_EQ(pool.Shown(), (std::vector<ui::Image*>{first, second}));
    // Returned rows are hidden, not destroyed, so the two pointers stay usable for the checks
    // below and for reuse.
    pool.ReturnAll();
    EXPECT_TRUE(pool.Shown().empty());
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(second->GetGameObject()->ActiveSelf());
    // Refilled with one row: the first comes back, shown; the second stays hidden.
    EXPECT_EQ(pool.Get(), first);
    EXPECT_TRUE(first->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(second->GetGameObject()->ActiveSelf());
    // Three rows were handed out after Init but two were made, since the last request reused the
    // first row. Created counts the rows made, though just one is on show.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(pool.Created(), 2u);
}

}  // namespace view_widgets_tests_file
