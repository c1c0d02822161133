/*
 * Runs the super managers' controller inside the test scene, along with the general manager
 * controller, the lines and the save. m_Supers owns the collection and its records, while
 * m_Managers places those same records on lines and starts their boosts, so one shared record
 * shows the effect of both. Seconds() moves the timers on, Enter() changes the location, and
 * Start() rebuilds the scene from a given save, which is how restarts are played. The tests go
 * through collecting, rewards, boosts, placements, saving, removal, equipment and switching the
 * feature off.
 */
#include <gtest/gtest.h>

#include "SaveRoundTrip.h"
#include "SuperManagersTestSupport.h"
#include "supermanagers/ManagerRewardCollector.h"
#include "supermanagers/SuperManagerConstant.h"

namespace super_managers_controller_tests_file {

using namespace supermanagers_tests;

// Adds nothing to the scene; each test gets a fresh one, so no manager carries over between tests.
class SuperManagersControllerTest : public SuperManagersScene {};

TEST_F(SuperManagersControllerTest, CollectingBuildsOwnedManagersAndGroupsInOrderOfTheirFirstManager) {
    EXPECT_EQ(m_Supers->GetCountBaySuperManager(), 0);
    EXPECT_FALSE(m_Supers->IsThereAreAllManagers());

    // Asking about a manager builds it, not owned, without touching the save.
    auto asked = m_Supers->GetSuperManager(5);
    ASSERT_TRUE(asked);
    EXPECT_FALSE(asked->IsBuy());
    // Level 0 marks a manager not owned yet; adding it raises this to 1.
    EXPECT_EQ(asked->Data()->Level(), 0);
    // The built object is kept: asking twice gives the same one.
    EXPECT_EQ(m_Supers->GetSuperManager(5), asked);
    EXPECT_FALSE(m_Supers->IsThereAreAllManagers());
    // An id that is not in the managers table gives null instead of an empty manager.
    EXPECT_EQ(m_Supers->GetSuperManager(77), nullptr);

    int added = 0;
    auto subscription = m_Supers->OnAddSuperManager.Subscribe([&] { ++added; });
    EXPECT_TRUE(m_Supers->AddManager(5));
    EXPECT_TRUE(m_Supers->AddManager(1));
    EXPECT_FALSE(m_Supers->AddManager(77));
    // Three calls but two events: the unknown id 77 raises none.
    EXPECT_EQ(added, 2);
    // The object handed out before the purchase becomes the owned one, so code already holding it
    // need not ask again.
    EXPECT_TRUE(asked->IsBuy());
    EXPECT_EQ(asked->Data()->Level(), 1);
    EXPECT_EQ(asked->Data()->Sex(), Sex::Female);
    EXPECT_EQ(m_Supers->GetCountBaySuperManager(), 2);
    // A group appears with its first manager. Manager 5 of the Lift came before manager 1 of the
    // Mine, so an index into GroupsData is not a group number.
    ASSERT_EQ(m_Supers->ManagersData().GroupsData().size(), 2u);
    EXPECT_EQ(m_Supers->ManagersData().GroupsData()[0]->Group(), ProductionGroup::Lift);
    EXPECT_EQ(m_Supers->ManagersData().GroupsData()[1]->Group(), ProductionGroup::Mine);
    EXPECT_TRUE(m_Supers->IsThereAreManagers(ProductionGroup::Mine));
    EXPECT_FALSE(m_Supers->IsThereAreManagers(ProductionGroup::Trade));

    // The older reward path adds the reference's manager once, whatever the amount.
    m_Supers->AddReward(RewardRef(RewardType::SuperManager, 9), 3, true);
    // The amount was 3, yet the count goes from 2 to 3 and one more event is raised.
    EXPECT_EQ(m_Supers->GetCountBaySuperManager(), 3);
    EXPECT_EQ(added, 3);
}

TEST_F(SuperManagersControllerTest, AddingAManagerAlreadyOwnedKeepsItsLevelAndStarsAndListsItOnce) {
    ASSERT_TRUE(m_Supers->AddManager(1));
    auto record = Record(1);
    // Level 3 and one star give the record something to lose if a duplicate were to reset it.
    record->AddLevel();
    record->AddLevel();
    record->AddStar();
    int added = 0;
    auto subscription = m_Supers->OnAddSuperManager.Subscribe([&] { ++added; });

    // False means nothing was added; the reward path below returns no result, so the record is
    // checked instead.
    EXPECT_FALSE(m_Supers->AddManager(1));
    m_Supers->AddReward(RewardRef(RewardType::SuperManager, 1), 1, false);
    EXPECT_EQ(record->Level(), 3);
    EXPECT_EQ(record->Stars(), 1);
    // A second entry here would also be written to the save.
    EXPECT_EQ(m_Supers->ManagersData().GroupsData()[0]->Data().size(), 1u);
    EXPECT_EQ(added, 0);

    // Replacing with itself changes nothing; with another it swaps ownership once.
    m_Supers->ReplacementManager(1, 1);
    EXPECT_TRUE(m_Supers->GetSuperManager(1)->IsBuy());
    m_Supers->ReplacementManager(1, 2);
    EXPECT_FALSE(m_Supers->GetSuperManager(1)->IsBuy());
    EXPECT_TRUE(m_Supers->GetSuperManager(2)->IsBuy());
    // The newcomer starts at level 1 and does not inherit level 3 from the manager it replaces.
    EXPECT_EQ(Record(2)->Level(), 1);
    // One event for the manager gained; neither the removal nor the replacement with itself raised
    // any.
    EXPECT_EQ(added, 1);
    // Adding the removed one again in the same scene reuses its record at level 1.
    EXPECT_TRUE(m_Supers->AddManager(1));
    // Compares pointers: the old record object is back in use, with its level reset from 3 to 1.
    EXPECT_EQ(Record(1), record);
    EXPECT_EQ(record->Level(), 1);
}

TEST_F(SuperManagersControllerTest, TheOffersRewardGivesTheTopLevelAndStarsAndReportsThePurchase) {
    auto* collector = engine::GameObject::Create("Collector")->AddComponent<ManagerRewardCollector>();
    // The label is sent as it stands in spent_amount, currency sign included.
    collector->m_PriceLabel = "$4.99";
    ManagerReward reward(5);
    EXPECT_TRUE(collector->CollectReward(&reward));
    // Unlike AddManager, which starts at level 1 without stars, this reward fills both to their
    // limits.
    EXPECT_EQ(Record(5)->Level(), SuperManagerConstant::MaxLevel);
    EXPECT_EQ(Record(5)->Stars(), SuperManagerConstant::MaxStar);
    const auto* event = LastEvent("BuyingSupermanager");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->type, services::AnalyticType::ProductAnalytics);
    EXPECT_EQ(event->parameters,
              (nlohmann::json{{"supermanager_n", 5}, {"supermanager_name", SuperManagerAnalytic::ManagerName(5)}, {"rarity", "Common"},
                              {"spent_amount", "$4.99"}, {"reason_type", "super_manager_inapp"}}));

