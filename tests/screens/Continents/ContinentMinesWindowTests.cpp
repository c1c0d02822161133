// The continent mines window drawn from hand-made settings on a real window layer: the
// mirrored layout of odd mines, the cloud over the road's end, the scroll to the far ends
// with its tap catcher, and the rules window; then the super-manager shop window's order,
// split and counter, and the buy panel held back by the tutorial.
#include <gtest/gtest.h>

#include "UiDriver.h"
#include "WindowTestScene.h"
#include "core/TextLocalizer.h"
#include "screens/Continents/ContinentMinesWindow.h"
#include "screens/Continents/ContinentScreensPrefab.h"
#include "screens/Continents/SuperManagerShopPrefab.h"
#include "ui/Windows/WindowController.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace continent_mines_window_tests_file {


using testing_support::UiDriver;
using Utility::Datas::BigIntegerWrapper;

// Fixture for both windows: SetUp swaps in a fixed text source, builds the mines window and the
// shop window under the layer's root, starts the layer up and initialises the mines window. A test
// then hands settings in by address, lets time pass with Frames or Seconds, and reads the widgets'
// own fields. Settings go in as pointers, so each test keeps them in a named local while the
// window draws from them.
class ContinentMinesWindowTest : public windows_test::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        // Three keys get real words and every other key comes back between hash signs, so an
        // expected text shows which key was asked for. The pattern "{0} of {1}" is what later
        // turns into "2 of 5" in the shop's counter.
        TextLocalizer::Set([](const std::string& key) -> std::string {
            if (key == "mainland/mainland_rules/body_1") return "Rule one";
            if (key == "treasure_head_2") return "{0} of {1}";
            if (key == "mainland/shop/delivery/left") return "{0} left";
            return "#" + key + "#";
        });
        // Both windows are put under the layer's root before StartUp, and the mines window's Init
        // comes only after it. A further window belongs beside these two, ahead of StartUp.
        m_Mines = ContinentScreensPrefab::BuildMinesWindow(m_Layer.root);
        m_Shop = SuperManagerShopPrefab::BuildShopWindow(m_Layer.root);
        StartUp();
        m_Mines->Init(nullptr, nullptr, nullptr);
        Frames();
    }
    void TearDown() override {
        // The localizer is static state shared by the whole test program, so the fixed texts are
        // dropped here before the base class tears down; otherwise they would carry over into the
        // next test.
        TextLocalizer::Set({});
        WindowsTest::TearDown();
    }

    // Builds a road whose mine at index i has level i + 1 and price 1000 * (i + 1): Road(4) gives
    // levels 1 to 4 at 1000 to 4000. No rewards are set, so a test that needs them adds its own.
    static ContinentMinesWindowSettings Road(int mines, bool allCompleted = false) {
        ContinentMinesWindowSettings settings;
        for (int i = 0; i < mines; ++i) {
            auto view = std::make_shared<ContinentMineViewSettings>();
            view->Level = i + 1;
            view->Price = BigIntegerWrapper(1000 * (i + 1));
            // The empty braces leave the mine's state at its defaults; a test that wants a bought
            // or finished mine sets the flags afterwards.
            settings.Settings.push_back({view, {}});
        }
        // Always three titles, however short the road is, and only the first is open.
        settings.TitleSettings = {{true}, {false}, {false}};
        // One theme reward for each full fifteen mines: Road(12) gets none, Road(33) gets those at
        // 15 and 30. A reward for a theme that is only partly filled has to be pushed by the test.
        for (int t = 15; t <= mines; t += 15) settings.CompleteThemePanelSettings.push_back({t, std::nullopt, nullptr, nullptr, nullptr, false});
        settings.AllMinesCompleted = allCompleted;
        return settings;
    }

    // Plain pointers to windows that hang under the layer's root; the fixture never deletes them
    // itself.
    ContinentMinesWindow* m_Mines = nullptr;
    SuperManagerShopWindow* m_Shop = nullptr;
};

