// The managers window's widgets on their own: the tabs, the hire button, the list and the
// ability block, built from the window's template and fed cards made here.
#include <gtest/gtest.h>

#include "screens/Continents/SuperManagersButtonValidator.h"

#include "EngineFixture.h"
#include "platform/engine/Clock.h"
#include "core/Hollin/Beans.h"
#include "data/Localization/LocalizeMain.h"
#include "production/Managers/ManagerController.h"
#include "screens/Managers/ManagerInfoBlock.h"
#include "screens/Managers/ManagersScreensPrefab.h"
#include "screens/Managers/ManagersWindow.h"
#include "production/Interfaces/ISoftCurrencyController.h"

namespace managers_widgets_tests_file {

using namespace Windows::Managers;
using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

// Stands in for the soft currency with a single balance held in memory, whatever island is named.
// Only Set raises the change event; Buy and AddValueAtIsland alter the balance silently, so a test
// that needs its listeners told has to use Set.
class FakeWallet final : public ISoftCurrencyController {
public:
    BigIntegerWrapper balance{0};
    BigIntegerWrapper CurrentValue() const override { return balance; }
    bool CanBuy(const BigIntegerWrapper& price) const override { return balance >= price; }
    // A price above the balance is ignored without a word: with 40 held, buying for 1500 leaves
    // 40.
    void Buy(const BigIntegerWrapper& price) override {
        if (CanBuy(price)) balance = balance - price;
    }
    void AddValueAtIsland(const BigIntegerWrapper& value, Island) override { balance = balance + value; }
    engine::Event<const Utility::Datas::IReadOnlyBigIntegerWrapper&, Island>& AfterChangeValueEvent() override { return changed; }
    // Stores the new balance before raising the event, because a listener that asks CanBuy in its
    // handler must get the answer for the new amount. The event names Island1 each time.
    void Set(long long value) {
        balance = BigIntegerWrapper(value);
        changed.Invoke(balance, Island::Island1);
    }
    engine::Event<const Utility::Datas::IReadOnlyBigIntegerWrapper&, Island> changed;
};

// A timer the test moves from phase to phase.
class FakeTimer final : public IManagerTimer {
public:
    ::TimerState state = ::TimerState::Ready;
    // Both start at zero, so a timer nobody has set is Ready and already completed.
    float length = 0, ends = 0;  // seconds of the phase, and when it ends on the game clock
    bool Active() const override { return state == ::TimerState::Active; }
    bool Ready() const override { return state == ::TimerState::Ready; }
    ::TimerState TimerState() const override { return state; }
    bool IsCompleted() const override { return GetTimeLeft() <= 0; }
    float BaseTime() const override { return length; }
    // Stops at zero once the phase is over. The values below build on this: after 2 seconds of a 5
    // second phase, 3 are left, 2 have passed and the percent is 0.4.
    float GetTimeLeft() const override { return std::max(0.0f, ends - Now()); }
    float GetPassed() const override { return length - GetTimeLeft(); }
    // A phase without length counts as fully passed, which also avoids dividing by zero.
    float GetPercent() const override { return length > 0 ? GetPassed() / length : 1; }
    // The mirror of the time left: zero while the phase runs, then the seconds since it ended.
    float GetOverTime() const override { return std::max(0.0f, Now() - ends); }
    // The sole place where the state changes. When the time runs out, the timer stays in its phase
    // until a test sets the next one.
    void SetTimer(::TimerState s, float seconds) override {
        state = s;
        length = seconds;
        ends = Now() + seconds;
    }
    // Reads the engine's clock, not the computer's, so the phases move with the time the test
    // steps through.
    static float Now() { return static_cast<float>(engine::Clock::Get().Seconds()); }
};

// Builds a mine-speed card of which a test chooses only the rarity, the index, the timer, the
// special button and the animation. The index is also written into the name, so a test can
// recognise card 2 by the label "Manager 2".
std::shared_ptr<ManagerViewSettings> Card(ManagerRarity rarity, int index, std::shared_ptr<IManagerTimer> timer = nullptr,
                                          std::optional<ButtonState> special = std::nullopt, bool animate = false) {
    // The 30 is the ability's duration, which the ability block prints as "Duration: 30 s".
    ManagerInfo info(ManagerType::MineSpeed, ProdParamType::RssPerSec, ProductionGroup::Mine, EffectInfluence::Big,
                     ManagerTypeParams{rarity, 2, 30, 120}, 0, "");
    // Cards given no timer get one each, so no two of them share a phase by accident.
    if (!timer) timer = std::make_shared<FakeTimer>();
    return std::make_shared<ManagerViewSettings>(rarity, "manager_icon_mine_common_male", "Manager " + std::to_string(index), std::move(timer), index,
                                                 0, std::nullopt, LineKey::Mine(0), info, ManagerType::MineSpeed,
                                                 EffectViewConfig("Miners dig x2 faster", "manager_effect_minespeed", ""), nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, std::move(special), nullptr, animate);
}

// Takes a reference so that a test can pass settings built on the spot. Such a temporary dies at
// the end of the calling statement, so the list has to take what it needs from the pointer during
// the call.
void Fill(ManagerLinesBlock& list, const ManagersWindowViewSettings& settings) { list.SetViewSettings(&settings); }

// Gives each test a fresh window from the template and a wallet it can set. The window is not
// shown through a window manager; tests reach straight into its parts.
class ManagersWidgetsTest : public testing_support::EngineTest {
protected:
    // The order matters: the engine first, then the texts, then the wallet, and the window last,
    // so that parts looking for either while they are built or switched on can find them.
    void SetUp() override {
        EngineTest::SetUp();
        Localization::LocalizeMain::Install();
        m_Provided = Hollin::Beans::Provide<ISoftCurrencyController>(&m_Wallet);
        m_Window = ManagersScreensPrefab::BuildWindow(nullptr)->GetComponent<ManagersWindow>();
        // Switched on by hand, since no manager opens the window here.
        m_Window->GetGameObject()->SetActive(true);
    }
    void TearDown() override {
        // Withdraws the wallet while it still exists and before the engine is taken down.
        m_Provided = {};
        EngineTest::TearDown();
    }