    // A second one is a duplicate: not reported as bought again, nothing lost.
    const std::size_t sent = m_Analytics.sent.size();
    // A duplicate still counts as collected, although AddManager returns false for one. Only an id
    // that is not in the table, such as 77 below, makes the collector fail.
    EXPECT_TRUE(collector->CollectReward(&reward));
    EXPECT_EQ(m_Analytics.sent.size(), sent);
    EXPECT_EQ(m_Supers->ManagersData().GroupsData()[0]->Data().size(), 1u);
    ManagerReward unknown(77);
    EXPECT_FALSE(collector->CollectReward(&unknown));
}

TEST_F(SuperManagersControllerTest, ASuperManagerWorksALineAndItsBoostRunsLikeAnAbility) {
    ASSERT_TRUE(m_Supers->AddManager(1));
    auto record = Record(1);
    // At level 2 the boost is 2 + 0.5 × 2 = 3, the multiplier expected on the line further down.
    record->AddLevel();  // level 2: 2 + 0.5 × 2
    m_Managers->HireManager(record, LineKey::Mine(0));
    EXPECT_TRUE(record->IsUse());
    EXPECT_EQ(record->GetLocationKey(), kHome);
    EXPECT_EQ(m_Managers->GetManagerData(LineKey::Mine(0)), record);
    EXPECT_TRUE(m_Managers->HasPlacedManager(kHome, LineKey::Mine(0)));
    // The mine's own view must follow too: it holds the same record and shows a figure.
    EXPECT_EQ(m_Mine0.data, record);
    EXPECT_TRUE(m_Mine0.hasFigure);

    // Drops whatever hiring has already recorded, so the single entry counted below comes from the
    // boost.
    m_Lines->activated.clear();
    m_Managers->ActivateManager(record, LineKey::Mine(0));
    EXPECT_EQ(record->GetTimerState(), TimerState::Active);
    EXPECT_FLOAT_EQ(record->Timer().BaseTime(), 20.0f);
    ASSERT_EQ(m_Lines->activated.size(), 1u);
    EXPECT_EQ(m_Lines->activated[0].type, ProdParamType::RssPerSec);
    EXPECT_DOUBLE_EQ(m_Lines->lines[LineKey::Mine(0)][ProdParamType::RssPerSec].GetEffectsMul(), 3.0);
    const auto* used = LastEvent("UseSupermanager");
    ASSERT_TRUE(used);
    EXPECT_EQ(used->parameters, (nlohmann::json{{"Place", "Mine"}, {"Rarity", ToString(record->Rarity())}, {"lvl", record->Level()}}));
    EXPECT_EQ(record->Level(), 2);

    // Quarter-second steps to just past the 20 s boost, so the timer has changed phase and
    // BaseTime now gives the 100 s cool-down.
    Seconds(20.5, 0.25);
    EXPECT_EQ(record->GetTimerState(), TimerState::Cooldown);
    EXPECT_FLOAT_EQ(record->Timer().BaseTime(), 100.0f);
    // The effect leaves the line when the boost ends, not when the cool-down does.
    EXPECT_EQ(m_Lines->Count(LineKey::Mine(0), ProdParamType::RssPerSec), 0u);
    Seconds(100.5, 0.25);
    EXPECT_EQ(record->GetTimerState(), TimerState::Ready);

    // Placed on another shaft it leaves the first; taken off during its boost, it cools down
    // for the full cool-down from that moment.
    m_Managers->HireManager(record, LineKey::Mine(1));
    EXPECT_EQ(m_Managers->GetManagerData(LineKey::Mine(0)), nullptr);
    EXPECT_EQ(m_Managers->GetManagerData(LineKey::Mine(1)), record);
    m_Managers->ActivateManager(record, LineKey::Mine(1));
    // Stops 5 s into the 20 s boost, so the manager is taken off while the effect is still
    // running.
    Seconds(5, 0.25);
    m_Managers->DiscardManager(record, LineKey::Mine(1));
    EXPECT_FALSE(record->IsUse());
    EXPECT_FALSE(record->GetLocationKey().has_value());
    // Off duty, the line key keeps the group and falls back to id -1.
    EXPECT_EQ(record->Line(), LineKey(ProductionGroup::Mine, -1));
    EXPECT_EQ(record->GetTimerState(), TimerState::Cooldown);
    // The 15 s of boost left are dropped: neither added to the cool-down nor taken from it.
    EXPECT_FLOAT_EQ(record->Timer().GetTimeLeft(), 100.0f);
    EXPECT_EQ(m_Lines->ended.back().reason, "DiscardManager");
}