TEST_F(ContinentMinesWindowTest, OddMinesTakeTheMirroredLayout) {
    const ContinentMinesWindowSettings settings = Road(4);
    m_Mines->SetSettings(&settings, false);
    auto panels = m_Mines->Panels();
    ASSERT_EQ(panels.size(), 4u);
    // The index counts from zero, so "odd" here means the mines of level 2 and 4. They use the
    // lower roots, while levels 1 and 3 use the upper ones.
    for (std::size_t i = 0; i < panels.size(); ++i) {
        MinePanel& panel = *panels[i];
        const bool even = i % 2 == 0;
        SCOPED_TRACE(i);
        EXPECT_EQ(panel.m_Mine->GetGameObject()->GetParent(), even ? panel.m_MineRoots.upper.Get() : panel.m_MineRoots.lower.Get());
        EXPECT_EQ(panel.m_RewardsRoot->GetParent(), even ? panel.m_RewardsRoots.upper.Get() : panel.m_RewardsRoots.lower.Get());
        // Only the background is flipped, by a negative x scale. The mine icon must stay at scale
        // 1, or its picture would be mirrored along with the plate.
        EXPECT_EQ(panel.m_Background->GetGameObject()->localScale.x, even ? 1.f : -1.f);
        EXPECT_EQ(panel.m_Mine->GetGameObject()->localScale.x, 1.f);
        EXPECT_EQ(panel.m_Road->GetGameObject()->GetParent(), even ? panel.m_RoadRoots.upper.Get() : panel.m_RoadRoots.lower.Get());
        EXPECT_EQ(panel.m_LittleRoad->GetGameObject()->GetParent(), even ? panel.m_LittleRoadRoots.upper.Get() : panel.m_LittleRoadRoots.lower.Get());
    }
    // A redraw with other positions puts every part back where its position says.
    const ContinentMinesWindowSettings fewer = Road(1);
    // Going from four mines to one exercises the redraw on panels that already exist, not on
    // freshly built ones.
    m_Mines->SetSettings(&fewer, false);
    EXPECT_EQ(m_Mines->Panels()[0]->m_Mine->GetGameObject()->GetParent(), m_Mines->Panels()[0]->m_MineRoots.upper.Get());
}

