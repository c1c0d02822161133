/*
 * Runs the booster screens against a real controller and a manual clock, and checks the calendar
 * and a reward table beside them. BoosterScreensTest builds the window and a small shop, gives the
 * controller a config of eight boosters, joins them through a container and then takes the
 * controller through PreInit, Load and Initing. Tests add and activate boosters on the controller,
 * let seconds pass, and read the result from the cards, the badge or the icon row. The wiring must
 * come before the controller's start, and the icon row needs a second wiring and PostInit before
 * boosters are activated.
 */
#include <gtest/gtest.h>

#include "WindowTestScene.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/TextLocalizer.h"
#include "data/Localization/LocalizeMain.h"
#include "progression/Boosters/BoosterController.h"
#include "progression/Boosters/RewardForWheelperDay.h"
#include "screens/Boosters/ActivateBoosterTween.h"
#include "screens/Boosters/BoostRoot.h"
#include "screens/Boosters/BoosterScreensPrefab.h"
#include "screens/Boosters/BoostersWindow.h"
#include "screens/Boosters/Calendar.h"
#include "ui/Hud/IShopWindow.h"

namespace booster_screens_tests_file {

using testing_support::UiDriver;
using UI::MainScreen::BoostRoot;

// The shop as the boosters window finds it by name; it notes the tab it was opened at.
class ShopWindow final : public Window, public IShopWindow {
public:
    // Both ways of opening the shop write here, so a test sees which tabs were asked for and in
    // what order, not by which call.
    std::vector<int> asked;
    engine::Ref<ui::Button> m_CloseButton;
    void ShowAt(ShopTab tab) override { asked.push_back(static_cast<int>(tab)); }
    void ScrollTo(ShopTab tab) override { asked.push_back(static_cast<int>(tab)); }

protected:
    void AtInit() override {}
    // Showing and closing just switch the object, without an animation to wait for.
    void AtShow() override { GetGameObject()->SetActive(true); }
    void AtClose() override { GetGameObject()->SetActive(false); }
};

BoosterConfigPtr Booster(int id, BoosterValue value, float time, float price = 10) {
    auto config = std::make_shared<BoosterConfig>();
    config->id = id;
    config->value = value;
    config->time = time;
    // The sprite name follows from the value, "booster_x2" for x2, so two boosters of one value
    // share an icon; the icon row test counts on that.
    config->icon = "booster_" + ToString(value);
    config->price = price;
    return config;
}

// The container over the scene's components, their fields filled as the game scene's boot fills them.
std::shared_ptr<Hollin::ApplicationContext> Wire(const std::vector<engine::Component*>& components) {
    // Each call makes a new container, so the list must name all components that are to know each
    // other, including those wired before.
    auto context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
    context->InitContext(components);
    return context;
}

class BoosterScreensTest : public windows_test::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        Localization::LocalizeMain::Install();
        m_Window = BoosterScreensPrefab::BuildWindow(Root())->GetComponent<BoostersWindow>();
        // The name matters as much as the type, since the shop is looked up by it.
        m_Shop = windows_test::MakeWindow<ShopWindow>("ShopWindow", Root());
        StartUp();
        auto config = std::make_shared<BigBoosterConfig>();
        // Priced only where a test wants a booster in today's pool.
        config->configs = {Booster(1, BoosterValue::x2, 30, 0),   Booster(2, BoosterValue::x4, 3000, 0), Booster(3, BoosterValue::x10, 600, 0),
                           Booster(4, BoosterValue::x2, 900, 5),  Booster(5, BoosterValue::InstantCash, 60, 5), Booster(6, BoosterValue::x5, 60, 0),
                           Booster(7, BoosterValue::x50, 60, 0),  Booster(8, BoosterValue::AdsBonus, 60, 0)};
        m_Controller = engine::GameObject::Create("BoosterController")->AddComponent<BoosterController>();
        // The config and the wiring have to be there before the three start calls, which work on
        // them.
        m_Controller->big_config = config;
        m_Context = Wire({m_Window, m_Controller});
        m_Controller->PreInit();
        // No saved data: each test starts with nothing owned and nothing running.
        m_Controller->Load(nullptr);
        m_Controller->Initing();
    }
    void TearDown() override {
        TextLocalizer::Set({});
        WindowsTest::TearDown();
    }
    void Open() {
        // Opens through the controller, as the game's button does, and waits until the window has
        // settled so that its cards can be tapped.
        m_Controller->ShowWindow();
        Settle();
    }
    // Gives the ids of the timed cards in the order they stand on screen. The two lists are merged
    // and sorted by sibling index, so the order inside the lists does not matter; a running card's
    // id is made negative, so booster 2 can appear as -2 and, if more are owned, as 2 as well.
    // Instant cards are not part of it.
    std::vector<int> TimedOrder() {
        std::vector<std::pair<int, int>> placed;
        for (const auto& list : {m_Window->ActivatedBoosts(), m_Window->NotActivatedBoosts()})
            for (const auto& card : list) placed.emplace_back(card->GetGameObject()->GetSiblingIndex(), card->description->ID() * (card->IsActiveLook() ? -1 : 1));
        std::sort(placed.begin(), placed.end());
        std::vector<int> ids;
        for (auto& [index, id] : placed) ids.push_back(id);
        return ids;
    }

    BoostersWindow* m_Window = nullptr;
    ShopWindow* m_Shop = nullptr;
    BoosterController* m_Controller = nullptr;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
};

