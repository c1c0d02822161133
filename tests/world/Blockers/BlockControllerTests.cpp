/*
 * Follows the rock barrier that blocks a location's next shaft: offered for sale, waiting on a
 * timer, completed, and hidden once it is removed. Tests set wallets, bonuses or config first,
 * then call Start or StartWithShafts, act through panel taps or direct controller calls, and
 * compare the saved record with what the panel shows. Time moves only on the test clock. With the
 * fixture's config the first barrier costs 100 soft currency and takes 7200 s, and ending the wait
 * costs one hard currency for each 60 s left, rounded up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BlockersTestSupport.h"
#include "production/Effects/ProductionEffect.h"
#include "production/Interfaces/IResearchBarrierBonus.h"

using namespace blockers_tests;

namespace {

// Seconds from now until a notification fires.
double SecondsUntil(const PushInfo& push) { return SpanToSeconds(push.date - DeviceClock::Now()); }

}  // namespace

TEST_F(BlockersTest, TheBarrierShowsUnderEveryFifthShaftUntilItIsRemoved) {
    struct Case {
        int shafts;
        int opened;
        bool shows;
    };
    // The barrier stands when the shaft count equals 5 * (opened + 1) and fewer than five have
    // been removed. With 10 shafts and 1 removed, 5 * 2 = 10, so it shows; with 10 and 2 removed
    // the next one is due at 15. At 30 shafts neither the barrier nor the buy block is left.
    const Case cases[] = {{5, 0, true},  {10, 1, true}, {15, 2, true}, {20, 3, true}, {25, 4, true},
                          {30, 5, false}, {10, 2, false}, {7, 1, false}, {0, 0, false}, {6, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shafts << " shafts, " << c.opened << " barriers removed");
        Rebuild();
        auto record = std::make_unique<GlobalData<BlockerData>>();
        // Stored as Hidden in each case, so a BuyState found afterwards was worked out from the
        // shaft count at start and not merely loaded.
        record->AddLocation(BlockController::GenerateRollUpData(kHere, c.opened, BlockerState::Hidden, 0, std::nullopt, 0));
        Start(StoredMines({{kHere, c.shafts}}), std::move(record));
        EXPECT_EQ(panel->Visible(), c.shows);
        EXPECT_EQ(Shows(panel->BuyState()), c.shows);
        EXPECT_EQ(Record().state, c.shows ? BlockerState::BuyState : BlockerState::Hidden);
        // The buy block and the barrier never stand in the same place at once.
        EXPECT_EQ(mines.block->ButtonsShown(), !c.shows && c.shafts < 30);
        if (c.shows) {
            // Shafts are indexed from zero, so the count of bought shafts is the index of the next
            // unsold one, and the panel has to stand at its height.
            const auto slot = mines.shafts[static_cast<std::size_t>(c.shafts)]->GetGameObject()->GetPosition();
            EXPECT_FLOAT_EQ(panel->GetGameObject()->GetPosition().y, slot.y);
        }
    }
}

TEST_F(BlockersTest, ShaftSixCannotBeBoughtWhileTheFirstBarrierStands) {
    StartWithShafts(5);
    ASSERT_TRUE(panel->Visible());
    EXPECT_FALSE(mines_tests::Press(mines.soft));
    EXPECT_FALSE(mines_tests::Press(mines.hard));
    // Not even a purchase that was under way when the barrier closed the location.
    mines.controller->ListenSoftBuy();
    // Called directly, past the hidden buttons: the controller itself has to refuse, leaving
    // shafts and both wallets unchanged.
    mines.controller->ListenHardBuy();
    EXPECT_EQ(mines.controller->MinesCount(), 5);
    EXPECT_EQ(Soft(), "1010");
    EXPECT_EQ(Hard(), "1000");

    // Removed, the barrier lets the sixth shaft be sold.
    ASSERT_TRUE(TapBuy());
    ASSERT_TRUE(TapHard());
    // Paying hard currency leads straight to Hidden. The Completed state with its extra tap
    // belongs to a wait that runs out.
    ASSERT_EQ(Record().state, BlockerState::Hidden);
    EXPECT_EQ(Record().blockers_open, 1);
    EXPECT_FALSE(panel->Visible());
    ASSERT_TRUE(mines.block->ButtonsShown());
    ASSERT_TRUE(mines_tests::Press(mines.soft));
    // The purchase does not add the shaft at once; this gives it time to finish.
    Seconds(1.1);
    EXPECT_EQ(mines.controller->MinesCount(), 6);
    EXPECT_FALSE(panel->Visible());
}

TEST_F(BlockersTest, PayingTheSoftPriceStartsTheTimerAndTooLittleMoneyPaysNothing) {
    softMoney = 60;  // with a new game's 10
    StartWithShafts(5);
    ASSERT_TRUE(Shows(panel->BuyState()));
    EXPECT_EQ(TextOf(panel->BuyState()->_textView.Get()), "100");
    EXPECT_EQ(TextOf(panel->BuyState()->time_lbl.Get()), "2h");
    EXPECT_FALSE(panel->BuyState()->Affordable());
    EXPECT_FLOAT_EQ(panel->BuyState()->_buttonGroup->alpha, BlockBuyState::m_BlockedAlpha);
    // The greyed button takes no tap, and a purchase asked for anyway is refused by the wallet.
    std::vector<Island> shortages;
    auto shortage = soft->OnShortage.Subscribe([&](Island island) { shortages.push_back(island); });
    TapBuy();
    // Skips the button and asks the controller. The one shortage recorded below comes from this
    // call, since the tap on the greyed button does not reach the wallet.
    barrier->ListenSoftBuy();
    EXPECT_EQ(Soft(), "70");
    EXPECT_EQ(Record().state, BlockerState::BuyState);
    EXPECT_FALSE(Record().timer.has_value());
    EXPECT_EQ(shortages, std::vector<Island>{Island::Island1});

    // The wallet fills up: the panel follows it and the purchase goes through.
    int started = 0;
    auto start = barrier->OnBlockStartRemoving.Subscribe([&] { ++started; });
    // 70 + 30 = 100 is exactly the price, so an equal amount has to be enough, and the purchase
    // leaves 0.
    soft->AddValue(BigIntegerWrapper(30));
    EXPECT_TRUE(panel->BuyState()->Affordable());
    ASSERT_TRUE(TapBuy());
    EXPECT_EQ(Soft(), "0");
    EXPECT_EQ(Record().state, BlockerState::TimerProgress);
    ASSERT_TRUE(Record().timer.has_value());
    EXPECT_FLOAT_EQ(Record().timer->time, 7200);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(Shows(panel->BuyState()));
    ASSERT_TRUE(Shows(panel->WaitState()));
    EXPECT_EQ(TextOf(panel->WaitState()->time_lbl.Get()), "2h");
    // 7200 s at 60 s for each hard currency makes 120.
    EXPECT_EQ(TextOf(panel->WaitState()->hc_lbl.Get()), "120");
    // A second tap cannot pay twice.
    barrier->ListenSoftBuy();
    EXPECT_EQ(Soft(), "0");
}

TEST_F(BlockersTest, TheTimerRemovesTheBarrierAfterItsTimeOnTheClock) {
    StartWithShafts(5);
    ASSERT_TRUE(TapBuy());
    int removed = 0;
    auto subscription = barrier->OnBlockRemoved().Subscribe([&] { ++removed; });
    // 7190 of 7200 s pass, leaving 10 s. A started minute is charged in full, so the price is 1
    // and not 0.
    Seconds(7190, 1.0);
    EXPECT_EQ(Record().state, BlockerState::TimerProgress);
    EXPECT_EQ(TextOf(panel->WaitState()->time_lbl.Get()), "10s");
    EXPECT_EQ(TextOf(panel->WaitState()->hc_lbl.Get()), "1");
    Seconds(12, 1.0);
    // Running out ends the timer but does not yet remove the barrier: OnBlockRemoved is not
    // raised, blockers_open does not grow and the buy block stays away until the player taps.
    EXPECT_EQ(Record().state, BlockerState::Completed);
    EXPECT_FALSE(Record().timer.has_value());
    ASSERT_TRUE(Shows(panel->CompleteState()));
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(mines.controller->MinesCount(), 5);
    EXPECT_FALSE(mines.block->ButtonsShown());

    // The player's tap takes the rock away.
    ASSERT_TRUE(TapComplete());
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(Record().state, BlockerState::Hidden);
    EXPECT_EQ(Record().blockers_open, 1);
    EXPECT_FALSE(panel->Visible());
    EXPECT_TRUE(mines.block->ButtonsShown());
}

TEST_F(BlockersTest, TheTimerRunsOnAcrossASaveAndARestartWithTimeAway) {
    StartWithShafts(5);
    ASSERT_TRUE(TapBuy());
    Seconds(600, 1.0);
    // Back after an hour: the wait goes on where the clock says.
    Restart(3600);
    ASSERT_EQ(Record().state, BlockerState::TimerProgress);
    ASSERT_TRUE(Shows(panel->WaitState()));
    // 600 s played plus 3600 s away make 4200 s, so 3000 s are left: 50 minutes, or 50 hard
    // currency.
    EXPECT_NEAR(panel->WaitState()->PassedTime(), 4200, 2);
    EXPECT_EQ(TextOf(panel->WaitState()->time_lbl.Get()), "50m");
    EXPECT_EQ(TextOf(panel->WaitState()->hc_lbl.Get()), "50");
    // 1010 less the price of 100: the restart does not charge again.
    EXPECT_EQ(Soft(), "910");
    // Back after the end: the rock is gone, waiting for the player's tap.
    Restart(4000);
    // 4200 + 4000 = 8200 s is past the end. Completed is reached while away, but the removal
    // itself still waits for the tap.
    EXPECT_EQ(Record().state, BlockerState::Completed);
    ASSERT_TRUE(Shows(panel->CompleteState()));
    ASSERT_TRUE(TapComplete());
    EXPECT_EQ(Record().blockers_open, 1);
    // One more restart shows that the removal was saved and is not counted twice.
    Restart(10);
    EXPECT_FALSE(panel->Visible());
    EXPECT_TRUE(mines.block->ButtonsShown());
    EXPECT_EQ(Record().blockers_open, 1);
}

TEST_F(BlockersTest, TwoRewardedSkipsShortenTheWaitByHalfAnHourEachAndTheHardPriceFollows) {
    StartWithShafts(5);
    ASSERT_TRUE(TapBuy());
    EXPECT_DOUBLE_EQ(barrier->GetBlockPriceHard(), 120);
    ASSERT_TRUE(TapSkip());
    EXPECT_EQ(RockBarrierEvents("Video"), 1);
    Seconds(31, 0.5);  // the advertisement plays
    EXPECT_EQ(Record().ads_watched, 1);
    EXPECT_FLOAT_EQ(Record().time_skipped_by_ad, 1800);
    EXPECT_NEAR(BlockController::RemainingTime(Record()), 7200 - 31 - 1800, 1);
    // 7200 - 31 - 1800 = 5369 s are left, or 89.5 minutes, which rounds up to 90. The 31 s spent
    // on the advertisement count as waiting time too.
    EXPECT_DOUBLE_EQ(barrier->GetBlockPriceHard(), 90);
    EXPECT_EQ(TextOf(panel->WaitState()->hc_lbl.Get()), "90");
    EXPECT_EQ(panel->WaitState()->AdsActivationsLeft(), 1);

    ASSERT_TRUE(TapSkip());
    Seconds(31, 0.5);
    EXPECT_EQ(Record().ads_watched, 2);
    EXPECT_FLOAT_EQ(Record().time_skipped_by_ad, 3600);
    EXPECT_NEAR(BlockController::RemainingTime(Record()), 7200 - 62 - 3600, 1);
    // 7200 - 62 - 3600 = 3538 s, just under 59 minutes.
    EXPECT_DOUBLE_EQ(barrier->GetBlockPriceHard(), 59);
    EXPECT_EQ(TextOf(panel->WaitState()->hc_lbl.Get()), "59");
    // Skipped time counts as passed, so the progress shown jumps ahead together with the price.
    EXPECT_NEAR(panel->WaitState()->PassedTime(), 62 + 3600, 2);
    // The notification comes when the shortened wait ends.
    auto pushes = barrier->GetPushes();
    ASSERT_TRUE(pushes && pushes->size() == 1);
    EXPECT_NEAR(SecondsUntil(pushes->front()), 7200 - 62 - 3600, 1);
    // No third skip.
    EXPECT_FALSE(Shows(panel->WaitState()->ads_button.Get()));
    Frames(10);
    EXPECT_EQ(panel->WaitState()->ads_button_back->sprite, BlockerPrefab::kButtonBad);
    // Asked for directly, past the hidden button: the limit of two also holds in the controller,
    // and no third advertisement starts.
    barrier->ListenAdsSkip();
    EXPECT_EQ(ads.Shows().size(), 2u);
    // The rest of the wait, then the tap.
    Seconds(3600, 1.0);
    EXPECT_EQ(Record().state, BlockerState::Completed);
    // The count goes back to zero on completion, so the next barrier has both of its skips.
    EXPECT_EQ(Record().ads_watched, 0);
}

TEST_F(BlockersTest, ASkipThatCoversTheRestRemovesTheBarrierAtOnce) {
    StartWithShafts(5);
    ASSERT_TRUE(TapBuy());
    // Leaves 1700 s, less than the 1800 s a skip is worth.
    Seconds(5500, 1.0);
    ASSERT_TRUE(TapSkip());
    Seconds(31, 1.0);
    // A skip that reaches the end goes straight to Hidden, without the tap a plain timer needs,
    // and clears the timer and both skip counters.
    EXPECT_EQ(Record().state, BlockerState::Hidden);
    EXPECT_EQ(Record().blockers_open, 1);
    EXPECT_EQ(Record().ads_watched, 0);
    EXPECT_FLOAT_EQ(Record().time_skipped_by_ad, 0);
    EXPECT_FALSE(Record().timer.has_value());
    EXPECT_FALSE(panel->Visible());
    EXPECT_TRUE(mines.block->ButtonsShown());
}

TEST_F(BlockersTest, AFailedOrMissingAdvertisementChangesNothing) {
    StartWithShafts(5);
    ASSERT_TRUE(TapBuy());
    // Two different ways to get no reward: first the advertisement fails, then there is none to
    // show.
    ads.SetOutcome(testing_support::FakeRewardedAds::Outcome::Failed);
    ASSERT_TRUE(TapSkip());
    Seconds(31, 0.5);
    ads.SetOutcome(testing_support::FakeRewardedAds::Outcome::Rewarded);
    ads.SetFill(false);
    ASSERT_TRUE(TapSkip());
    Frames(2);
    EXPECT_EQ(ads.Shows().size(), 2u);
    // The event is sent for each attempt, rewarded or not, so it can't be used to count skips.
    EXPECT_EQ(RockBarrierEvents("Video"), 2);
    EXPECT_EQ(Record().state, BlockerState::TimerProgress);
    EXPECT_EQ(Record().ads_watched, 0);
    EXPECT_FLOAT_EQ(Record().time_skipped_by_ad, 0);
    EXPECT_EQ(panel->WaitState()->AdsActivationsLeft(), 2);
    EXPECT_TRUE(Shows(panel->WaitState()->ads_button.Get()));
    // 31 s and a few frames have passed, so a little under 119.5 minutes are left, and that still
    // rounds up to 120.
    EXPECT_DOUBLE_EQ(barrier->GetBlockPriceHard(), 120);
}

TEST_F(BlockersTest, HardCurrencyEndsTheWaitAndTooLittleOfItSpendsNothing) {
    hardMoney = 100;
    StartWithShafts(5);
    ASSERT_TRUE(TapBuy());
    EXPECT_FALSE(panel->WaitState()->Affordable());
    EXPECT_TRUE(panel->WaitState()->hc_shadow->ActiveSelf());
    std::vector<std::string> missing;
    auto shortage = hard->OnShortage.Subscribe([&](const auto& amount) { missing.push_back(amount.ToString()); });
    // Unlike the greyed soft button, this one takes the tap when the wallet is short. The shortage
    // then reports the missing part, 120 - 100 = 20, and no Cash event is sent.
    ASSERT_TRUE(TapHard());
    EXPECT_EQ(missing, std::vector<std::string>{"20"});
    EXPECT_EQ(Hard(), "100");
    EXPECT_EQ(Record().state, BlockerState::TimerProgress);
    EXPECT_EQ(RockBarrierEvents("Cash"), 0);

    // Twenty minutes later the price has come down to the wallet.
    Seconds(1200, 1.0);
    EXPECT_TRUE(panel->WaitState()->Affordable());
    EXPECT_FALSE(panel->WaitState()->hc_shadow->ActiveSelf());
    int removed = 0;
    auto subscription = barrier->OnBlockRemoved().Subscribe([&] { ++removed; });
    ASSERT_TRUE(TapHard());
    EXPECT_EQ(Hard(), "0");
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(Record().state, BlockerState::Hidden);
    EXPECT_EQ(Record().blockers_open, 1);
    EXPECT_EQ(RockBarrierEvents("Cash"), 1);
    const auto& cash = analytics.sent.back().parameters;
    EXPECT_EQ(cash["MineID"], 0);
    EXPECT_EQ(cash["ShaftID"], 5);
}

TEST_F(BlockersTest, AManagerEffectSkipsItsShareOfTheWaitOnce) {
    // The bonus is a share of the wait: 0.25 of 7200 s is 1800 s.
    superManagers.bonuses[BlockController::m_ActiveAbilityBarrierTime] = 0.25f;
    StartWithShafts(5);
    ASSERT_TRUE(TapBuy());
    const ProductionEffect ability(EffectSource::Manager, ProdParamType::RssPerSec, EffectInfluence::Big, 2);
    const ProductionEffect* effect = &ability;
    managers.activated.Invoke(LineKey::Mine(0), effect);
    managers.activated.Invoke(LineKey::Mine(0), effect);  // applied again
    // The repeated activation adds nothing, otherwise 3600 s would be skipped, and the end of the
    // effect does not take the skipped time back.
    managers.ended.Invoke(LineKey::Mine(0), effect, "time");
    EXPECT_FLOAT_EQ(Record().m_TimeSkippedByActiveEffect, 1800);
    EXPECT_NEAR(BlockController::RemainingTime(Record()), 5400, 1);
    EXPECT_DOUBLE_EQ(barrier->GetBlockPriceHard(), 90);
    EXPECT_NEAR(panel->WaitState()->PassedTime(), 1800, 1);
    auto pushes = barrier->GetPushes();
    ASSERT_TRUE(pushes);
    EXPECT_NEAR(SecondsUntil(pushes->front()), 5400, 1);
}

TEST_F(BlockersTest, EveryRunningBarrierAsksForItsOwnNotification) {
    auto record = std::make_unique<GlobalData<BlockerData>>();
    const DateTime now = DeviceClock::Now();
    // Three locations in different states: 7200 s with 1800 s already skipped, one that is still
    // for sale and has no timer, and one with 600 s to go. Only the two running waits give a
    // notification, in the order of the records.
    record->AddLocation(BlockController::GenerateRollUpData(kHere, 0, BlockerState::TimerProgress, 1, RefTimer(7200, now), 1800));
    record->AddLocation(BlockController::GenerateRollUpData(kThere, 1, BlockerState::BuyState, 0, std::nullopt, 0));
    record->AddLocation(BlockController::GenerateRollUpData({Island::Island2, Location::Location1}, 2, BlockerState::TimerProgress, 0,
                                                            RefTimer(600, now), 0));
    Start(StoredMines({{kHere, 5}}), std::move(record));
    auto pushes = barrier->GetPushes();
    ASSERT_TRUE(pushes);
    ASSERT_EQ(pushes->size(), 2u);
    EXPECT_NEAR(SecondsUntil((*pushes)[0]), 5400, 1);
    EXPECT_NEAR(SecondsUntil((*pushes)[1]), 600, 1);
    // The player switched notifications off: the barriers announce nothing.
    notifications.on = false;
    // No value at all, rather than an empty list. Callers have to test for it before reading.
    EXPECT_FALSE(barrier->GetPushes().has_value());
    notifications.on = true;
    EXPECT_TRUE(barrier->HasBlockLocation(kHere));
    // A barrier that is merely for sale does not count here, nor does a location without a record.
    EXPECT_FALSE(barrier->HasBlockLocation(kThere));
    EXPECT_FALSE(barrier->HasBlockLocation({Island::Island3, Location::Location1}));
    // This time leaves the skips out and gives 7200; the call below takes off the 1800 s and gives
    // 5400.
    EXPECT_NEAR(barrier->TimeleftLocation(kHere), 7200, 1);
    EXPECT_NEAR(barrier->TimeLeftLocationWithAds(kHere), 5400, 1);
    EXPECT_EQ(barrier->TimeLeftAds({Island::Island3, Location::Location1}), 0);

    ASSERT_TRUE(TapHard());
    // The tap ended the wait here, and 700 s outlast the other location's 600 s, so nothing is
    // left to announce.
    Restart(700);
    EXPECT_FALSE(barrier->GetPushes().has_value());
}

TEST_F(BlockersTest, APrestigeResetClosesTheLocationFromItsFirstBarrierAgain) {
    StartWithShafts(5);
    ASSERT_TRUE(TapBuy());
    ASSERT_TRUE(TapSkip());
    Seconds(31, 1.0);
    barrier->ResetPrestige(kHere);
    EXPECT_EQ(Record().state, BlockerState::Hidden);
    EXPECT_EQ(Record().blockers_open, 0);
    EXPECT_EQ(Record().ads_watched, 0);
    EXPECT_FLOAT_EQ(Record().time_skipped_by_ad, 0);
    EXPECT_FALSE(Record().timer.has_value());
    // The reset alone leaves the barrier hidden. ValidateView works the state out again from the
    // five shafts and offers the first barrier at its price of 100.
    barrier->ValidateView();
    EXPECT_EQ(Record().state, BlockerState::BuyState);
    EXPECT_DOUBLE_EQ(barrier->CurrentBlockerSoftPrice(), 100);
}

TEST_F(BlockersTest, AManagersBarrierDiscountCountsOnWhicheverOfTheFourSlotsItStands) {
    StartWithShafts(5);
    const double full = barrier->CurrentBlockerSoftPrice();
    ASSERT_GT(full, 0);
    for (int slot = 0; slot < BlockController::m_CountBarrierCoastEffects; ++slot) {
        // The list is replaced on each pass, so discounts of different slots can't add up and each
        // one has to halve the price alone.
        superManagers.lineBonuses = {{BlockController::m_ActiveAbilityBarrierCoast, LineKey::Mine(slot), 0.5f}};
        EXPECT_NEAR(barrier->CurrentBlockerSoftPrice(), full * 0.5, 1e-6) << slot;
    }
    // A fifth shaft is no slot of the discount.
    superManagers.lineBonuses = {{BlockController::m_ActiveAbilityBarrierCoast, LineKey::Mine(4), 0.5f}};
    EXPECT_NEAR(barrier->CurrentBlockerSoftPrice(), full, 1e-6);
}

TEST_F(BlockersTest, PricesAndTimesComeFromTheKindOfIsland) {
    // Each kind of island gets its own prices, times and hard rate, so values read from the wrong
    // list would show up.
    auto config = TestConfig();
    config->m_SecondsInOneHardEvent = 30;
    config->m_PricesEvent = {7};
    config->m_TimeEvent = {70};
    config->m_SecondsInOneHardContinent = 10;
    config->m_BlockerConfigsContinent = {{{Island::Continent1, Location::Location1}, {{5, 50}, {6, 60}}}};
    config->m_SecondsInOneHardWeekend = 45;
    config->m_PricesWeekend = {9, 19};
    config->m_TimeWeekend = {90, 180};
    barrier->config = config;
    passive.boosts[PassiveBoostType::BarrierCoast] = 0.2f;
    superManagers.bonuses[BlockController::m_ActiveAbilityBarrierCoast] = 0.5f;
    StartWithShafts(5);
    // The two discounts multiply: 100 * (1 - 0.2) * (1 - 0.5) = 40. Adding them up would give 30.
    // They leave the opening time alone.
    EXPECT_NEAR(barrier->CurrentBlockerSoftPrice(), 40, 1e-5);
    EXPECT_FLOAT_EQ(barrier->CurrentBlockerOpenTime(), 7200);

    struct Case {
        LocationKey key;
        int opened;
        double price;  // before the boosts
        float time;
        double hardFor900s;  // the hard price of a wait of 900 s: each kind has its own rate
    };
    // The last column is 900 s divided by the kind's rate: 900 / 30 = 30 for events, 900 / 10 = 90
    // for continents, 900 / 45 = 20 for the weekend and 900 / 60 = 15 for ordinary islands. The
    // count of removed barriers is the index into the price and time lists.
    const Case cases[] = {
        {{Island::EventLocation, Location::Location1}, 0, 7, 70, 30},
        {{Island::EventLocation, Location::Location1}, 1, 0, 0, 30},  // past the lists: free of price and time, and cannot be bought
        {{Island::Continent1, Location::Location1}, 1, 6, 60, 90},
        {{Island::Continent2, Location::Location1}, 0, 6, 60, 90},  // no entry of its own: the last one's
        {{Island::WeekendIsland, Location::Location1}, 1, 19, 180, 20},
        {{Island::Island2, Location::Location1}, 4, 1000000, 36000, 15},
        {{Island::Island2, Location::Location1}, 5, 0, 0, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.ToString() + " barrier " + std::to_string(c.opened));
        m_Locations.current = c.key;
        barrier->LocationChanged(c.key);
        BlockerData& record = *barrier->GetGlobalData()->GetLocationData(c.key);
        record.blockers_open = c.opened;
        // The tolerance grows with the price, because the boosts are floats: 1000000 * 0.4 may be
        // off by 1, while a price of 0 has to match exactly.
        EXPECT_NEAR(barrier->CurrentBlockerSoftPrice(), c.price * 0.4, c.price * 1e-6);
        EXPECT_FLOAT_EQ(barrier->CurrentBlockerOpenTime(), c.time);
        const auto timer = record.timer;
        // A wait of 900 s is put into the live record just to read its hard price. The old timer
        // goes back afterwards, so the next change of location does not find a wait nobody paid
        // for.
        record.timer = RefTimer(900);
        EXPECT_DOUBLE_EQ(barrier->GetBlockPriceHard(), c.hardFor900s);
        record.timer = timer;
    }
    // Reading past the end gives zeros and also logs the index: 1 for the event list with its
    // single entry, 5 for the ordinary list with five.
    EXPECT_TRUE(m_Log.Contains("error index = 1"));
    EXPECT_TRUE(m_Log.Contains("error index = 5"));
}

TEST_F(BlockersTest, OlderAndDamagedRecordsLoad) {
    // A record written before the effect skips were kept.
    const nlohmann::json older = {
        {"active_location", kHere},
        {"datas",
         {{{"key", kHere}, {"blockers_open", 1}, {"state", 2}, {"ads_watched", 1}, {"timer", RefTimer(14400, DeviceClock::Now())},
           {"time_skipped_by_ad", 1800}}}}};
    Start(StoredMines({{kHere, 10}}), world_tests::ReadRecord(m_DataDir, "GlobalData<BlockerData>", older));
    // The stored number 2 is read as TimerProgress. The missing field counts as 0, so 14400 - 1800
    // = 12600 s are left.
    EXPECT_EQ(Record().state, BlockerState::TimerProgress);
    EXPECT_FLOAT_EQ(Record().m_TimeSkippedByActiveEffect, 0);
    EXPECT_NEAR(BlockController::RemainingTime(Record()), 12600, 1);
    EXPECT_EQ(panel->WaitState()->AdsActivationsLeft(), 1);

    // Out-of-range values are brought back, and a paid removal without its timer is over.
    const nlohmann::json damaged = {{"active_location", kHere},
                                    {"datas", {{{"key", kHere}, {"blockers_open", 9}, {"state", 2}, {"ads_watched", -3}, {"timer", nullptr}}}}};
    Rebuild();
    Start(StoredMines({{kHere, 5}}), world_tests::ReadRecord(m_DataDir, "GlobalData<BlockerData>", damaged));
    EXPECT_TRUE(m_Log.Contains("the barrier record of Island1 - Location1 was damaged and is repaired"));
    // 9 is cut to the five barriers that exist and -3 rises to 0. A running state without a timer
    // becomes Completed, so the player does not have to pay again.
    EXPECT_EQ(Record().blockers_open, 5);
    EXPECT_EQ(Record().ads_watched, 0);
    EXPECT_EQ(Record().state, BlockerState::Completed);
}

TEST_F(BlockersTest, ResearchLowersThePriceAndTheTimeOfTheBarrierThatIsBought) {
    // These are factors that remain, not shares taken off as with the boosts: 100 * 0.75 = 75 and
    // 7200 * 0.5 = 3600 s.
    research.price = 0.75f;
    research.time = 0.5f;
    softMoney = 65;  // with a new game's 10: the price of 100 less a quarter
    StartWithShafts(5);
    EXPECT_NEAR(barrier->CurrentBlockerSoftPrice(), 75, 1e-5);
    EXPECT_FLOAT_EQ(barrier->CurrentBlockerOpenTime(), 3600);
    EXPECT_EQ(TextOf(panel->BuyState()->_textView.Get()), "75");
    EXPECT_EQ(TextOf(panel->BuyState()->time_lbl.Get()), "1h");
    ASSERT_TRUE(TapBuy());
    EXPECT_EQ(Soft(), "0");
    ASSERT_TRUE(Record().timer.has_value());
    // The shortened time is what goes into the timer at the purchase, matching the hour shown on
    // the panel.
    EXPECT_FLOAT_EQ(Record().timer->time, 3600);
}