// Each mine is drawn in its theme's look: the plate and mine icon by how many kinds of reward
// it pays, closed and greyed until bought, its rewards ticked once its chain was finished.
TEST_F(ContinentMinesWindowTest, EachMineIsDrawnInItsThemesLookForItsState) {
    // These two checks stop the test at once, because the lines below dereference the config and
    // index into its themes.
    ASSERT_TRUE(m_Mines->m_ViewConfig);
    ASSERT_GE(m_Mines->m_ViewConfig->ThemeConfig().size(), 3u);
    const RewardView gem("gem", 100, "", "currency", "continentCurrency");
    struct Case {
        const char* name;
        int rewardKinds;
        bool bought, finished;
        std::size_t theme;
        int plate;
        const char* mineIcon;  // "" for the theme's closed mine
        const char* rewards;   // "collected", "open", "disabled"
    };
    // The plate stops growing before the icon does: two kinds and three kinds both take plate 2,
    // while the icon goes on from 2 to 3.
    const Case cases[] = {
        {"no reward, bought", 0, true, false, 0, 0, "Icons/MineIcons/0", "open"},
        {"three kinds, bought", 3, true, false, 0, 2, "Icons/MineIcons/3", "open"},
        {"two kinds, finished", 2, true, true, 0, 2, "Icons/MineIcons/2", "collected"},
        {"one kind, not bought", 1, false, false, 0, 1, "", "disabled"},
        {"second theme", 1, true, false, 1, 1, "Icons/MineIcons/1", "open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes the road just long enough for its last mine to be the first of the wanted theme:
        // theme 0 gives 1 mine, theme 1 gives 1 * 15 + 1 = 16. That last mine is the one changed
        // and checked.
        ContinentMinesWindowSettings settings = Road(static_cast<int>(c.theme * 15 + 1));
        ContinentMineSettings& mine = settings.Settings.back();
        // The view settings sit behind a shared pointer, so they are copied, given their rewards
        // and put back. The copy keeps the level and price that Road filled in.
        auto view = std::make_shared<ContinentMineViewSettings>(*mine.ViewSettings);
        // The same gem is pushed each time, so what these cases vary is the number of entries in
        // Rewards, not the number of different gems.
        for (int k = 0; k < c.rewardKinds; ++k) view->Rewards.push_back(gem);
        mine.ViewSettings = view;
        mine.StateSettings.IsAlreadyOpenedMine = c.bought;
        mine.StateSettings.IsAlreadyCollectedRewards = c.finished;
        m_Mines->SetSettings(&settings, false);
        MinePanel& panel = *m_Mines->Panels().back();
        const ContinentMinesView::MineViewConfig& look = m_Mines->m_ViewConfig->ThemeConfig()[c.theme].MineViewConfig();
        // The expected plate is held to the theme's last background: with only two backgrounds,
        // plate 2 would be looked up at index 1. The size is cast to int so that both arguments of
        // std::min have one type.
        EXPECT_EQ(panel.m_Background->sprite, look.Backgrounds()[static_cast<std::size_t>(std::min(c.plate, static_cast<int>(look.Backgrounds().size()) - 1))]);
        EXPECT_EQ(panel.m_Mine->sprite, *c.mineIcon ? std::string(c.mineIcon) : look.IconClosedMine());
        EXPECT_EQ(panel.m_LevelBackground->sprite, c.bought ? look.LevelBackOpen() : look.LevelBackClosed());
        EXPECT_EQ(panel.m_Road->sprite, look.Road());
        EXPECT_EQ(panel.m_LittleRoad->sprite, look.LittleRoad());
        // In this colour pair the upper value is the bought look and the lower value the greyed
        // one. The road must take the same tint as the plate, and comparing the red channel stands
        // for the whole colour.
        const ui::Color& plateColor = c.bought ? look.BackgroundColors().UpperValue() : look.BackgroundColors().LowerValue();
        EXPECT_EQ(panel.m_Background->color.r, plateColor.r);
        EXPECT_EQ(panel.m_Road->color.r, plateColor.r);
        EXPECT_EQ(panel.m_PriceRoot->ActiveSelf(), !c.bought);
        ASSERT_EQ(panel.Rewards().size(), static_cast<std::size_t>(c.rewardKinds));
        // Three reward states come from two signs. The mark is on only for "collected", and the
        // bright icon colour is used only for "open", so "collected" and "disabled" share the
        // dimmed icon and differ by the mark.
        for (ContinentTasksReward* reward : panel.Rewards()) {
            EXPECT_EQ(reward->m_Background->sprite, look.RewardBackground());
            EXPECT_EQ(reward->m_CollectedMark->ActiveSelf(), std::string(c.rewards) == "collected");
            EXPECT_EQ(reward->m_Icon->color.r, std::string(c.rewards) == "open" ? reward->m_IconColors.UpperValue().r : reward->m_IconColors.LowerValue().r);
            EXPECT_EQ(reward->m_AmountText->GetText(), "100");
        }
    }
}

// Thirty-one mines: two themes of fifteen with their rewards, then the coming-soon title of the
// third with its gap above, nothing further; titles and rewards in their themes' look.
TEST_F(ContinentMinesWindowTest, TheRoadShowsTwoThemesAndTheThirdComingSoon) {
    // The 33 mines reach three mines into the third theme, which is still coming soon, so those
    // three must not be drawn.
    ContinentMinesWindowSettings settings = Road(33);
    // Road stops at the reward for mine 30, so the third theme's reward is added by hand. It has
    // to be left out of the drawn rewards, which stay at two.
    settings.CompleteThemePanelSettings.push_back({45, std::nullopt, nullptr, nullptr, nullptr, false});
    settings.CompleteThemePanelSettings[0].IsCollected = true;
    m_Mines->SetSettings(&settings, false);
    // Two themes of fifteen; mines 31 to 33 get no panel.
    EXPECT_EQ(m_Mines->Panels().size(), 30u);
    const auto titles = m_Mines->m_ThemesPool.Shown();
    ASSERT_EQ(titles.size(), 3u);
    const auto& themes = m_Mines->m_ViewConfig->ThemeConfig();
    for (std::size_t t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(titles[t]->m_Background->sprite, themes[t].TitleBackground());
        EXPECT_EQ(titles[t]->m_Ribbon->sprite, themes[t].Ribbon());
        EXPECT_EQ(titles[t]->m_Road->sprite, themes[t].MineViewConfig().LargeRoad());
        EXPECT_EQ(titles[t]->m_RibbonText->GetText(), "#" + themes[t].TitleLocalizeKey() + "#");
        EXPECT_EQ(titles[t]->m_ComingSoonImage->ActiveSelf(), t == 2);
        // Only the first title is open; a locked one shows its lock and no road on.
        EXPECT_EQ(titles[t]->m_Road->GetGameObject()->ActiveSelf(), t == 0);
        // The third title is closed too, but shows the coming-soon image in place of a lock, so
        // the lock belongs to the second title alone.
        EXPECT_EQ(titles[t]->m_Lock->ActiveSelf(), t == 1);
    }
    const auto rewards = m_Mines->m_CompleteThemePanelsPool.Shown();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->m_Background->sprite, themes[0].MineViewConfig().StepBackground());
    EXPECT_EQ(rewards[1]->m_RewardBackground->sprite, themes[1].MineViewConfig().RewardBackground());
    // The first was collected: bright and without its description; the second is still ahead.
    EXPECT_FALSE(rewards[0]->m_DescriptionRoot->ActiveSelf());
    EXPECT_TRUE(rewards[1]->m_DescriptionRoot->ActiveSelf());
    // A smaller red channel means a darker plate, which is how the reward still ahead is told from
    // the collected one.
    EXPECT_LT(rewards[1]->m_Background->color.r, rewards[0]->m_Background->color.r);
    const auto gaps = m_Mines->m_CompleteSpacePool.Shown();
    ASSERT_EQ(gaps.size(), 1u);
    // The coming-soon title's gap is the road's top item.
    EXPECT_LT(gaps[0]->GetGameObject()->GetSiblingIndex(), titles[2]->GetGameObject()->GetSiblingIndex());
}