    FakeWallet m_Wallet;
    // Declared after the wallet and therefore destroyed before it, so the registration does not
    // outlast the object it points to.
    engine::Subscription m_Provided;
    ManagersWindow* m_Window = nullptr;
};

TEST_F(ManagersWidgetsTest, TheTabsFollowTheGroupsKindsWithRoundEndsAndAMirroredRightEnd) {
    ButtonsSwitcher& tabs = *m_Window->switcher;
    struct Case {
        ProductionGroup group;
        std::vector<ManagerType> kinds;
    };
    // Both groups go through the same switcher, one after the other, so the second round also
    // checks that tabs set up for three kinds are set up anew for four.
    for (const Case& c : {Case{ProductionGroup::Mine, {ManagerType::MineSpeed, ManagerType::Sale, ManagerType::MoveSpeed}},
                          Case{ProductionGroup::Lift, {ManagerType::LoadSpeed, ManagerType::Sale, ManagerType::MoveSpeed, ManagerType::CargoAmount}}}) {
        tabs.SetGroup(c.group);
        ASSERT_EQ(tabs.Shown().size(), c.kinds.size());
        for (std::size_t i = 0; i < c.kinds.size(); ++i) {
            ManagerTabButton& tab = *tabs.Shown()[i];
            EXPECT_EQ(tab.Type(), c.kinds[i]);
            // The position decides the shape: three kinds give left, centre, right, and four give
            // left, centre, centre, right.
            const HAligment expected = i == 0 ? HAligment::Left : i + 1 == c.kinds.size() ? HAligment::Right : HAligment::Center;
            EXPECT_EQ(tab.Aligment(), expected);
            EXPECT_EQ(tab.back_image->sprite, expected == HAligment::Center ? tab.simple_passive : tab.round_passive);
            // The right end uses the same round picture as the left, turned over by a scale of -1.
            // The left and centre tabs must be at 1.
            EXPECT_EQ(tab.back_image->GetGameObject()->localScale.x, expected == HAligment::Right ? -1.0f : 1.0f);
        }
        // CargoAmount belongs to the lift's kinds alone, so its button has to be off for the mine.
        EXPECT_EQ(tabs.GetButton(ManagerType::CargoAmount)->GetGameObject()->ActiveSelf(), c.group == ProductionGroup::Lift);
    }
    // The loop ended on the lift, so both kinds activated from here on have a visible tab.
    tabs.Activate(ManagerType::Sale);
    ManagerTabButton& sale = *tabs.GetButton(ManagerType::Sale);
    EXPECT_TRUE(sale.check->ActiveSelf());
    // Sale stands second of four, a centre tab, hence the simple picture and not the round one.
    EXPECT_EQ(sale.back_image->sprite, sale.simple_active);
    tabs.Activate(ManagerType::CargoAmount);
    // Choosing another tab must also take the check off the previous one.
    EXPECT_FALSE(sale.check->ActiveSelf());
    EXPECT_EQ(tabs.SelectedType, ManagerType::CargoAmount);
}

TEST_F(ManagersWidgetsTest, TheHireButtonShowsItsPriceLocksWhenShortAndRefusesNegativePrices) {
    BuyManagerButton& hire = *m_Window->add_btn;
    int clicks = 0;
    auto counted = hire.OnClick.Subscribe([&] { ++clicks; });
    // Sets the balance before the price, so the button is short of money from its first price on:
    // 40 against 1500.
    m_Wallet.Set(40);
    hire.SetPrice(BigIntegerWrapper(1500));
    // Prices are shortened with a comma before the decimals: 1500 reads as 1,50k.
    EXPECT_EQ(hire.m_PriceView->GetText(), "1,50k");
    EXPECT_EQ(hire.back->sprite, hire.locked_sprt);
    // Calls the handler directly, so the refusal has to come from the hire button's own logic.
    hire.Click();
    EXPECT_EQ(clicks, 0);
    // The wallet's change unlocks it without a new price.
    m_Wallet.Set(2000);
    EXPECT_EQ(hire.back->sprite, hire.allow_sprt);
    // Goes through the button's click event this time, which also proves that it is wired to the
    // handler.
    hire.button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    // A negative price is dropped whole: the stored price and its label both stay at 1500.
    hire.SetPrice(BigIntegerWrapper(-1));
    EXPECT_EQ(hire.Price(), BigIntegerWrapper(1500));
    EXPECT_EQ(hire.m_PriceView->GetText(), "1,50k");
    // Zero, unlike a negative number, is a valid price. It replaces the old one and leaves the
    // button open.
    hire.SetPrice(BigIntegerWrapper(0));
    EXPECT_EQ(hire.m_PriceView->GetText(), "0");
    EXPECT_EQ(hire.back->sprite, hire.allow_sprt);
}

TEST_F(ManagersWidgetsTest, TheListPutsTheBestFirstAndAnEmptyListShowsTheHint) {
    ManagerLinesBlock& list = *m_Window->lines_block;
    // The cards go in as 1, 2, 3 and must come out as 2, 3, 1, so the order can come from the
    // rarity alone. The last letter of Rarу is the Cyrillic one; typed in Latin letters it would
    // be another identifier.
    Fill(list, ManagersWindowViewSettings(
        LineKey::Mine(2), GroupManagersViewSettings({Card(ManagerRarity::Common, 1), Card(ManagerRarity::Zedo, 2), Card(ManagerRarity::Rarу, 3)}, {})));
    ASSERT_EQ(list.Lines().size(), 3u);
    EXPECT_EQ(list.Lines()[0]->lbl_name->GetText(), "Manager 2");
    EXPECT_EQ(list.Lines()[1]->lbl_name->GetText(), "Manager 3");
    EXPECT_EQ(list.Lines()[2]->lbl_name->GetText(), "Manager 1");
    // The cards were made for Mine(0), so the key found here is the one from the window's
    // settings.
    EXPECT_EQ(list.Lines()[0]->Line(), LineKey::Mine(2));
    // Looks a card up by kind and by the manager's own index, not by its place in the list: index
    // 3 stands second.
    EXPECT_EQ(list.GetManagerLine(ManagerType::MineSpeed, 3), list.Lines()[1].Get());
    EXPECT_FALSE(list.m_EmptyLineText->GetGameObject()->ActiveSelf());

    // An empty group clears the lines, after which a lookup that used to succeed gives null. The
    // hint takes their place and the background turns fully transparent.
    Fill(list, ManagersWindowViewSettings(LineKey::Mine(2), GroupManagersViewSettings()));
    EXPECT_TRUE(list.Lines().empty());
    EXPECT_EQ(list.GetManagerLine(ManagerType::MineSpeed, 3), nullptr);
    EXPECT_TRUE(list.m_EmptyLineText->GetGameObject()->ActiveSelf());
    EXPECT_EQ(list.m_EmptyLineText->GetText(), "No free managers of this kind. Hire one below!");
    EXPECT_EQ(list.m_Background->color.a, 0.0f);
    // The cards are kept for the next filling.
    Fill(list, ManagersWindowViewSettings(LineKey::Mine(0), GroupManagersViewSettings({Card(ManagerRarity::Common, 4)}, {})));
    EXPECT_EQ(list.Lines().size(), 1u);
    // Lines counts the cards in use and the content counts those that exist: one of the three from
    // the first filling is used again, and the other two wait.
    EXPECT_EQ(list.m_Content->GetChildCount(), 3u);
}

TEST_F(ManagersWidgetsTest, ASuperManagersCardTakesTheSuperStyleWhateverItsRarity) {
    ManagerLinesBlock& list = *m_Window->lines_block;
    // The values inside do not matter; that a card has such a state at all is what makes it a
    // super manager's.
    ButtonState super(nullptr, nullptr, "", "", nullptr, false);
    Fill(list, ManagersWindowViewSettings(
        LineKey::Mine(0), GroupManagersViewSettings({Card(ManagerRarity::Common, 1, nullptr, super), Card(ManagerRarity::Rarу, 2)}, {})));
    ManagerLine& card = *list.GetManagerLine(ManagerType::MineSpeed, 1);
    EXPECT_EQ(card.lbl_rare->GetText(), "Super manager");
    // This card is Common, yet it takes the fourth colour, so the super style goes before the
    // rarity. The other card, without the state, keeps its own title and the second colour.
    EXPECT_EQ(card.banner_back->color, card.rarity_colors[3]);
    ManagerLine& senior = *list.GetManagerLine(ManagerType::MineSpeed, 2);
    EXPECT_EQ(senior.lbl_rare->GetText(), "Senior");
    EXPECT_EQ(senior.banner_back->color, senior.rarity_colors[1]);
}

TEST_F(ManagersWidgetsTest, TheAbilityBlockGoesFromReadyThroughItsCountdownsBackToReady) {
    // The test and the card share this timer, so the test can move the phases under a block that
    // is already showing.
    auto timer = std::make_shared<FakeTimer>();
    ManagerBanner& banner = *m_Window->banner;
    banner.Init();
    banner.SetView(Card(ManagerRarity::Common, 1, timer), LineKey::Mine(0));
    ManagerInfoBlock& block = *banner.info_block;
    EXPECT_EQ(block.CurrentLook(), ManagerInfoBlock::Look::Ready);
    EXPECT_EQ(block.lbl_duration->GetText(), "Duration: 30 s");
    EXPECT_TRUE(block.button_activate->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(block.timer_slider->ActiveSelf());

    timer->SetTimer(TimerState::Active, 5);
    // Setting the timer tells nobody; this call makes the block read the new phase.
    block.InitState();
    EXPECT_EQ(block.CurrentLook(), ManagerInfoBlock::Look::Activated);
    EXPECT_FALSE(block.button_activate->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(block.timer_slider->ActiveSelf());
    Seconds(2);
    // The bar shows what is left, not what has passed: 3 of 5 seconds is 0.6. The tolerance of
    // 0.02 equals a tenth of a second here.
    EXPECT_NEAR(block.timer_fill->GetFillAmount(), 0.6f, 0.02f);
    // The word belongs to the cooldown text and must not appear while the ability is running.
    EXPECT_EQ(block.lbl_duration->GetText().find("Rest"), std::string::npos);
    // The ability runs out; the controller moves the timer on, and a moment later the block
    // reads it again.
    Seconds(3);
    // The test plays the controller's part. The block keeps its old look at first, because it
    // reads the timer again only a short while after the phase has ended.
    timer->SetTimer(TimerState::Cooldown, 10);
    EXPECT_EQ(block.CurrentLook(), ManagerInfoBlock::Look::Activated);
    Seconds(0.15);
    EXPECT_EQ(block.CurrentLook(), ManagerInfoBlock::Look::Cooldown);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with "Rest ".
    EXPECT_EQ(block.lbl_duration->GetText().rfind("Rest ", 0), 0u) << block.lbl_duration->GetText();
    // With the 0.15 seconds already gone, this carries the clock past the 10 second cooldown, and
    // the block must find its way back to Ready by itself.
    Seconds(10);
    timer->SetTimer(TimerState::Ready, 0);
    Seconds(0.15);
    EXPECT_EQ(block.CurrentLook(), ManagerInfoBlock::Look::Ready);
    EXPECT_TRUE(block.button_activate->GetGameObject()->ActiveSelf());
}

TEST_F(ManagersWidgetsTest, APhaseAlreadyOverShowsTheNextLookAndNullCardsChangeNothing) {
    auto timer = std::make_shared<FakeTimer>();
    // An active phase of no length is over at once: the state says Active while the time left is
    // already zero. The block must not open on a countdown that has ended.
    timer->SetTimer(TimerState::Active, 0);
    ManagerBanner& banner = *m_Window->banner;
    banner.SetView(Card(ManagerRarity::Common, 1, timer), LineKey::Mine(0));
    EXPECT_EQ(banner.info_block->CurrentLook(), ManagerInfoBlock::Look::Ready);
    // Started after the valid card was set, so it catches what the null calls log.
    testing_support::LogCapture logs;
    banner.SetView(nullptr, LineKey::Mine(0));
    // A null card is refused before anything is cleared: the banner still holds and names the
    // manager it showed.
    EXPECT_FALSE(banner.Empty());
    EXPECT_EQ(banner.lbl_name->GetText(), "Manager 1");
    m_Window->SetViewSettings(nullptr, ManagerType::MineSpeed);
    m_Window->lines_block->SetViewSettings(nullptr);
    // One message for each of the three null calls: the banner, the window and the list.
    for (const char* message : {"ManagerBanner.SetView >>> viewSettings == null", "ManagersWindow >> ManagersWindowViewSettings is null",
                                "ManagerLineBlock >> GroupManagersViewSettings is null"})
        EXPECT_TRUE(logs.Contains(message)) << message;
}


// The super-manager tab puts the way to the super-manager shop where the hire button stands,
// usable only once the tutorial lets it; the other tabs bring the hire button back.
class HeldBack final : public ISuperMangersButtonValidator {
public:
    // Refuses until a test says otherwise; the window holds the same object, so the change reaches
    // it.
    bool allow = false;
    bool ValidateInteractiveButton() const override { return allow; }
};

TEST_F(ManagersWidgetsTest, TheSuperTabSwapsTheHireButtonForTheShopButtonHeldBackByTheTutorial) {
    auto validator = std::make_shared<HeldBack>();
    m_Window->SetButtonValidator(validator);
    ui::Button& shop = *m_Window->m_ButtonSuperManager;
    EXPECT_FALSE(shop.GetGameObject()->ActiveSelf());
    m_Window->SelectTabManageer(ManagerType::Super);
    EXPECT_TRUE(shop.GetGameObject()->ActiveSelf());
    // The way to the shop is visible but cannot be pressed, which is different from the hire
    // button, which is gone altogether.
    EXPECT_FALSE(shop.interactable);
    EXPECT_FALSE(m_Window->add_btn->GetGameObject()->ActiveSelf());
    m_Window->SelectTabManageer(ManagerType::MineSpeed);
    EXPECT_FALSE(shop.GetGameObject()->ActiveSelf());
    EXPECT_TRUE(m_Window->add_btn->GetGameObject()->ActiveSelf());
    // Changed while another tab is open. The permission is expected to count when the super tab is
    // selected again, so the window has to ask on each such selection and not just once.
    validator->allow = true;
    m_Window->SelectTabManageer(ManagerType::Super);
    EXPECT_TRUE(shop.interactable);
}

// The arrows move the window to the line on either side; nothing else listens to them.
TEST_F(ManagersWidgetsTest, TheArrowsRunTheirOwnHandlersOnly) {
    ASSERT_TRUE(m_Window->m_Arrows);
    // The arrows block and the window point to the same two buttons, so a press on the window's
    // arrow reaches the handlers given to the block.
    EXPECT_EQ(m_Window->m_Arrows->leftArrow.Get(), m_Window->leftArrow.Get());
    EXPECT_EQ(m_Window->m_Arrows->rightArrow.Get(), m_Window->rightArrow.Get());
    std::vector<std::string> moves;
    m_Window->m_Arrows->Init([&] { moves.push_back("left"); }, [&] { moves.push_back("right"); });
    m_Window->rightArrow->onClick.Invoke();
    m_Window->leftArrow->onClick.Invoke();
    m_Window->rightArrow->onClick.Invoke();
    EXPECT_EQ(moves, (std::vector<std::string>{"right", "left", "right"}));
    // Giving empty handlers must replace the old ones, not join them, and a press must cope with
    // having nothing to call: the count stays at three.
    m_Window->m_Arrows->Init({}, {});
    m_Window->rightArrow->onClick.Invoke();
    EXPECT_EQ(moves.size(), 3u);
}

TEST_F(ManagersWidgetsTest, AReviewCardNamesItsLineWithTheLinesLevel) {
    // The second argument chooses the kind of card: false gives the plain one, and true the
    // shaft's version with income, as used further down.
    auto* card = ManagersScreensPrefab::BuildReviewBanner(nullptr, false);
    // Levels and ids count from zero and are shown from one, so level 4 on id 1 reads "Shaft 2,
    // level 5". The lift and the warehouse are named without a number.
    const struct {
        int level;
        ProductionGroup group;
        int id;
        const char* text;
    } cases[] = {
        {4, ProductionGroup::Mine, 1, "Shaft 2, level 5"},
        {0, ProductionGroup::Mine, 0, "Shaft 1, level 1"},
        {2, ProductionGroup::Lift, 0, "Lift, level 3"},
        {0, ProductionGroup::Trade, 0, "Warehouse, level 1"},
    };
    for (const auto& c : cases) {
        card->SetInfoEmptyLine(c.level, c.group, c.id);
        EXPECT_EQ(card->lvlText->GetText(), c.text);
        // A line without a manager has no ability to show, so the block is switched off.
        EXPECT_FALSE(card->info_block->GetGameObject()->ActiveSelf());
    }
    card->SetView(nullptr, LineKey::Lift());
    EXPECT_TRUE(m_Log.Contains("ManagerBannerReview.SetView >>> viewSettings == null"));
}

// A shaft's share of the shafts' income, to two places with halves to the even digit.
TEST_F(ManagersWidgetsTest, AShaftCardShowsItsIncomeAndItsShareOfTheShafts) {
    // The share is income over total in percent. 1 of 800 is 0.125, a true half, and goes to the
    // even 0.12; 3 of 1600 is 0.1875 and simply rounds up to 0.19. Zeros at the end are dropped,
    // so a half reads "50". A total of zero gives "0" and no division.
    const struct {
        long long income, total;
        const char* share;
    } cases[] = {{1, 3, "33.33"}, {2, 3, "66.67"}, {1, 2, "50"}, {1, 800, "0.12"}, {3, 1600, "0.19"}, {0, 5, "0"}, {5, 0, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(ManagerBannerReviewMine::ShareText(BigIntegerWrapper(c.income), BigIntegerWrapper(c.total)), c.share) << c.income << "/" << c.total;
    // The builder returns the general type; the cast gives null if it did not build the shaft's
    // version, and the assert stops the test there.
    auto* card = dynamic_cast<ManagerBannerReviewMine*>(ManagersScreensPrefab::BuildReviewBanner(nullptr, true));
    ASSERT_TRUE(card);
    card->SetAdditionallyInfo(BigIntegerWrapper(250), BigIntegerWrapper(1000));
    // The label joins the income per second and the share, 250 of 1000 being 25%, with the share
    // in a colour tag of its own.
    EXPECT_EQ(card->incom->GetText(), "250/s <color=#00941C> 25%</color>");
    card->SetActiveShadow(true);
    EXPECT_TRUE(card->shadow->ActiveSelf());
}

// The card's button fires a ready ability only, and looks again when a running one is over.
TEST_F(ManagersWidgetsTest, AReviewCardFiresTheAbilityOnlyWhenItIsReady) {
    auto* card = ManagersScreensPrefab::BuildReviewBanner(nullptr, false);
    auto timer = std::make_shared<FakeTimer>();
    int fired = 0;
    // The first of the four callbacks is the one that fires the ability; the others are left
    // empty.
    card->Init([&] { ++fired; }, nullptr, nullptr, nullptr);
    card->SetView(Card(ManagerRarity::Common, 3, timer), LineKey::Mine(0));
    EXPECT_EQ(card->lvlText->GetText(), "Shaft 1, level 1");
    EXPECT_EQ(card->lbl_name->GetText(), "Manager 3");
    // The timer has not been set, so it is Ready and the button has to be there before it can be
    // pressed.
    ASSERT_TRUE(card->info_block->button_activate->GetGameObject()->ActiveSelf());
    card->info_block->button_activate->onClick.Invoke();
    EXPECT_EQ(fired, 1);
    timer->SetTimer(::TimerState::Active, 10);
    // Calls the handler itself, past the button, so what stops the second firing is the handler's
    // own look at the timer.
    card->ListenActivate();
    EXPECT_EQ(fired, 1) << "a running ability is not fired again";
    // Emptying the card both hides it and lets go of the manager's settings.
    card->SetEmpty();
    EXPECT_FALSE(card->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(card->ViewSettings());
}

}  // namespace
