/*
 * Drives the super manager screens as a player would, by opening windows, clicking buttons and
 * letting the clock run, and then compares widgets, records, balances and reported events. Most
 * expected numbers can be traced to the two tables of the test support header: the level picks the
 * row of an effect and the stars pick the column. Checks made straight after a click cover what
 * must change at once, while those after Settle or Seconds cover what takes time.
 */
#include "SuperManagerScreensTestSupport.h"

using namespace supermanager_screens_tests;
using supermanagers_tests::kAway;
using supermanagers_tests::kHome;
using testing_support::UiDriver;

// Follows one manager through the full path: collection, card, upgrade window, a level for gems, a
// star for fragments, and back to the collection. The steps build on each other, so the amounts
// granted at the start decide the numbers seen later.
TEST_F(SuperManagerScreensTest, ACardOpensItsManagerWhoLevelsUpWithGemsAndGetsAStarFromFragments) {
    Own(1);
    // 25 gems cover the first level at 10 but not the second at 20, so one test sees the arrow
    // both shown and hidden. The 20 fragments likewise cover the first star at 15 and leave 5
    // towards the next one at 30.
    Gems(25);
    m_Fragments.count[1] = 20;
    m_Screens->ShowSuperManagersWindow();
    Settle();
    ASSERT_TRUE(Visible(&Collection()));
    EXPECT_EQ(Collection().m_CountManager->GetText(), "Owned: 1/4");
    EXPECT_EQ(Card(0).m_SliderText->GetText(), "20/15");
    EXPECT_EQ(Card(0).m_Arrow->sprite, "sm_arrow_star");
    EXPECT_FALSE(Shown(Card(1).m_LevelText));  // manager 3 is still locked
    ASSERT_TRUE(UiDriver::Click(&Card(0)));
    Settle();

    UpGradeManagerWindow& w = Upgrade();
    ASSERT_TRUE(Visible(&w));
    EXPECT_EQ(w.m_NameText->GetText(), "Greta Flint");
    EXPECT_EQ(w.m_RarityText->GetText(), "Common");
    EXPECT_EQ(w.m_LevelText->GetText(), "Level 1/50");
    EXPECT_EQ(w.m_Photo->sprite, "SuperManagers/Images/1");
    EXPECT_EQ(w.m_PriceButton->GetText(), "10");
    EXPECT_TRUE(Shown(w.m_ArrowlImage));
    // The first effect's value and the next level's increase come from the effect table.
    auto& active = *w.m_ActiveEffectsInfo->m_ActiveDescription.Get();
    // Level 1 without stars reads 2 from the table, and level 2 reads 2.5, hence the increase of
    // 0.5.
    EXPECT_EQ(active.m_ValueText->GetText(), "2x");
    EXPECT_EQ(active.m_IncreaseText->GetText(), "+0.5");
    EXPECT_EQ(active.m_DescriptionText->GetText(), "Workers walk faster");
    EXPECT_EQ(active.m_ActiveTimeText->GetText(), "30 s");
    // The cooldown is 120 seconds in the manager's row and is shown in minutes, while the 30
    // seconds above stay in seconds.
    EXPECT_EQ(active.m_CooldownText->GetText(), "2 m");
    // The second effect works from level 2: shown locked with its level-2 value.
    auto& second = *w.m_ActiveEffectsInfo->m_UpgradePanels->m_Rows[0].Get();
    // The first effect has the main description to itself, so row 0 of the panels belongs to the
    // second effect. With two effects in all, row 1 stays hidden.
    EXPECT_TRUE(second.GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(Shown(second.m_ClosedIcon.Get()));
    EXPECT_EQ(second.m_Value->GetText(), "-12.5%");
    EXPECT_FALSE(Shown(w.m_ActiveEffectsInfo->m_UpgradePanels->m_Rows[1]));
    EXPECT_EQ(w.m_BonuseEffectRangNowText->GetText(), "100%");
    // The share of the next star is measured against the same level without stars: 3 / 2 gives
    // 150%.
    EXPECT_EQ(w.m_BonuseEffectRangPusLevelText->GetText(), "150%");
    EXPECT_EQ(w.m_PiecesSliderText->GetText(), "20/15");
    EXPECT_EQ(w.m_FragmentButtonText->GetText(), "Add a star");

    // No time passes between this click and the checks after it: payment, level, texts and event
    // must all be done when the click returns.
    ASSERT_TRUE(UiDriver::Click(w.m_UpdateButton.Get()));
    EXPECT_EQ(BlueGems(), "15");
    EXPECT_EQ(Record(1)->Level(), 2);
    EXPECT_EQ(w.m_LevelText->GetText(), "Level 2/50");
    EXPECT_EQ(w.m_PriceButton->GetText(), "20");
    EXPECT_FALSE(Shown(w.m_ArrowlImage));  // 15 gems do not cover 20
    EXPECT_EQ(active.m_ValueText->GetText(), "2.5x");
    EXPECT_TRUE(Shown(second.m_OpenIcon.Get()));
    const auto* levelled = LastEvent("supermanager_upgrade");
    ASSERT_NE(levelled, nullptr);
    EXPECT_EQ(levelled->parameters["Level"], 2);
    EXPECT_EQ(levelled->parameters["spent_amount"], "10");
    EXPECT_EQ(levelled->parameters["reason_type"], "promotion");

    // The star: shown at once, paid when the fragments have flown into it.
    ASSERT_TRUE(UiDriver::Click(w.m_FragmentButton.Get()));
    // The picture runs ahead of the record. The star is already lit while the record still has
    // none, and the count and the fragments change once the animation has run its course.
    EXPECT_TRUE(w.m_Starts[0]->ActiveSelf());
    EXPECT_EQ(Record(1)->Stars(), 0);
    EXPECT_TRUE(w.m_UpgradeManagerAnimation->IsPlaying());
    Seconds(5);
    EXPECT_FALSE(w.m_UpgradeManagerAnimation->IsPlaying());
    EXPECT_EQ(Record(1)->Stars(), 1);
    // 20 fragments less the 15 for the star leave 5, and the slider now counts towards the second
    // star at 30.
    EXPECT_EQ(m_Fragments.GetFragments(1), 5);
    EXPECT_EQ(w.m_PiecesSliderText->GetText(), "5/30");
    EXPECT_EQ(w.m_FragmentButtonText->GetText(), "Get fragments");
    EXPECT_FALSE(Shown(w.m_FragmentButton));  // no briefcases to get them from yet
    EXPECT_EQ(w.m_BonuseEffectRangNowText->GetText(), "140%");  // 3.5 / 2.5
    // Level and star combine: the level 2 row with one star reads 3.5.
    EXPECT_EQ(active.m_ValueText->GetText(), "3.5x");
    const auto* starred = LastEvent("supermanager_upgrade");
    EXPECT_EQ(starred->parameters["Rang"], 1);
    // A star is paid in fragments, so the event reports no gems spent, although it has the same
    // name as the one for a level.
    EXPECT_EQ(starred->parameters["spent_amount"], "0");
    EXPECT_EQ(starred->parameters["reason_type"], "promotion");

    ASSERT_TRUE(UiDriver::Click(w.m_CloseButton.Get()));
    Settle();
    EXPECT_FALSE(Visible(&w));
    // The card was drawn at level 1 before the upgrade window opened; it has to show the new level
    // and star without the collection being opened again.
    EXPECT_EQ(Card(0).m_LevelText->GetText(), "2");
    EXPECT_TRUE(Card(0).m_Stars[0]->GetGameObject()->ActiveSelf());
}

// The button stays clickable when the gems fall short. Its colour warns the player, and the click
// leads to the popup instead of a purchase.
TEST_F(SuperManagerScreensTest, TooFewGemsOpenTheShortagePopupAndSpendNothing) {
    Own(1);
    Gems(4);
    m_Screens->ShowUpGradeManagerWindow(1);
    Settle();
    UpGradeManagerWindow& w = Upgrade();
    EXPECT_EQ(w.m_PriceButton->color, w.m_NotEnoughCurrency);
    EXPECT_FALSE(Shown(w.m_ArrowlImage));
    ASSERT_TRUE(UiDriver::Click(w.m_UpdateButton.Get()));
    Settle();
    ASSERT_TRUE(Visible(&Shortage()));
    EXPECT_EQ(Shortage().m_Title->GetText(), "Not enough Blue gems");
    // The popup counts what is missing and not the price: 10 less the 4 owned is 6.
    EXPECT_EQ(Shortage().m_Count->GetText(), "6?");
    EXPECT_EQ(BlueGems(), "4");
    EXPECT_EQ(Record(1)->Level(), 1);
    // A refused purchase must not be reported. LastEvent gives null when no such event was sent.
    EXPECT_EQ(LastEvent("supermanager_upgrade"), nullptr);
    ASSERT_TRUE(UiDriver::Click(Shortage().m_CloseButton.Get()));
    Settle();
    EXPECT_FALSE(Visible(&Shortage()));
    EXPECT_TRUE(Visible(&w));
}

// Starts one level below the top with all five stars, so a single click reaches the limit of 50
// while the star side is already full. The window then has to swap the rank panel for the full one
// and drop the maximum from the level text.
TEST_F(SuperManagerScreensTest, TheLastLevelHidesTheLevelButtonAndFiveStarsShowTheFullRank) {
    Own(1, 49, 5);
    Gems(100);
    m_Screens->ShowUpGradeManagerWindow(1);
    Settle();
    UpGradeManagerWindow& w = Upgrade();
    ASSERT_TRUE(UiDriver::Click(w.m_UpdateButton.Get()));
    EXPECT_EQ(Record(1)->Level(), 50);
    EXPECT_EQ(LastEvent("supermanager_upgrade")->parameters["Level"], 50);
    EXPECT_FALSE(Shown(w.m_UpdateButton));
    EXPECT_EQ(w.m_LevelText->GetText(), "Level 50");
    EXPECT_FALSE(Shown(w.m_RankPanel));
    ASSERT_TRUE(Shown(w.m_FullRankPanel));
    EXPECT_EQ(w.m_FullSliderText->GetText(), "Max level");
    // No effect row for level 50: the share falls back to 100%.
    EXPECT_EQ(w.m_FullBonusText->GetText(), "100%");
}

// Manager 3 is not owned, so the fragments count towards unlocking it and not towards a star: 12
// of 30 fill the slider to 0.4. With no star to gain yet, the share of the next star stays hidden.
TEST_F(SuperManagerScreensTest, AManagerNotOwnedShowsItsLockedPictureAndTheUnlockProgress) {
    m_Fragments.count[3] = 12;
    m_Screens->ShowUpGradeManagerWindow(3);
    Settle();
    UpGradeManagerWindow& w = Upgrade();
    EXPECT_EQ(w.m_Photo->sprite, "SuperManagers/CloseImages/3");
    EXPECT_EQ(w.m_MainBanner->sprite, w.m_MainBannerLocked);
    EXPECT_FALSE(Shown(w.m_UpdateButton));
    // The ribbon that names an owned manager's level says this one is locked.
    ASSERT_TRUE(Shown(w.m_LevelText));
    EXPECT_EQ(w.m_LevelText->GetText(), "Locked");
    EXPECT_EQ(w.m_PiecesSliderText->GetText(), "12/30");
    EXPECT_FLOAT_EQ(w.m_PiecesSlider->GetValue(), 0.4f);
    EXPECT_EQ(w.m_FragmentButtonText->GetText(), "Unlock");
    EXPECT_EQ(w.m_BonuseEffectRangNowText->GetText(), "100%");
    EXPECT_FALSE(Shown(w.m_BonuseEffectRangPusLevelText));
    EXPECT_TRUE(Shown(w.m_ActiveEffectsInfo->m_ActiveDescription->m_Lock.Get()));
}

// The effect table's base value of 0 would divide into an infinity; the share reads 100%.
TEST_F(SuperManagerScreensTest, StarSharesRoundHalvesToEvenAndAZeroBaseReadsAHundred) {
    Own(1);
    Own(3);
    struct Case {
        int id, stars, percent;
    };
    // Manager 1 at level 1 has a base of 2. Two stars give 3.25 / 2 = 162.5, which rounds down to
    // the even 162, and three give 3.75 / 2 = 187.5, which rounds up to the even 188. Plain
    // rounding of halves upwards would make the first of them 163. Manager 3 has a base of 0 and
    // reads 100 at every count of stars.
    for (const Case& c : std::vector<Case>{{1, 0, 100}, {1, 1, 150}, {1, 2, 162}, {1, 3, 188}, {1, 5, 250}, {3, 0, 100}, {3, 1, 100}, {3, 5, 100}}) {
        m_Screens->ShowUpGradeManagerWindow(c.id);
        ASSERT_TRUE(Upgrade().Settings());
        EXPECT_EQ(SuperManagerEffectValues::StarPercentage(*Upgrade().Settings(), c.stars), c.percent) << c.id << " at " << c.stars << " stars";
    }
    // Without the effect table every share reads 100% as well.
    UpGradeManagerSettings bare = *Upgrade().Settings();
    bare.SuperManagersEffectsConfig = nullptr;
    EXPECT_EQ(SuperManagerEffectValues::StarPercentage(bare, 3), 100);
    m_Screens->ShowUpGradeManagerWindow(3);
    EXPECT_EQ(Upgrade().m_BonuseEffectRangPusLevelText->GetText(), "100%");
}

// Two managers arrive back to back while there is one reveal window. The first takes it and the
// second waits until the window is closed, so the order of the reveals is the order of the
// AddManager calls.
TEST_F(SuperManagerScreensTest, ANewManagerIsRevealedOnTheClockAndLandsInTheCollection) {
    m_Screens->ShowSuperManagersWindow();
    Settle();
    ASSERT_TRUE(m_Supers->AddManager(9));
    ASSERT_TRUE(m_Supers->AddManager(5));
    UnlockSuperManagerAnimation& w = Unlock();
    ASSERT_TRUE(Visible(&w));
    EXPECT_EQ(w.m_TextName->GetText(), "Frida Ledger");
    EXPECT_EQ(w.m_TextRarity->GetText(), "Legendary");
    EXPECT_EQ(w.m_Character->sprite, "SuperManagers/Images/9");
    EXPECT_EQ(w.m_TypeUpGradeManager->m_Text->GetText(), "Warehouse");
    // A silhouette until the glow has risen, then the panels grow in.
    Seconds(1);
    // One second in, the picture is still plain black and the panels have no size. Three seconds
    // later the picture has its colours and the panels their full scale.
    EXPECT_EQ(w.m_Character->color, (ui::Color{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(w.m_Panels[0]->localScale.x, 0.f);
    Seconds(3);
    EXPECT_EQ(w.m_Character->color, (ui::Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(w.m_Panels[2]->localScale.x, 1.f);
    EXPECT_TRUE(w.m_StarEffect->IsPlaying());
    // Manager 9 is on screen and no longer counted; the one still pending is manager 5.
    EXPECT_EQ(m_Screens->PendingReveals(), 1u);
    // Both are in the collection already; closing shows the next one.
    EXPECT_TRUE(Shown(Card(3).m_LevelText));
    EXPECT_TRUE(Shown(Card(2).m_LevelText));
    ASSERT_TRUE(UiDriver::Click(w.m_ButtonClose.Get()));
    Settle();
    // The same window object comes back with the next manager, so visibility alone would not prove
    // the change; the name below does.
    ASSERT_TRUE(Visible(&w));
    EXPECT_EQ(w.m_TextName->GetText(), "Hilde Hoist");
    ASSERT_TRUE(UiDriver::Click(w.m_ButtonClose.Get()));
    Settle();
    EXPECT_FALSE(Visible(&w));
    EXPECT_EQ(Collection().m_CountManager->GetText(), "Owned: 2/4");
}

// The manager is hired at kAway first, and the player then returns to kHome and picks him there.
// Both places use the line Mine(0), so the location key is what tells whether he has moved.
TEST_F(SuperManagerScreensTest, AManagerWorkingElsewhereIsMovedOnlyOnceThePopupIsConfirmed) {
    Own(1);
    Enter(kAway);
    m_Managers->HireManager(Record(1), LineKey::Mine(0));
    ASSERT_TRUE(Record(1)->GetLocationKey() == kAway);
    Enter(kHome);
    auto view = m_Supers->ConfigureWindowSettings(ManagerType::Super, LineKey::Mine(0));
    // Manager 1 is the only one owned, so exactly one card is offered; the check also guards the
    // call to front() below.
    ASSERT_EQ(view->GroupViewManagersSettings().Views().size(), 1u);
    const auto& card = view->GroupViewManagersSettings().Views().front();
    card->HireCallback()(LineKey::Mine(0));
    Settle();
    SuperManagerAlreadyAssignedPopup& popup = *m_Screens->m_AlreadyAssignedPopup.Get();
    ASSERT_TRUE(Visible(&popup));
    // rfind with position 0 finds the text only at the very start, so this is a prefix check and
    // leaves the rest of the description open.
    EXPECT_EQ(popup.m_Description->GetText().rfind("Greta Flint already works in", 0), 0u);
    EXPECT_EQ(popup.m_CurrencyIcon->sprite, "icon_soft_island1");
    // Picking the card must do no more than ask: until the popup's button is clicked, the manager
    // stays where he was.
    EXPECT_TRUE(Record(1)->GetLocationKey() == kAway);
    ASSERT_TRUE(UiDriver::Click(popup.m_HireButton.Get()));
    Settle();
    EXPECT_FALSE(Visible(&popup));
    EXPECT_TRUE(Record(1)->GetLocationKey() == kHome);
    EXPECT_TRUE(Record(1)->Line() == LineKey::Mine(0));
}

// The window and its widgets are reused for every manager, so each showing has to clear or
// overwrite what the last one wrote. The managers go from two effects to one to none, and each
// step leaves more fields that could keep an old text. The reference to the description is taken
// once and stays valid throughout.
TEST_F(SuperManagerScreensTest, TheNextManagerShownKeepsNothingOfTheOneBefore) {
    Own(1);
    m_Screens->ShowUpGradeManagerWindow(1);
    auto& active = *Upgrade().m_ActiveEffectsInfo->m_ActiveDescription.Get();
    EXPECT_EQ(active.m_DescriptionText->GetText(), "Workers walk faster");
    m_Screens->ShowUpGradeManagerWindow(3);  // one effect, not owned
    EXPECT_EQ(active.m_DescriptionText->GetText(), "Fills a piggy bank with part of the income");
    m_Screens->ShowUpGradeManagerWindow(5);  // no effect at all
    EXPECT_EQ(active.m_DescriptionText->GetText(), "");
    EXPECT_EQ(active.m_ValueText->GetText(), "");
    // Manager 1 used this row for its second effect, so it must be hidden again and not merely
    // emptied.
    EXPECT_FALSE(Shown(Upgrade().m_ActiveEffectsInfo->m_UpgradePanels->m_Rows[0]));
}