// The tape grows and fades in, holds, and goes; a second call starts it over with its text.
TEST_F(ContinentMinesWindowTest, TheAlertTapeGrowsInHoldsAndGoesAndRestartsOnANewAlert) {
    // The timings below are built from the tape's own m_ShowTime and m_WaitTime, so the test still
    // fits when those are tuned. The extra 0.1 s steps past the end of a phase.
    AlertTape& tape = *m_Mines->m_AlertTape;
    m_Mines->Show();
    tape.Show("first");
    EXPECT_TRUE(tape.GetGameObject()->ActiveSelf());
    // No time has passed since Show, so the tape is active but fully transparent at this point.
    EXPECT_FLOAT_EQ(tape.m_BackImage->color.a, 0);
    Seconds(tape.m_ShowTime + 0.1);
    EXPECT_NEAR(tape.m_BackImage->color.a, AlertTape::m_DefaultAlpha, 1e-3f);
    EXPECT_NEAR(tape.m_ScalableTransform->localScale.x, 1, 1e-3f);
    // Now m_ShowTime + 0.1 + m_WaitTime have passed, so the hold is over and the first run is
    // already on its way out when the second alert arrives.
    Seconds(tape.m_WaitTime);
    tape.Show("second");
    EXPECT_EQ(tape.m_Text->GetText(), "second");
    EXPECT_FLOAT_EQ(tape.m_ScalableTransform->localScale.x, 0);
    // The first call's end has passed: the second keeps the tape up for its whole run.
    Seconds(tape.m_ShowTime + tape.m_WaitTime);
    EXPECT_TRUE(tape.GetGameObject()->ActiveSelf());
    // Leaving takes as long as growing in: the second run lasts m_ShowTime + m_WaitTime +
    // m_ShowTime, and this step goes 0.1 s beyond it.
    Seconds(tape.m_ShowTime + 0.1);
    EXPECT_FALSE(tape.GetGameObject()->ActiveSelf());
}

// Parsing needs no window layer, so this is a plain test without the fixture.
TEST(ContinentMinesViewConfigTest, ABrokenAssetIsLoggedWithItsFieldAndGivesNoThemes) {
    testing_support::LogCapture log;
    // The faults go from the outside in: the wrong top-level type, a missing nested object, then a
    // list with nothing in it. The last shows that an empty list of backgrounds is refused just
    // like a wrong type.
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"[]", "not a JSON object"},
        {R"({"m_ThemeConfig": [{"m_TitleLocalizeKey": "k"}]})", "m_ThemeConfig[0].m_MineViewConfig is missing"},
        {R"({"m_ThemeConfig": [{"m_TitleLocalizeKey": "k", "m_Ribbon": "r", "m_TitleBackground": "b", "m_MineViewConfig": {"m_Backgrounds": []}}]})",
         "m_ThemeConfig[0].m_MineViewConfig.m_Backgrounds is not a list of names"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Even for a broken text Parse gives back a config that can be read, with no themes in it,
        // so callers have to check for an empty list and not for a missing object.
        auto config = ContinentMinesView::ContinentMinesViewConfig::Parse("View.json", c.text);
        EXPECT_TRUE(config->ThemeConfig().empty());
        // The log line starts with the asset's name, then the path down to the field with its list
        // index. One capture serves all the cases, which works because each fault text is
        // different.
        EXPECT_TRUE(log.Contains(std::string("View.json: ") + c.fault));
    }
    // Pick holds an index past the end to the last entry: index 5 in a list of two gives "b". An
    // empty list gives an empty name and not a read out of range.
    EXPECT_EQ(ContinentMinesView::MineViewConfig::Pick({"a", "b"}, 5), "b");
    EXPECT_EQ(ContinentMinesView::MineViewConfig::Pick({}, 1), "");
}