TEST_F(BoosterScreensTest, RunningCardsComeFirstByTimeLeftThenOwnedThenBuyableByID) {
    // After the two activations below, 1 has none left, 2 and 3 have one each. That gives -1 (30 s
    // left) before -2 (3000 s), then the owned 2 and 3, then 4, which can be bought.
    for (int id : {1, 2, 3}) m_Controller->AddBoost(id, 1, false);
    m_Controller->AddBoost(2, 1, false);
    m_Controller->ActivateBooster(2);  // 3000 s, and one more owned
    m_Controller->ActivateBooster(1);  // 30 s
    Open();
    ASSERT_TRUE(Visible(m_Window));
    // Negative ids are running cards. Booster 6 is neither owned nor in today's pool: no card.
    EXPECT_EQ(TimedOrder(), (std::vector<int>{-1, -2, 2, 3, 4}));
    ASSERT_EQ(m_Window->Instants().size(), 1u);
    EXPECT_TRUE(m_Window->Instants().front()->icon_small->GetGameObject()->ActiveSelf());
    // Running multipliers add up: 2 + 4 = 6, not 8.
    EXPECT_EQ(m_Window->activeBosstersText->GetText(), "x6");
    EXPECT_TRUE(m_Window->activeBossters->GetGameObject()->ActiveSelf());

    // The 30 s card ends: its card goes, the badge follows the multiplier.
    Seconds(31, 0.5);
    // Booster 1 is used up and has no price, so its card goes without a buyable one taking its
    // place.
    EXPECT_EQ(TimedOrder(), (std::vector<int>{-2, 2, 3, 4}));
    EXPECT_EQ(m_Window->activeBosstersText->GetText(), "x4");
    // 3031 seconds in all, past the 3000 of booster 2: with nothing running the badge hides.
    Seconds(3000, 1.0);
    EXPECT_FALSE(m_Window->activeBossters->GetGameObject()->ActiveSelf());
}

TEST_F(BoosterScreensTest, AnOwnedCardComesBeforeABuyableOneWhateverItsIdAndAKindThatCannotRunHasNoCard) {
    m_Controller->AddBoost(7, 1, false);  // owned, after the buyable 4 by id
    m_Controller->AddBoost(8, 1, false);  // owned, but neither timed nor instant cash
    m_Controller->AddBoost(5, 2, false);
    Open();
    // By id alone 4 would lead; being owned outranks the id.
    EXPECT_EQ(TimedOrder(), (std::vector<int>{7, 4}));
    // Two owned of booster 5 still make a single card.
    ASSERT_EQ(m_Window->Instants().size(), 1u);
    EXPECT_EQ(m_Window->Instants().front()->description->ID(), 5);
    for (const auto& list : {m_Window->ActivatedBoosts(), m_Window->NotActivatedBoosts(), m_Window->Instants()})
        for (const auto& card : list) EXPECT_NE(card->description->ID(), 8);
}

