// The line upgrade window on a line of our own making: milestones, step sizes and the states
// of its widgets, driven through the event system.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "FakeBeans.h"
#include "WindowTestScene.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "data/Localization/LocalizeMain.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "screens/Upgrade/UpgradeGroupsConfig.h"
#include "screens/Upgrade/UpgradeProductionWindow.h"
#include "screens/Upgrade/UpgradeWindowPrefab.h"
#include "screens/Views/ColoredEnumsConfig.h"
#include "world/Currency/HardCurrencyController.h"

namespace upgrade_window_widgets_tests_file {

using testing_support::UiDriver;
using Utility::Datas::BigIntegerWrapper;
using namespace Windows::Upgrade;

// A wallet holding a plain number. Purchases and additions announce the change after the balance
// is updated, so listeners read the new amount.
class FakeWallet final : public ISoftCurrencyController {
public:
    // Assigning this directly raises no event. The tests use that to change the money behind the
    // window's back.
    BigIntegerWrapper balance;
    BigIntegerWrapper CurrentValue() const override { return balance; }
    bool CanBuy(const BigIntegerWrapper& price) const override { return balance >= price; }
    // A price above the balance is refused silently: nothing is deducted and no event is sent. A
    // price equal to the balance is accepted.
    void Buy(const BigIntegerWrapper& price) override {
        if (!CanBuy(price)) return;
        balance -= price;
        m_Changed.Invoke(balance, Island::Island1);
    }
    void AddValueAtIsland(const BigIntegerWrapper& value, Island island) override {
        balance += value;
        m_Changed.Invoke(balance, island);
    }
    engine::Event<const Utility::Datas::IReadOnlyBigIntegerWrapper&, Island>& AfterChangeValueEvent() override { return m_Changed; }

private:
    engine::Event<const Utility::Datas::IReadOnlyBigIntegerWrapper&, Island> m_Changed;
};

// A line whose every level costs 10 and whose milestones (in shown levels) pay `reward`.
class FakeLine final : public IUpgradable {
public:
    // Keeps a reference to the wallet, so the wallet must outlive the line; in these tests it is a
    // member of the fixture.
    FakeLine(FakeWallet& wallet, ::LineKey key) : m_Wallet(wallet), m_Key(key) {}

    // Counts from zero, while the window shows one more: level 29 reads as 30. maxLevel limits
    // this zero-based number, so a finished line with maxLevel 100 shows 101.
    int level = 0;
    int maxLevel = 100;
    int reward = 1;
    // Must be in rising order, because the searches below stop at the first entry above the shown
    // level. An empty list means no milestones.
    std::vector<int> milestones{25, 50};
    // One entry for each purchase that went through, holding the number of levels after clipping
    // to the maximum.
    std::vector<int> bought;

