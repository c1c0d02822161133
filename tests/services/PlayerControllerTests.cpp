/*
 * Takes the player controller through its start-up and checks the run record, the user properties
 * sent with analytics and the choice of the top mine. A start loads a stored record or none, then
 * runs PreInit, Initing and PostInit; the record is saved, read back and given to the next
 * controller to imitate several launches. The mine rules are static functions tested on plain
 * lists of opened locations, without a scene.
 */
#include <gtest/gtest.h>

#include "SaveRoundTrip.h"
#include "ServicesTestScene.h"
#include "services/Player/PlayerController.h"
#include "services/Player/PlayerStartSceneController.h"

namespace player_controller_tests_file {

constexpr LocationKey Key(Island island, Location location) { return {island, location}; }

class PlayerTest : public services_test::ServicesTest {
protected:
    // One start of the game scene: the record loaded, the controller's start-up run.
    PlayerController* Run(std::unique_ptr<Data> stored) {
        // A null record means a first launch. Load comes before the start-up phases because they
        // work on the record it fills.
        auto* player = engine::GameObject::Create("PlayerController")->AddComponent<PlayerController>();
        player->Load(std::move(stored));
        player->PreInit();
        player->Initing();
        player->PostInit();
        return player;
    }
};

TEST_F(PlayerTest, CountsRunsAcrossThreeStartsAndReportsEachStartOnce) {
    const DateTime firstStart = DeviceClock::Now();
    auto* player = Run(nullptr);
    // Equal to a time read before the start, so the test clock does not move while the controller
    // starts. The first launch sets all three times to that moment.
    EXPECT_EQ(player->Record().first_run.Data(), firstStart);
    EXPECT_EQ(player->Record().last_run.Data(), firstStart);
    EXPECT_EQ(player->Record().last_exit.Data(), firstStart);
    for (int run = 2; run <= 3; ++run) {
        // Moves the clock on, so that last_run can differ from first_run.
        Seconds(60);
        // The save goes through the data directory and back before the old controller is
        // destroyed, so only what is really stored reaches the next run.
        auto stored = testing_support::RoundTrip(m_DataDir, *player->GetSave());
        engine::Object::DestroyImmediate(player->GetGameObject());
        player = Run(std::move(stored));
    }
    EXPECT_EQ(player->Record().total_runs, 3);
    EXPECT_EQ(player->Record().first_run.Data(), firstStart) << "the first run is kept";
    EXPECT_GT(player->Record().last_run.Data(), firstStart);
    const auto starts = m_Analytics.Named("StartRun");
    // One report per launch, with TotalRuns 1, 2 and 3. A start that reported twice would make the
    // count larger than the number of runs.
    ASSERT_EQ(starts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(starts[i].parameters["TotalRuns"], i + 1);
        // Each start goes out with the player's properties, not an empty set.
        EXPECT_EQ(starts[i].userProperties.value("balance_version", "none"), player->BalanceVersion());
        EXPECT_EQ(starts[i].userProperties.value("traffic_source", "none"), "organic");
        EXPECT_EQ(starts[i].userProperties.value("c_mine_open", "none"), "0");
    }
}

TEST_F(PlayerTest, UserPropertiesAreEmptyUntilTheStartAndCarryTheVersionsAfterIt) {
    auto* player = engine::GameObject::Create("PlayerController")->AddComponent<PlayerController>();
    player->Load(nullptr);
    // Loading is not enough: the set stays empty until PreInit and Initing have run.
    EXPECT_TRUE(player->GetUserProperties().empty());
    player->PreInit();
    player->Initing();
    auto properties = player->GetUserProperties();
    EXPECT_EQ(properties["balance_version"], player->BalanceVersion());
    EXPECT_EQ(properties["traffic_source"], "organic");
    EXPECT_EQ(properties["Support_User_Id"], "");
    // With no mine opened the property holds the text of the default key and is not left out.
    EXPECT_EQ(properties["Top_Emerald_Mine"], LocationKey{}.ToString());
    EXPECT_TRUE(player->BuildVersion().ends_with("(1)")) << player->BuildVersion();
    player->AddPurchase();
    EXPECT_EQ(player->TotalInApps(), 1);
}

// The island is compared first and the location only within the same island, so Island2 at
// Location1 beats Island1 at Location3 in either order. Island7 or a continent is skipped later in
// the list but is kept when it stands first, and then Island3 does not replace Island7. An empty
// list has no top mine.
TEST(PlayerTopMine, TheHigherIslandWinsThenTheDeeperLocationOfIt) {
    using V = std::vector<LocationKey>;
    const struct {
        V opened;
        std::optional<LocationKey> top;
    } cases[] = {
        {V{Key(Island::Island1, Location::Location3), Key(Island::Island2, Location::Location1)}, Key(Island::Island2, Location::Location1)},
        {V{Key(Island::Island2, Location::Location1), Key(Island::Island1, Location::Location3)}, Key(Island::Island2, Location::Location1)},
        {V{Key(Island::Island2, Location::Location1), Key(Island::Island2, Location::Location4), Key(Island::Island2, Location::Location2)},
         Key(Island::Island2, Location::Location4)},
        // Island7 and the continents count only as the first key.
        {V{Key(Island::Island1, Location::Location1), Key(Island::Island7, Location::Location5)}, Key(Island::Island1, Location::Location1)},
        {V{Key(Island::Island7, Location::Location1), Key(Island::Island3, Location::Location2)}, Key(Island::Island7, Location::Location1)},
        {V{Key(Island::Island1, Location::Location1), Key(Island::Continent2, Location::Location2)}, Key(Island::Island1, Location::Location1)},
        {V{}, std::nullopt},
    };
    for (auto& c : cases) EXPECT_EQ(PlayerController::MaxMine(c.opened), c.top) << c.opened.size();
}

// A missing list gives the same empty result as an empty one, but it also logs an error. The
// continent variant has no empty result and returns the default key instead.
TEST(PlayerTopMine, NoListGivesNoTopMineAndAnError) {
    testing_support::LogCapture log;
    EXPECT_EQ(PlayerController::MaxMine(std::nullopt), std::nullopt);
    EXPECT_TRUE(log.Contains("locationsOpens is null"));
    EXPECT_EQ(PlayerController::MaxContinentMine(std::nullopt), LocationKey{});
}

// The first key is passed over even when it is a continent, so Continent3 alone gives the default
// key. Among the rest the higher continent wins before the location: Continent2 at Location1 beats
// Continent1 at Location3, whichever comes first.
TEST(PlayerTopMine, TheTopContinentMineLooksPastTheFirstKeyAtContinentsOnly) {
    using V = std::vector<LocationKey>;
    const struct {
        V opened;
        LocationKey top;
    } cases[] = {
        {V{Key(Island::Island1, Location::Location1), Key(Island::Island3, Location::Location2)}, LocationKey{}},
        {V{Key(Island::Continent3, Location::Location1)}, LocationKey{}},
        {V{Key(Island::Island1, Location::Location1), Key(Island::Continent1, Location::Location3), Key(Island::Continent2, Location::Location1)},
         Key(Island::Continent2, Location::Location1)},
        {V{Key(Island::Island1, Location::Location1), Key(Island::Continent2, Location::Location1), Key(Island::Continent1, Location::Location3)},
         Key(Island::Continent2, Location::Location1)},
    };
    for (auto& c : cases) EXPECT_EQ(PlayerController::MaxContinentMine(c.opened), c.top) << c.opened.size();
}

// The count is -1 and not 0, so "not known here" can be told apart from a player without
// purchases.
TEST_F(PlayerTest, TheStartSceneKnowsNoPurchasesAndNoProperties) {
    auto* start = engine::GameObject::Create("PlayerStartSceneController")->AddComponent<PlayerStartSceneController>();
    EXPECT_EQ(start->TotalInApps(), -1);
    EXPECT_TRUE(start->GetUserProperties().empty());
}

}  // namespace