TEST_F(BoosterScreensTest, ATapOnACardNotOwnedOpensTheShopAtItsTab) {
    Open();
    // Nothing is owned, so the first timed card is booster 4, there because of its price.
    BoosterCard* timed = m_Window->NotActivatedBoosts().front().Get();
    ASSERT_EQ(timed->description->ID(), 4);
    ASSERT_TRUE(UiDriver::Click(timed->btn.Get()));
    ASSERT_TRUE(UiDriver::Click(m_Window->Instants().front()->btn.Get()));
    EXPECT_EQ(m_Shop->asked, (std::vector<int>{static_cast<int>(ShopTab::Boosts), static_cast<int>(ShopTab::Instances)}));
    // An effect of 1 is income without a booster: the taps led to the shop and activated nothing.
    EXPECT_FLOAT_EQ(m_Controller->Effect(), 1);
}

TEST_F(BoosterScreensTest, TheIconRowShowsOneIconPerValueLargestLeftWithTheGlow) {
    auto* root = BoosterScreensPrefab::BuildHud(m_Layer.canvas, nullptr).root;
    // The HUD's row joins the scene: the controller's container now holds it too.
    m_Context = Wire({m_Window, m_Controller, root});
    // Comes after the new wiring, so the controller already holds the row, and before the first
    // activation.
    m_Controller->PostInit();
    for (int id : {3, 1, 7, 4}) {
        m_Controller->AddBoost(id, 1, false);
        m_Controller->ActivateBooster(id);
    }
    // x10, x2, x50, then a second x2: three icons, left to right x50, x10, x2.
    ASSERT_EQ(root->Items().size(), 3u);
    std::vector<std::string> icons;
    for (const auto& item : root->Items()) icons.push_back(item->image->sprite);
    // The items are kept from the smallest value to the largest, while each later one is placed
    // further left: the first stands at x = 0 and x50 ends up leftmost, carrying the glow as its
    // child.
    EXPECT_EQ(icons, (std::vector<std::string>{"booster_x2", "booster_x10", "booster_x50"}));
    const auto x = [](const engine::Ref<UI::MainScreen::BoostItem>& item) {
        return item->GetGameObject()->GetComponent<ui::RectTransform>()->GetAnchoredPosition().x;
    };
    EXPECT_FLOAT_EQ(x(root->Items()[0]), 0);
    EXPECT_LT(x(root->Items()[2]), x(root->Items()[1]));
    EXPECT_EQ(root->m_Flare->GetParent(), root->Items()[2]->GetGameObject());
    // The button's own picture is made transparent while icons stand in the row and comes back
    // once the row is empty.
    EXPECT_FLOAT_EQ(root->eventButton->GetGameObject()->GetComponent<ui::Image>()->color.a, 0);
    // The x2 that made the icon ends; the other x2 still runs and keeps an x2 icon.
    Seconds(31, 0.5);
    ASSERT_EQ(root->Items().size(), 3u);
    EXPECT_EQ(root->Items()[0]->image->sprite, "booster_x2");
    // 931 seconds in all, past the longest of them.
    Seconds(900, 1.0);
    EXPECT_TRUE(root->Items().empty());
    EXPECT_FLOAT_EQ(root->eventButton->GetGameObject()->GetComponent<ui::Image>()->color.a, 1);
    // The row is a button for the window.
    ASSERT_TRUE(UiDriver::Click(root->eventButton.Get()));
    Settle();
    EXPECT_TRUE(Visible(m_Window));
}

TEST_F(BoosterScreensTest, TheActivationCardIgnoresASecondGoWhileTheBoosterFlies) {
    m_Controller->AddBoost(2, 1, false);
    Open();
    // The owned booster 2 stands before the buyable 4, so the first card is the one to use. Its
    // 3000 seconds are the 50m of the text.
    ASSERT_TRUE(UiDriver::Click(m_Window->NotActivatedBoosts().front()->btn.Get()));
    EXPECT_EQ(m_Window->amountText->GetText(), "x4 income for 50m");
    ActivateBoosterTween& tween = *m_Window->m_ActivateBoosterTween.Get();
    Seconds(1);
    std::vector<int> landed;
    tween.PlayActivateTween([&] { landed.push_back(1); });
    // A tenth of a second puts the second call in the middle of the flight, which the next check
    // makes sure of.
    Seconds(0.1);
    ASSERT_TRUE(tween.IsFlying());
    tween.PlayActivateTween([&] { landed.push_back(2); });
    Seconds(3);
    // The second callback is dropped, not queued: even after the landing just the first has run,
    // and once.
    EXPECT_EQ(landed, (std::vector<int>{1}));
    EXPECT_FALSE(tween.IsFlying());
}