    engine::Event<int>& OnMaxLevelsToUpgradeChanged() override { return m_MaxChanged; }
    engine::Event<>& OnUpgradePriceChanged() override { return m_PriceChanged; }
    ProductionParamsUnit* ParametresUnit() const override { return nullptr; }
    ::LineKey LineKey() const override { return m_Key; }
    int Level() const override { return level; }
    // Clips the request before pricing it: at level 97 of 100, ten levels become three and cost
    // 30. The check for levels <= 0 is needed because zero levels cost 0, which the wallet would
    // accept and which would be recorded as a purchase. The wallet sends its event inside Buy, so
    // its listeners still see the old level at that moment.
    void BuyUpgrade(int levels) override {
        levels = std::min(levels, maxLevel - level);
        const BigIntegerWrapper price = GetPriceForLevels(levels);
        if (levels <= 0 || !m_Wallet.CanBuy(price)) return;
        m_Wallet.Buy(price);
        level += levels;
        bought.push_back(levels);
    }
    // The smaller of what the money buys and what the table has left. The division drops the
    // remainder: a balance of 5 buys 0 levels and 75 buys 7.
    int GetMaxLevelsToUpgrade() const override {
        const long affordable = (m_Wallet.balance / BigIntegerWrapper(10)).Value().get_si();
        return static_cast<int>(std::min<long>(affordable, maxLevel - level));
    }
    BigIntegerWrapper GetPriceForLevels(int levels) const override { return BigIntegerWrapper(10 * std::max(0, levels)); }
    // The milestone at or below the shown level, where the bar begins. At level 29 the shown level
    // is 30, the first larger entry is 50, and the one before it, 25, is returned. The result is 0
    // before the first milestone and also when no larger one is left.
    int PrevBigUpdate() const override {
        for (std::size_t i = 0; i < milestones.size(); ++i)
            if (milestones[i] > level + 1) return i == 0 ? 0 : milestones[i - 1];
        return 0;
    }
    int MaxLvl() const override { return maxLevel; }
    int NextBigUpdate() const override { return NextBigUpdateByLevel(level); }
    int NextBigUpdateReward() const override { return reward; }
    // Despite its name the argument counts from zero like `level`, and the shown 1 is added here:
    // 29 is compared as 30 and gives 50. The result is -1 when there is no reward, no milestone,
    // or none further on. The test for an empty list has to come before back() is called.
    int NextBigUpdateByLevel(int shown) const override {
        if (reward <= 0 || milestones.empty() || level >= milestones.back()) return -1;
        for (int milestone : milestones)
            if (milestone > shown + 1) return milestone;
        return -1;
    }

    // Sends the line's event by hand with whatever count the test chooses; neither the wallet nor
    // the level changes.
    void ChangeAffordable(int count) { m_MaxChanged.Invoke(count); }

private:
    FakeWallet& m_Wallet;
    ::LineKey m_Key;
    engine::Event<int> m_MaxChanged;
    engine::Event<> m_PriceChanged;
};

class UpgradeWindowWidgetsTest : public windows_test::WindowsTest {
protected:
    // The order matters: the wallet and the sound player are provided before the context is
    // initialised with the window, so they are there when it is wired, and StartUp comes last. The
    // hard currency is loaded from nothing and starts at 0, which the refused purchase test relies
    // on.
    void SetUp() override {
        WindowsTest::SetUp();
        Localization::LocalizeMain::Install();
        m_Window = UpgradeWindowPrefab::BuildWindow(Root())->GetComponent<UpgradeProductionWindow>();
        m_Subscriptions.push_back(Hollin::Beans::Provide<ISoftCurrencyController>(&m_Wallet));
        m_Hard = engine::GameObject::Create("Hard")->AddComponent<HardCurrencyController>();
        m_Hard->Load(nullptr);
        m_Hard->PreInit();
        // The game scene's boot gives the window the sound player.
        m_Fakes.Add<services::ISoundPlayer>(m_Sounds);
        Hollin::Register<UpgradeProductionWindow>();
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext({m_Window});
        StartUp();
    }
    void TearDown() override {
        TextLocalizer::Set({});
        WindowsTest::TearDown();
    }

    void Open(IUpgradable& line) {
        m_Window->Show(line);
        Settle();
    }
    // Taps the selector only when another step is chosen, since the window lives through all cases
    // of a test and may already stand on this one. An ASSERT that fails here leaves only this
    // helper; the calling test goes on.
    void Choose(UpgradeSteps step) {
        if (m_Window->selector->SelectedType != step) {
            ASSERT_TRUE(UiDriver::Click((*m_Window->selector)[step]));
        }
        ASSERT_EQ(m_Window->selector->SelectedType, step);
    }
    // A tap through the event system, so anything lying over the button receives it instead.
    // Invoking onClick directly would skip that check.
    bool Buy() { return UiDriver::Click(m_Window->upgrade_btn.Get()); }
    BigIntegerWrapper Hard() const { return BigIntegerWrapper(*m_Hard->CurrencyValue()); }
    std::string ButtonText() const { return m_Window->upgrade_btn->m_UpgradeView._text->GetText(); }
    std::string PriceText() const { return m_Window->upgrade_btn->m_PriceView._text->GetText(); }
    LevelProgress& Progress() const { return *m_Window->level_progress.Get(); }