TEST_F(SuperManagersControllerTest, PlacementsBelongToTheirLocationAndPrestigeUnplacesWithoutShorteningACooldown) {
    ASSERT_TRUE(m_Supers->AddManager(1));
    ASSERT_TRUE(m_Supers->AddManager(2));
    auto first = Record(1), second = Record(2);
    m_Managers->HireManager(first, LineKey::Mine(0));
    Enter(kAway);
    // Without a location the lookup means the current one, now kAway; the overload below can still
    // find the manager left at home.
    EXPECT_EQ(m_Supers->GetPlacedManager(LineKey::Mine(0)), nullptr);
    EXPECT_EQ(m_Supers->GetPlacedManager(kHome, LineKey::Mine(0)), first);
    // The same line key is free here, because lines are told apart by location as well.
    m_Managers->HireManager(second, LineKey::Mine(0));
    EXPECT_EQ(m_Supers->GetPlacedManager(LineKey::Mine(0)), second);
    EXPECT_EQ(m_Supers->GetAllManagersAtLocation(kHome), (std::vector<std::shared_ptr<IManagerData>>{first}));
    EXPECT_EQ(m_Supers->FindSuperManagerByLineKey(LineKey::Mine(0)), m_Supers->GetSuperManager(2));

    // Two records claiming one line: the first in the save wins.
    second->SetIsUse(LineKey::Mine(0), kHome);
    EXPECT_EQ(m_Supers->GetPlacedManager(kHome, LineKey::Mine(0)), first);

    second->SetIsUse(LineKey::Mine(0), kAway);
    m_Managers->ActivateManager(second, LineKey::Mine(0));
    // Covers the 20 s boost and about 5 s of cool-down, leaving roughly 95 s.
    Seconds(25, 0.25);
    ASSERT_EQ(second->GetTimerState(), TimerState::Cooldown);
    // Read before the reset. Taking a manager off during its boost starts a full cool-down, but
    // one already cooling down must keep its remaining time, neither cleared nor restarted.
    const float left = second->Timer().GetTimeLeft();
    m_Supers->ResetManagersAtLocation(kAway);
    EXPECT_FALSE(second->IsUse());
    // Only placements at the reset location are cleared.
    EXPECT_TRUE(first->IsUse());
    EXPECT_EQ(second->GetTimerState(), TimerState::Cooldown);
    EXPECT_FLOAT_EQ(second->Timer().GetTimeLeft(), left);
}