TEST_F(ContinentMinesWindowTest, TheCloudCoversTheRoadsEndUntilEveryMineIsDone) {
    const ContinentMinesWindowSettings open = Road(5);
    m_Mines->SetSettings(&open, false);
    ASSERT_TRUE(m_Mines->m_Cloud->ActiveSelf());
    // Sibling 0 is the far end of the road, so the cloud has to come before every mine panel
    // there.
    EXPECT_EQ(m_Mines->m_Cloud->GetSiblingIndex(), 0);
    const ContinentMinesWindowSettings done = Road(5, true);
    m_Mines->SetSettings(&done, false);
    EXPECT_FALSE(m_Mines->m_Cloud->ActiveSelf());
}

TEST_F(ContinentMinesWindowTest, TheScrollButtonsMoveTheRoadToItsEndsAndCatchTapsMeanwhile) {
    // Twelve mines are too few for a theme reward, yet long enough that the far end has to be
    // scrolled to.
    const ContinentMinesWindowSettings settings = Road(12);
    m_Mines->Show();
    m_Mines->SetSettings(&settings, false);
    Seconds(0.5);
    engine::GameObject* content = m_Mines->m_MinePanelsRoot.Get();
    EXPECT_FALSE(m_Mines->m_TouchArea->ActiveSelf());
    // The road starts at its first mine, at the bottom: its far end is a scroll away.
    const float start = content->localPosition.y;
    EXPECT_FALSE(m_Mines->m_ToUpperButton->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(m_Mines->m_ToLowerButton->GetGameObject()->ActiveSelf());
    // "Lower" refers to the low child index, not to the screen: this button goes to the far end of
    // the road, whose items come first among the children.
    ASSERT_TRUE(UiDriver::Click(m_Mines->m_ToLowerButton.Get()));
    EXPECT_TRUE(m_Mines->m_TouchArea->ActiveSelf());
    Seconds(1.2);
    // Pooled items that are switched off stay among the children, so the target is looked up by
    // its position among the active ones only.
    std::vector<engine::GameObject*> shown;
    for (std::size_t i = 0; i < content->GetChildCount(); ++i)
        if (content->GetChild(i)->ActiveSelf()) shown.push_back(content->GetChild(i));
    engine::GameObject* lower = shown[ContinentMinesWindow::m_DeltaLowerChilds];
    // The scroll brings its target to the parent's origin: the content's y plus the target's own y
    // comes to zero, within one unit.
    EXPECT_NEAR(content->localPosition.y, -lower->localPosition.y, 1.f);
    // The scroll handler is what swaps the two buttons, so it is called directly before they are
    // read.
    m_Mines->OnScrollValueChange();
    EXPECT_FALSE(m_Mines->m_ToLowerButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(m_Mines->m_ToUpperButton->GetGameObject()->ActiveSelf());
    // The tap catcher stays until the next scroll or the window closes.
    EXPECT_TRUE(m_Mines->m_TouchArea->ActiveSelf());
    // Back down: the road's start is held at the bottom edge of the view.
    m_Mines->ToUpper();
    Seconds(1.2);
    EXPECT_NEAR(content->localPosition.y, start, 1.f);
    // The window is closed 0.3 s into a scroll that was given 1.2 s above, so closing must also
    // clear the tap catcher when it cuts a scroll short.
    m_Mines->ToLower();
    Seconds(0.3);
    m_Mines->Close();
    Seconds(0.5);
    EXPECT_FALSE(m_Mines->m_TouchArea->ActiveSelf());
}

TEST_F(ContinentMinesWindowTest, AScrollWithoutItsTargetIsLoggedAndDoesNothing) {
    // Default settings hold no mines, so there is no child for the scroll to aim at. The tap
    // catcher must stay off then, since no scroll begins that it would have to cover.
    ContinentMinesWindowSettings none;
    m_Mines->SetSettings(&none, false);
    m_Mines->ToLower();
    EXPECT_TRUE(m_Log.Contains("ContinentMinesWindow >>> lower child is null"));
    EXPECT_FALSE(m_Mines->m_TouchArea->ActiveSelf());
}

TEST_F(ContinentMinesWindowTest, TheInfoButtonShowsTheRules) {
    m_Mines->Show();
    Seconds(0.5);
    ASSERT_TRUE(UiDriver::Click(m_Mines->m_Info.Get()));
    Seconds(0.5);
    // The rules window is reached through the mines window's own field, and its top text comes
    // from the body_1 key that SetUp answers with "Rule one".
    ContinentInfoWindow& info = *m_Mines->m_InfoWindow.Get();
    ASSERT_TRUE(info.GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(info.m_DescriptionsTop->GetText(), "Rule one");
    ASSERT_TRUE(UiDriver::Click(info.m_CloseButton.Get()));
    Seconds(0.5);
    EXPECT_FALSE(info.GetGameObject()->ActiveInHierarchy());
}

// ---------------------------------------------------------------- the shop window

class AllowPanel final : public ISuperMangersButtonValidator {
public:
    // Public so that a test can change the answer between two SetSettings calls on the same
    // validator.
    bool allow = true;
    bool ValidateInteractiveButton() const override { return allow; }
};

// Sets only the id, rarity and ownership, which are what the shop's order and split are checked
// by; the other fields keep their defaults.
SuperManagerShopCard Card(int id, ManagerRarity rarity, bool owned) {
    SuperManagerShopCard card;
    card.m_Id = id;
    card.m_Rarity = rarity;
    card.m_IsBuy = owned;
    return card;
}

TEST_F(ContinentMinesWindowTest, TheShopListsTheBestRarityFirstOwnedApartAndCountsThem) {
    std::vector<int> drawnOrder;
    // Called for each card as it is drawn, so the ids recorded here give the drawing order.
    // Returning no settings leaves a card without a look, but it is still listed and counted.
    m_Shop->m_CardBuilder = [&drawnOrder](int id) -> std::optional<SuperManagerCardSettings> {
        drawnOrder.push_back(id);
        return std::nullopt;
    };
    SuperManagerShopViewSettings settings;
    settings.SuperManagerCardSettings = {Card(1, ManagerRarity::Common, false), Card(2, ManagerRarity::Legendary, true),
                                         Card(3, ManagerRarity::Zedo, false), Card(4, static_cast<ManagerRarity>(1), true),
                                         Card(5, ManagerRarity::Legendary, false)};
    settings.Price = BigIntegerWrapper(450);
    int bought = 0;
    settings.Buy = [&bought] { ++bought; };
    AllowPanel validator;
    m_Shop->SetSettings(&settings, &validator);
    // Sorted by rarity across owned and new cards alike: legendary 2 and 5, then 3, then 4, and
    // common 1 last. The owned cards 2 and 4 are not next to each other, so the split into two
    // lists does not disturb the order.
    EXPECT_EQ(drawnOrder, (std::vector<int>{2, 5, 3, 4, 1}));
    EXPECT_EQ(m_Shop->PurchasedCards().size(), 2u);
    // Despite its name, this list holds the cards not owned yet: 1, 3 and 5.
    EXPECT_EQ(m_Shop->HiredCards().size(), 3u);
    EXPECT_EQ(m_Shop->m_CountManager->GetText(), "2 of 5");
    EXPECT_EQ(m_Shop->ButtonBuySuperManager()->m_PriceText->GetText(), "450");
    // The window has to be shown before the click, because the button panel must be active
    // together with all its parents.
    m_Shop->Show();
    Seconds(0.5);
    ASSERT_TRUE(m_Shop->m_ButtonPanel->ActiveInHierarchy());
    ASSERT_TRUE(UiDriver::Click(m_Shop->ButtonBuySuperManager()->m_Button.Get()));
    EXPECT_EQ(bought, 1);
    // A redraw reuses the pooled cards.
    m_Shop->SetSettings(&settings, &validator);
    // Still five cards in all after the second call, not ten: the redraw replaces the lists and
    // does not add to them.
    EXPECT_EQ(m_Shop->PurchasedCards().size() + m_Shop->HiredCards().size(), 5u);
}

TEST_F(ContinentMinesWindowTest, TheTutorialHoldsTheBuyPanelBackAndAMissingArgumentChangesNothing) {
    SuperManagerShopViewSettings settings;
    settings.SuperManagerCardSettings = {Card(1, ManagerRarity::Common, false)};
    AllowPanel validator;
    validator.allow = false;
    m_Shop->SetSettings(&settings, &validator);
    m_Shop->Show();
    Seconds(0.5);
    EXPECT_FALSE(m_Shop->m_ButtonPanel->ActiveInHierarchy());
    validator.allow = true;
    m_Shop->SetSettings(&settings, &validator);
    // No new Show is needed: setting the settings again on the open window is enough to bring the
    // panel back once the validator allows it.
    EXPECT_TRUE(m_Shop->m_ButtonPanel->ActiveInHierarchy());
    // Each call lacks one argument. Both are logged and leave the card drawn before in place,
    // hence the count of one below.
    m_Shop->SetSettings(&settings, nullptr);
    m_Shop->SetSettings(nullptr, &validator);
    EXPECT_TRUE(m_Log.Contains("buttonValidator == null"));
    EXPECT_TRUE(m_Log.Contains("settings == null"));
    EXPECT_EQ(m_Shop->HiredCards().size(), 1u);
    // With no target block the tutorial holds nothing back.
    EXPECT_TRUE(SuperManagersButtonValidator(nullptr, "").ValidateInteractiveButton());
    // With a block named, the validator passes on what the given function answers, so false holds
    // the panel back.
    EXPECT_FALSE(SuperManagersButtonValidator([](const std::string&) { return false; }, "Block").ValidateInteractiveButton());
}

// The continent screen's three super-manager buttons follow the super managers' state each
// time the world map begins to show.
TEST_F(ContinentMinesWindowTest, TheContinentsSuperManagerButtonsFollowTheStateWhenTheMapOpens) {
    auto* controller = engine::GameObject::Create("ShopView")->AddComponent<SuperManagerShopViewController>();
    auto* map = ContinentScreensPrefab::BuildInfoWindow(m_Layer.root);
    controller->m_MapWindow = map;
    // The three tabs of the mines window are registered as the buttons to switch, so the loops
    // over GetContinentLocations below act on real widgets.
    for (auto* tab : {m_Mines->m_ManagerTab.Get(), m_Mines->m_EquipmentTab.Get(), m_Mines->m_BriefcaseTab.Get()})
        controller->m_ContinentLocations.emplace_back(tab->GetGameObject());
    bool active = false;
    // The status is a function asked again each time and not a stored value; changing the local
    // flag is enough for the next showing of the map to see it.
    controller->m_ActiveSuperManagersStatus = [&active] { return active; };
    SuperManagerShopViewSettings settings;
    controller->Initialization(nullptr, nullptr, &settings);
    // The event is raised by hand, so the map window itself never has to open.
    map->OnBeginShow.Invoke(map, true);
    for (const auto& button : controller->GetContinentLocations()) EXPECT_FALSE(button->ActiveSelf());
    active = true;
    EXPECT_FALSE(m_Mines->m_ManagerTab->GetGameObject()->ActiveSelf()) << "only when the map shows";
    map->OnBeginShow.Invoke(map, true);
    for (const auto& button : controller->GetContinentLocations()) EXPECT_TRUE(button->ActiveSelf());
    // A second start-up binds the map once.
    controller->Initialization(nullptr, nullptr, &settings);
    active = false;
    map->OnBeginShow.Invoke(map, true);
    EXPECT_FALSE(m_Mines->m_EquipmentTab->GetGameObject()->ActiveSelf());
}

// The gem offers in the shop: a gem card sells its colour or says why it can't, the pack of the
// tier is the only one shown, the delivery card shows its state and collects.
TEST_F(ContinentMinesWindowTest, TheShopsGemOffersShowTheirSettingsAndRunTheirActions) {
    ContinentCurrencyOfferViewManager* offers = m_Shop->m_GemOffers.Get();
    ASSERT_TRUE(offers);
    ContinentCurrencyGemsOfferSettings gems;
    int bought = 0;
    ShopCardGemSettings blue;
    blue.m_ContinentCurrencyType = ContinentCurrencyType::BlueGems;
    blue.m_Price = 1500;
    blue.m_RewardCount = BigIntegerWrapper(600);
    blue.m_NameOffer = "Blue gems";
    // The buy action receives a follow-up that may be empty. Calling an empty std::function
    // throws, so it is tested first.
    blue.m_Buy = [&bought](std::function<void()> done) {
        ++bought;
        if (done) done();
    };
    ShopCardGemSettings yellow;
    yellow.m_ContinentCurrencyType = ContinentCurrencyType::YellowGems;
    yellow.m_Price = 1500;
    yellow.m_RewardCount = BigIntegerWrapper(0);
    yellow.m_CauseOffOffer = "From mine 26";
    gems.AddSettings(blue);
    gems.AddSettings(yellow);
    offers->SetGemSettings(gems);
    // The cards have fixed places by gem type: blue at index 0 and yellow at index 2. The order in
    // which the settings were added does not matter.
    ShopCardGems& blueCard = *offers->m_Gems->m_ShopCardGems[0].Get();
    ShopCardGems& yellowCard = *offers->m_Gems->m_ShopCardGems[2].Get();
    EXPECT_TRUE(blueCard.IsEnabled());
    EXPECT_EQ(blueCard.m_Price->GetText(), "1500");
    EXPECT_EQ(blueCard.m_Reward->GetText(), "600");
    // The yellow offer carries a cause, a reward of zero and no buy action; the card hides its
    // button and shows the cause on its disabled panel.
    EXPECT_FALSE(yellowCard.IsEnabled());
    EXPECT_FALSE(yellowCard.m_BuyButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(yellowCard.m_DisabledPanel->ActiveSelf());
    EXPECT_EQ(yellowCard.m_Cause->GetText(), "From mine 26");

    ContinentCurrencyOfferSettings pack;
    // Index 1 picks the second pack, so the first and third have to be hidden.
    pack.m_LastAvailableIndex = pack.m_IappIndex = 1;
    pack.m_TargetMine = 11;
    pack.m_PriceText = "$9.99";
    int packs = 0;
    pack.m_Buy = [&packs](std::function<void()>) { ++packs; };
    offers->SetOfferSettings(pack, false);
    EXPECT_FALSE(offers->m_ShopPacks[0]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(offers->m_ShopPacks[1]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(offers->m_ShopPacks[2]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(offers->m_ShopPacks[1]->m_PriceText->GetText(), "$9.99");
    // Settings left at their defaults match no pack, so the pack shown a moment ago must go as
    // well.
    offers->SetOfferSettings(ContinentCurrencyOfferSettings{}, false);
    for (auto& card : offers->m_ShopPacks) EXPECT_FALSE(card->GetGameObject()->ActiveSelf());

    ContinentCurrencyOfferSettings delivery;
    delivery.m_IappIndex = 3;
    std::vector<int> collected;
    // Packs both arguments into one number: an amount of 200 with index 3 is recorded as 200 * 10
    // + 3 = 2003.
    delivery.m_Collect = [&collected](int amount, int index) { collected.push_back(amount * 10 + index); };
    DeliveryState ready;
    ready.m_Look = DeliveryState::Look::CollectReady;
    ready.m_CountCollected = 2;
    offers->SetDeliverySettings(delivery, ready, 30);
    DeliveryCard& card = *offers->m_EveryDayDelivery.Get();
    EXPECT_FALSE(card.m_BuyState->ActiveSelf());
    EXPECT_TRUE(card.m_CollectButton->GetGameObject()->ActiveSelf());
    // 30 less the 2 already collected leaves 28, and at the 200 that one collect pays this makes
    // 5600. Only the number is searched for, since the text around it comes from the localizer.
    EXPECT_NE(card.m_RemainingText->GetText().find("5600"), std::string::npos) << card.m_RemainingText->GetText();
    // The shop window is never shown in this test, so the click event is raised directly, and the
    // checks read each object's own switch, not its place in an active hierarchy.
    card.m_CollectButton->onClick.Invoke();
    EXPECT_EQ(collected, std::vector<int>{2003});
    DeliveryState hidden;
    hidden.m_Look = DeliveryState::Look::Hidden;
    offers->SetDeliverySettings(delivery, hidden, 30);
    EXPECT_FALSE(card.GetGameObject()->ActiveSelf());
}

}  // namespace continent_mines_window_tests_file