    testing_support::FakeBeans m_Fakes;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    UpgradeProductionWindow* m_Window = nullptr;
    HardCurrencyController* m_Hard = nullptr;
    FakeWallet m_Wallet;
};

TEST_F(UpgradeWindowWidgetsTest, MilestonesPayTheirRewardOncePerCrossingAndNothingPastTheLast) {
    struct Case {
        const char* name;
        int level, maxLevel, reward;
        std::vector<int> milestones;
        UpgradeSteps step;
        int paid;
    };
    // In shown levels: from 20, ten levels go from 21 to 31 and cross 25 once, paying 5. From 23,
    // one level goes from 24 to 25, and landing on the milestone counts. From 10, fifty levels go
    // from 11 to 61 and cross both 25 and 50, paying 2 twice. From 45, they go from 46 to 96 and
    // cross only 50.
    const std::vector<Case> cases{
        {"one crossing", 20, 100, 5, {25, 50}, UpgradeSteps::x10, 5},
        {"no crossing", 0, 100, 5, {25, 50}, UpgradeSteps::x10, 0},
        {"the step onto a milestone", 23, 100, 3, {25, 50}, UpgradeSteps::x1, 3},
        {"two crossings", 10, 100, 2, {25, 50}, UpgradeSteps::x50, 4},
        // Levels bought past the last milestone reach nothing, however long the table runs on.
        {"past the last milestone", 45, 200, 5, {25, 50}, UpgradeSteps::x50, 5},
        {"beyond every milestone", 60, 200, 5, {25, 50}, UpgradeSteps::x50, 0},
        {"a milestone without reward", 20, 100, 0, {25, 50}, UpgradeSteps::x10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeLine line(m_Wallet, LineKey::Mine(0));
        line.level = c.level;
        line.maxLevel = c.maxLevel;
        line.reward = c.reward;
        line.milestones = c.milestones;
        // Far more than the 500 that the largest step costs, so the chosen step and not the money
        // decides how many levels are bought.
        m_Wallet.balance = BigIntegerWrapper(100000);
        Open(line);
        Choose(c.step);
        int announced = 0;
        // Subscribed after the step is chosen, so only the purchase is counted. It counts calls
        // and ignores the number passed: a reward of 5 must bring five calls.
        auto counting = m_Window->OnUpdateMine.Subscribe([&](int) { ++announced; });
        const BigIntegerWrapper before = Hard();
        ASSERT_TRUE(Buy());
        // The gems are in the wallet as soon as the purchase is; the flights only show them.
        EXPECT_EQ(Hard() - before, BigIntegerWrapper(c.paid));
        EXPECT_EQ(announced, c.paid);
        // One flight for each gem starts with the purchase. They are over within a second, and the
        // balance is compared again afterwards to show that landing does not pay a second time.
        EXPECT_EQ(Progress().FlyingCount(), c.paid);
        Seconds(1);
        EXPECT_EQ(Progress().FlyingCount(), 0);
        EXPECT_EQ(Hard() - before, BigIntegerWrapper(c.paid));
        // The line is a local of this turn of the loop while the window lives on, so the window is
        // closed before the line goes out of scope.
        m_Window->Close();
        Settle();
    }
}

TEST_F(UpgradeWindowWidgetsTest, ARefusedPurchasePaysNoMilestone) {
    FakeLine line(m_Wallet, LineKey::Mine(0));
    // Shown as 24, so one more level would reach 25 and pay 5. That makes the zero balance below
    // evidence that the refusal stopped the reward too.
    line.level = 23;
    line.reward = 5;
    // Exactly the price of one level, so the window opens with a purchase that can be made.
    m_Wallet.balance = BigIntegerWrapper(10);
    Open(line);
    // The money goes between the validation and the tap.
    m_Wallet.balance = BigIntegerWrapper(0);
    // Invoked directly, because what matters is the handler running when the money is no longer
    // there, not whether a tap would reach the button.
    m_Window->upgrade_btn->m_Button->onClick.Invoke();
    EXPECT_EQ(line.level, 23);
    EXPECT_EQ(Hard(), BigIntegerWrapper(0));
    EXPECT_EQ(Progress().FlyingCount(), 0);
}

TEST_F(UpgradeWindowWidgetsTest, TheStepsBuyWhatTheTableHasLeftWhileThePreviewCountsTheWholeStep) {
    FakeLine line(m_Wallet, LineKey::Mine(0));
    // Three levels are left before 100, fewer than either step. Both steps therefore offer 3
    // levels for 30, and the shown level goes from 98 to 101.
    line.level = 97;
    // 99 is the next milestone from shown level 98. The levels on offer already reach past it, so
    // an unclipped preview would be longer than the bar.
    line.milestones = {99, 150};
    m_Wallet.balance = BigIntegerWrapper(100000);
    Open(line);
    for (UpgradeSteps step : {UpgradeSteps::x10, UpgradeSteps::x50}) {
        Choose(step);
        EXPECT_EQ(m_Window->GetLevelsToIncrease(), 3);
        EXPECT_EQ(ButtonText(), "Upgrade to level 101");
        EXPECT_EQ(PriceText(), "30");
        // The preview fills the bar to its end, not past it.
        EXPECT_FLOAT_EQ(Progress().next_progress_fill->GetFillAmount(), 1.f);
    }
    ASSERT_TRUE(Buy());
    EXPECT_EQ(line.bought, std::vector<int>{3});
    EXPECT_EQ(line.level, 100);
    // At the last level there is nothing to choose or buy, and the bar stands full.
    EXPECT_FALSE(m_Window->upgrade_btn->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(m_Window->selector->GetGameObject()->ActiveSelf());
    // The table still has a milestone at 150, and measured between 99 and 150 the bar would stand
    // at 2/51. It is full because the last level overrides that measure.
    EXPECT_FLOAT_EQ(Progress().real_progress_fill->GetFillAmount(), 1.f);
    EXPECT_FALSE(Progress().reward_block->ActiveSelf());
    // The sound is counted over the whole test, so choosing steps must not have played it.
    EXPECT_EQ(std::count(m_Sounds.Played().begin(), m_Sounds.Played().end(), SoundType::mine_upgrade_success), 1);
}

TEST_F(UpgradeWindowWidgetsTest, MaxWithNothingAffordableOffersOneLevelThatCannotBeBought) {
    FakeLine line(m_Wallet, LineKey::Mine(0));
    // Less than the price of one level, so the affordable count is 0. The window still offers one
    // level, which lets the player see the next price.
    m_Wallet.balance = BigIntegerWrapper(5);
    Open(line);
    Choose(UpgradeSteps::Max);
    EXPECT_EQ(m_Window->GetLevelsToIncrease(), 1);
    EXPECT_EQ(ButtonText(), "Upgrade to level 2");
    EXPECT_EQ(PriceText(), "10");
    EXPECT_FALSE(m_Window->upgrade_btn->m_Button->interactable);
    EXPECT_TRUE(m_Window->upgrade_btn->m_DisableButton->GetGameObject()->ActiveSelf());
    // The tap lands on the cover, not on the button.
    EXPECT_EQ(UiDriver::HitAt(*UiDriver::ScreenCenter(m_Window->upgrade_btn->GetGameObject())),
              m_Window->upgrade_btn->m_DisableButton->GetGameObject());
    Buy();
    EXPECT_TRUE(line.bought.empty());

    // Money arrives: the button comes alive at once, and the line's new count re-validates
    // the window standing on Max.
    m_Wallet.AddValueAtIsland(BigIntegerWrapper(70), Island::Island1);
    EXPECT_TRUE(m_Window->upgrade_btn->m_Button->interactable);
    // The wallet's event changes only whether the button can be pressed. The text still names
    // level 2, as the number of levels is recalculated when the line announces its count.
    EXPECT_EQ(ButtonText(), "Upgrade to level 2");
    // The balance is now 5 + 70 = 75, enough for 7 levels, so the announced count agrees with the
    // line's own. Shown level 1 plus 7 gives 8.
    line.ChangeAffordable(7);
    EXPECT_EQ(ButtonText(), "Upgrade to level 8");
    ASSERT_TRUE(Buy());
    EXPECT_EQ(line.bought, std::vector<int>{7});
}

TEST_F(UpgradeWindowWidgetsTest, TitlesCountFromOneAndClosingLetsTheLineGo) {
    struct Case {
        LineKey key;
        int level;
        const char* title;
        const char* levelText;
    };
    // Both the shaft index and the level count from zero, and both are shown one higher: Mine(4)
    // at level 9 reads "Shaft 5" and "Level 10". The lift and the warehouse have no number.
    for (const Case& c : std::vector<Case>{{LineKey::Mine(0), 0, "Shaft 1", "Level 1"},
                                           {LineKey::Mine(4), 9, "Shaft 5", "Level 10"},
                                           {LineKey::Lift(), 2, "Lift", "Level 3"},
                                           {LineKey::Trade(), 0, "Warehouse", "Level 1"}}) {
        FakeLine line(m_Wallet, c.key);
        line.level = c.level;
        Open(line);
        EXPECT_EQ(m_Window->title->GetText(), c.title);
        EXPECT_EQ(m_Window->level_lbl->GetText(), c.levelText);
        ASSERT_TRUE(UiDriver::Click(m_Window->close_btn.Get()));
        Settle();
        EXPECT_FALSE(Visible(m_Window));
        // The line is destroyed at the end of this turn while the window remains, so a pointer
        // kept here would be left dangling.
        EXPECT_EQ(m_Window->Taget(), nullptr);
        // A closed window no longer listens to its line.
        line.ChangeAffordable(3);
    }
}

TEST_F(UpgradeWindowWidgetsTest, TheBarShowsTheWayToTheNextMilestoneAndItsReward) {
    FakeLine line(m_Wallet, LineKey::Mine(0));
    line.level = 29;  // shown 30, between 25 and 50
    line.reward = 5;
    m_Wallet.balance = BigIntegerWrapper(100000);
    Open(line);
    // The bar runs from 25 to 50. Shown level 30 is 5 of those 25 steps, and the preview of one
    // more level is 6.
    EXPECT_FLOAT_EQ(Progress().real_progress_fill->GetFillAmount(), 5.f / 25.f);
    EXPECT_FLOAT_EQ(Progress().next_progress_fill->GetFillAmount(), 6.f / 25.f);
    EXPECT_EQ(Progress().next_upgrade_lbl->GetText(), "Next boost at level 50");
    // The levels chosen do not reach the milestone: no reward is offered, never "+0".
    EXPECT_FALSE(Progress().reward_block->ActiveSelf());
    // Fifty levels from 30 go well past 50, so the preview is full and the reward appears. It is
    // "+5" and not more, because 50 is the last milestone.
    Choose(UpgradeSteps::x50);
    EXPECT_FLOAT_EQ(Progress().next_progress_fill->GetFillAmount(), 1.f);
    EXPECT_TRUE(Progress().reward_block->ActiveSelf());
    EXPECT_EQ(Progress().reward_value->GetText(), "+5");
    // Past the last milestone the bar offers nothing more.
    line.level = 60;
    // The level was set directly and no event was sent, so the window has to be told to read the
    // line again.
    m_Window->Validate();
    EXPECT_FALSE(Progress().reward_block->ActiveSelf());
    EXPECT_FALSE(Progress().next_upgrade_lbl->GetGameObject()->ActiveSelf());
}

TEST(UpgradeParamLineTest, NumbersReadAsTheTableShowsThem) {
    struct Case {
        double value;
        const char* text;
    };
    // 0.125 and 0.375 are exact in binary and so are true ties; both go to the even digit, 0.12
    // and 0.38. From the thousands on the text takes a suffix and a decimal comma.
    for (const Case& c : std::vector<Case>{{0, "0"}, {1.5, "1.5"}, {2.3456, "2.35"}, {0.125, "0.12"}, {0.375, "0.38"}, {999, "999"}, {1500, "1,50k"}}) {
        EXPECT_EQ(UpgradeContent::ConvertNumToString(c.value), c.text) << c.value;
    }
    UpgradeParamLine line;
    EXPECT_EQ(line.ValueText("1,5", "0,25", true), "1,5 <color=#00941C> + 0,25</color>");
    EXPECT_EQ(line.ValueText("7", "0", false), "7");
    // Without fractions the number is cut at the comma and not rounded: "1,5" becomes "1", and
    // further down "12,5" becomes "12" and a change of "-1,5" becomes 1.
    line.m_IsFractions = false;
    EXPECT_EQ(line.ValueText("1,5", "2", true), "1 <color=#00941C> + 2</color>");
    EXPECT_EQ(line.ValueText("1,5k", "", false), "1");
    // A figure that falls with the upgrade is a loss: its own sign, not green.
    line.m_IsFractions = true;
    EXPECT_EQ(line.ValueText("1", "-0,13", true), "1 <color=#C62828> - 0,13</color>");
    line.m_IsFractions = false;
    EXPECT_EQ(line.ValueText("12,5", "-1,5", true), "12 <color=#C62828> - 1</color>");
}

TEST(ViewConfigsTest, ColoursByValueAndTheShippedAssetsRead) {
    auto colors = ColoredEnumsConfig::Parse("test", R"({"list": [{"enum_value": 1, "color": [1, 0, 0, 1]},
                                                                 {"enum_value": 1, "color": [0, 1, 0, 1]}]})");
    // The value 1 is listed twice and the first entry wins. A value not in the list gives opaque
    // white.
    EXPECT_EQ(colors->GetColor(1), (ui::Color{1, 0, 0, 1}));
    EXPECT_EQ(colors->GetColor(7), (ui::Color{1, 1, 1, 1}));

    // The capture must exist before the parsing that is meant to fail, since the messages are
    // checked through it.
    testing_support::LogCapture log;
    // One channel out of range leaves the list empty, but an object is still returned, so its list
    // can be read without a null check. The message names the source given to Parse and the exact
    // place of the bad value.
    EXPECT_TRUE(ColoredEnumsConfig::Parse("colors.json", R"({"list": [{"enum_value": 1, "color": [1, 0, 2, 1]}]})")->list.empty());
    EXPECT_TRUE(log.Contains("colors.json: list[0].color[2] is outside 0..1"));
    EXPECT_TRUE(UpgradeGroupsConfig::Parse("groups.json", R"({"groups": [{"group": "Mine", "general_income_sprite": "a",
        "textlocal": "b", "param_contents": [{"type": "Speed", "icon": "c", "textlocal": "d"}]}]})")->groups.empty());
    EXPECT_TRUE(log.Contains("groups.json: groups[0].param_contents[0].type \"Speed\" is no parameter"));

    // What the game ships: every kind of line has its rows, every rarity its colour.
    log.Clear();
    // The shipped files are read after the log is cleared, so the errors provoked above do not
    // count in the final check that loading them logs none.
    auto groups = UpgradeGroupsConfig::Load();
    for (ProductionGroup group : {ProductionGroup::Mine, ProductionGroup::Lift, ProductionGroup::Trade}) {
        const GroupContext* context = groups->GetGroupContext(group);
        ASSERT_NE(context, nullptr) << ToString(group);
        EXPECT_FALSE(context->param_contents.empty());
    }
    EXPECT_EQ(ColoredEnumsConfig::Load(UpgradeWindowPrefab::kRarityColorsPath)->list.size(), 4u);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