TEST_F(SuperManagersControllerTest, RecordsSurviveASaveAndABoostResumesAfterARestart) {
    ASSERT_TRUE(m_Supers->AddManager(9));
    ASSERT_TRUE(m_Supers->AddManager(1));
    auto record = Record(1);
    record->AddLevel();
    record->AddStar();
    record->AddStar();
    record->SetIndexEquipment(4);
    m_Managers->HireManager(record, LineKey::Mine(1));
    m_Managers->ActivateManager(record, LineKey::Mine(1));
    // Uses 5 s of the 20 s boost before saving, so 15 s must be left after the restart.
    Seconds(5, 0.25);

    auto restored = testing_support::RoundTrip(m_DataDir, *m_Supers->GetSave());
    ASSERT_TRUE(restored);
    Start(std::move(restored));
    EXPECT_EQ(m_Supers->GetCountBaySuperManager(), 2);
    auto loaded = Record(1);
    // A different object, so the values below really come from the save and not from the record
    // still held here.
    EXPECT_NE(loaded, record);
    EXPECT_EQ(loaded->Level(), 2);
    EXPECT_EQ(loaded->Stars(), 2);
    EXPECT_EQ(loaded->IndexEquipment(), 4);
    EXPECT_TRUE(loaded->IsItemEquipped());
    EXPECT_EQ(loaded->GetLocationKey(), kHome);
    EXPECT_EQ(loaded->Line(), LineKey::Mine(1));
    // The manager controller's start-up resumed the boost for the 15 s it had left.
    EXPECT_EQ(loaded->GetTimerState(), TimerState::Active);
    // The tolerance leaves room for one quarter-second step.
    EXPECT_NEAR(loaded->Timer().GetTimeLeft(), 15.0f, 0.3f);
    EXPECT_EQ(m_Mine1.data, loaded);

    // A restart long after both phases finds it ready.
    auto again = testing_support::RoundTrip(m_DataDir, *m_Supers->GetSave());
    // The clock moves after the save is taken and before Start, which works out the timer's state
    // from the time passed. 1000 s is far beyond the 15 s of boost and 100 s of cool-down.
    m_Clock->Advance(1000);
    Start(std::move(again));
    EXPECT_EQ(Record(1)->GetTimerState(), TimerState::Ready);
}