TEST(CalendarTest, MonthsFillSixWeeksFromSunday) {
    // Start is the weekday of the first, 0 for Sunday, and months count from 1. Used is start plus
    // days, the cells needed: February 2026 starts on a Sunday and fills exactly 28, August 2026
    // starts on a Saturday and needs 6 + 31 = 37, more than five weeks hold. February 2028 is the
    // leap year.
    struct Case {
        int year, month, start, days, used;
    };
    for (const Case& c : std::vector<Case>{{2026, 2, 0, 28, 28}, {2026, 8, 6, 31, 37}, {2028, 2, 2, 29, 31}, {2025, 12, 1, 31, 32}}) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        EXPECT_EQ(Calendar::GetMonthStartDay(c.year, c.month), c.start);
        EXPECT_EQ(Calendar::GetTotalNumberOfDays(c.year, c.month), c.days);
        EXPECT_EQ(c.start + c.days, c.used);
    }
}

// Gives the calendar window a suite of its own, without the boosters' controller and config.
class CalendarWindowTest : public windows_test::WindowsTest {};

TEST_F(CalendarWindowTest, TheWindowShowsThisMonthWithTodayMarkedAndSwitchesAcrossTheYear) {
    // The manual clock starts on 1 January 2026, a Thursday.
    auto* window = BoosterScreensPrefab::BuildCalendarWindow(Root())->GetComponent<CalendarWindow>();
    StartUp();
    Calendar& calendar = *window->calendar.Get();
    // Six weeks of seven days, enough for the longest case, a start of 6 with 31 days.
    ASSERT_EQ(calendar.days.size(), 42u);
    EXPECT_EQ(calendar.MonthAndYear->GetText(), "January 2026");
    const auto text = [&](int i) { return calendar.days[static_cast<std::size_t>(i)].obj->GetComponentInChildren<ui::Text>(true)->GetText(); };
    // Thursday is weekday 4, so day d stands in cell d + 3: the 1st in cell 4, the 31st in cell
    // 34, and the cells around them are empty.
    EXPECT_EQ(text(3), "");
    EXPECT_EQ(text(4), "1");
    EXPECT_EQ(text(34), "31");
    EXPECT_EQ(text(35), "");
    // Green marks today, white another day of the month, grey a cell outside it.
    EXPECT_EQ(calendar.days[4].dayColor, Calendar::kGreen);
    EXPECT_EQ(calendar.days[5].dayColor, Calendar::kWhite);
    EXPECT_EQ(calendar.days[3].dayColor, Calendar::kGrey);

    // Stepping back from January has to lower the year too. December 2025 starts on a Monday,
    // hence the 1st in cell 1.
    calendar.SwitchMonth(-1);
    EXPECT_EQ(calendar.MonthAndYear->GetText(), "December 2025");
    EXPECT_EQ(text(1), "1");
    // Today is not in December, so the green of cell 4 must have been taken away.
    for (const auto& day : calendar.days) EXPECT_NE(day.dayColor, Calendar::kGreen);
    calendar.SwitchMonth(1);
    calendar.SwitchMonth(1);
    EXPECT_EQ(calendar.MonthAndYear->GetText(), "February 2026");
    EXPECT_EQ(text(0), "1");
    // February fills cells 0 to 27. Cell 28 held the 25th in January, so this also shows that old
    // texts are cleared.
    EXPECT_EQ(text(28), "");
}

TEST(RewardForWheelperDayTest, AnIdNotListedGivesTheEmptyEntry) {
    // A table with one entry, id 3, whose reward of type 10 and id 4 is read as booster 4.
    auto table = RewardForWheelperDay::FromJson(
        nlohmann::json::parse(R"({"iconNotify": "super_booster", "rewardPerRouls": [{"id": 3, "numberRoul": 2, "icon": "a", "RewardType": {"type": 10, "id": 4}}]})"),
        "RewardForWheelperDay");
    EXPECT_EQ(table->GetRewardbyId(3).RewardType, RewardRef(RewardType::Boost, 4));
    // An unknown id gives an entry of default values instead of an error, so a caller tells it by
    // the empty reward, not by an exception.
    const RewardPerRoul missing = table->GetRewardbyId(9);
    EXPECT_EQ(missing.RewardType, RewardRef());
    EXPECT_EQ(missing.icon, "");
    EXPECT_EQ(missing.numberRoul, 0);
}

}  // namespace