TEST_F(SuperManagersControllerTest, DamagedSavesLoadAsSoundRecords) {
    // Manager 1 is listed twice, with 7 stars where 5 is the most, and with a line but no
    // location.
    nlohmann::json fields = {{"m_GroupsData",
                              {{{"m_Group", 0},
                                {"m_Data",
                                 {{{"m_Id", 1}, {"m_Level", 4}, {"m_Stars", 7}, {"m_Line", {{"group", 0}, {"id", 0}}}},
                                  {{"m_Id", 1}, {"m_Level", 1}}}}}}}};
    auto record = std::make_unique<SuperManagersData>();
    record->ReadFields(fields);
    Start(std::move(record));
    ASSERT_EQ(m_Supers->ManagersData().GroupsData()[0]->Data().size(), 1u);
    auto loaded = Record(1);
    // Of the two entries the first is kept, so the level is 4 and not 1.
    EXPECT_EQ(loaded->Level(), 4);
    // Too many stars are cut to the limit rather than rejecting the record.
    EXPECT_EQ(loaded->Stars(), 5);
    // A line without a location is no placement.
    EXPECT_FALSE(loaded->IsUse());
    EXPECT_TRUE(m_Log.Contains("saved twice"));

    SuperManagersData bad;
    // A rarity outside the enum has no sensible nearest value, so reading throws instead of
    // adjusting it.
    EXPECT_THROW(bad.ReadFields({{"m_GroupsData", {{{"m_Group", 0}, {"m_Data", {{{"m_Rarity", 9}}}}}}}}), std::out_of_range);

    // An old file without the later fields loads with their defaults.
    SuperManagerData old;
    old.ReadFields({{"m_Id", 3}, {"m_Level", 2}});
    // Both 0 and the -1 left by RemoveEquipment mean that nothing is worn; IsItemEquipped is false
    // for either.
    EXPECT_EQ(old.IndexEquipment(), 0);
    EXPECT_FALSE(old.IsItemEquipped());
    EXPECT_EQ(old.Sex(), Sex::Female);
    EXPECT_EQ(old.GetTimerState(), TimerState::Ready);
}

TEST_F(SuperManagersControllerTest, RemovingAManagerTakesItOffItsLine) {
    ASSERT_TRUE(m_Supers->AddManager(1));
    auto record = Record(1);
    m_Managers->HireManager(record, LineKey::Mine(0));
    // The boost is running when the manager is removed, so the removal has to end its effect on
    // the line as well.
    m_Managers->ActivateManager(record, LineKey::Mine(0));
    m_Supers->RemoveManager(1);
    EXPECT_FALSE(m_Supers->GetSuperManager(1)->IsBuy());
    // The group stays in the list, only without entries.
    EXPECT_TRUE(m_Supers->ManagersData().GroupsData()[0]->Data().empty());
    // The test's own pointer keeps the record alive, which is why its state can still be read
    // after the removal.
    EXPECT_FALSE(record->IsUse());
    EXPECT_EQ(m_Managers->GetManagerData(LineKey::Mine(0)), nullptr);
    EXPECT_EQ(m_Mine0.data, nullptr);
    EXPECT_EQ(m_Lines->Count(LineKey::Mine(0), ProdParamType::RssPerSec), 0u);
}

TEST_F(SuperManagersControllerTest, EquipmentHooksFindTheWearer) {
    ASSERT_TRUE(m_Supers->AddManager(1));
    ASSERT_TRUE(m_Supers->AddManager(2));
    m_Supers->EquipEquipment(1, 7);
    EXPECT_EQ(m_Supers->GetSuperManagerToEquipment(7), m_Supers->GetSuperManager(1));
    // Equipping does not take the item from its current wearer, so both managers now carry item 7.
    // The search returns the first and logs the clash.
    m_Supers->EquipEquipment(2, 7);
    EXPECT_EQ(m_Supers->GetSuperManagerToEquipment(7), m_Supers->GetSuperManager(1));
    EXPECT_TRUE(m_Log.Contains("The item is equipped to more than one manager"));
    m_Supers->RemoveEquipment(1);
    EXPECT_EQ(Record(1)->IndexEquipment(), -1);
    EXPECT_FALSE(Record(1)->IsItemEquipped());
    // An unknown manager is ignored without an exception, and item 3 ends up with nobody.
    m_Supers->EquipEquipment(77, 3);
    EXPECT_EQ(m_Supers->GetSuperManagerToEquipment(3), nullptr);
}

TEST_F(SuperManagersControllerTest, WithTheSwitchOffOrATableMissingTheFeatureStaysOff) {
    // Both tables are good here, so the switch alone keeps the feature off.
    m_Supers->Init(false, ParseManagers(), ParsePassive());
    EXPECT_FALSE(m_Supers->IsEnableModule());
    EXPECT_TRUE(m_Log.Contains("SuperManagersController >>> system is OFF"));
    // The reverse case: the switch is on, but one table is null, and that is enough to stay
    // disabled.
    m_Supers->Init(true, ParseManagers(), nullptr);
    EXPECT_FALSE(m_Supers->IsEnableModule());
    // Init may be called again on the same controller; an earlier refusal does not stick.
    m_Supers->Init(true, ParseManagers(), ParsePassive());
    EXPECT_TRUE(m_Supers->IsEnableModule());
}

}  // namespace
