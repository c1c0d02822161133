/*
 * Checks a controller that keeps a list of locations whose window is still owed to the player.
 * ShowNewLocationWindow only adds a key to that list; the window opens later, when a location
 * change reports the same key, and the key then leaves the list. The tests read the outcome from
 * the controller's own data and from a fake window that counts its calls. Some of them also carry
 * the list through a save file, load a record of another type, or enter a location with no window
 * set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "data/Controllers/DataLoading/DataLoaderFromFile.h"
#include "platform/engine/GameObject.h"
#include "production/OpenNewLocationController.h"

namespace open_new_location_controller_tests_file {

using CoreGameplay::Mine::OpenNewLocationController;
using CoreGameplay::Mine::OpenNewLocationData;

class FakeWindow final : public IOpenLocationWindow {
public:
    IOpenLocationWindow& Set(const LocationKey& key) override {
        prepared.push_back(key);
        // Returning itself lets a caller chain Show() onto Set().
        return *this;
    }
    void Show() override { ++shown; }

    std::vector<LocationKey> prepared;
    int shown = 0;
};

class OpenNewLocationControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Controller = engine::GameObject::Create("OpenNewLocation")->AddComponent<OpenNewLocationController>();
        // Loading null stands for a player without a saved record, so each test begins with an
        // empty list.
        m_Controller->Load(nullptr);
        m_Controller->SetNewLocationWindow(&m_Window);
    }
    // A location switch as the locations controller reports it.
    void Enter(const LocationKey& key) {
        // Both notifications are sent in this order, so a test does not depend on which of them
        // opens the window.
        m_Controller->LocationChanged(key);
        m_Controller->AfterLocationChanged(key);
    }

    OpenNewLocationController* m_Controller = nullptr;
    FakeWindow m_Window;
    const LocationKey m_Island2{Island::Island2, Location::Location1};
    const LocationKey m_Home{Island::Island1, Location::Location1};
};

TEST_F(OpenNewLocationControllerTest, ABoughtLocationGreetsThePlayerOnlyOnTheFirstVisit) {
    m_Controller->ShowNewLocationWindow(m_Island2);
    // The second request for the same key must not add a second entry, or the window would be owed
    // twice.
    m_Controller->ShowNewLocationWindow(m_Island2);
    EXPECT_EQ(m_Controller->GetData().NotOpenedNewsLocations, std::vector<LocationKey>{m_Island2});
    EXPECT_EQ(m_Window.shown, 0);

    // Entering a location that is not in the list neither opens the window nor uses up the waiting
    // notice.
    Enter(m_Home);
    EXPECT_EQ(m_Window.shown, 0);
    Enter(m_Island2);
    EXPECT_EQ(m_Window.shown, 1);
    EXPECT_EQ(m_Window.prepared, std::vector<LocationKey>{m_Island2});
    Enter(m_Home);
    Enter(m_Island2);
    EXPECT_EQ(m_Window.shown, 1);
    EXPECT_TRUE(m_Controller->GetData().NotOpenedNewsLocations.empty());
}

TEST_F(OpenNewLocationControllerTest, ContinentLocationsAreNeverRecorded) {
    for (Island continent : {Island::Continent1, Island::Continent2, Island::Continent3})
        m_Controller->ShowNewLocationWindow({continent, Location::Location2});
    // The islands below the continents all count, the event island and Island7 included.
    m_Controller->ShowNewLocationWindow({Island::Island7, Location::Location1});
    m_Controller->ShowNewLocationWindow({Island::EventLocation, Location::Location1});
    // Three continent keys add nothing, while Island7 and the event island add one entry each,
    // which gives 2.
    EXPECT_EQ(m_Controller->GetData().NotOpenedNewsLocations.size(), 2u);
}

TEST_F(OpenNewLocationControllerTest, ANoticeRecordedBeforeARestartIsShownAtTheFirstVisitAfterIt) {
    m_Controller->ShowNewLocationWindow(m_Island2);
    auto path = (m_DataDir / "CoreGameplay.Mine.OpenNewLocationController.data").string();
    Controllers::DataLoading::DataLoaderFromFile files;
    std::string error;
    ASSERT_TRUE(files.SaveData(*m_Controller->GetSave(), path, &error)) << error;

    auto* restarted = engine::GameObject::Create("Restarted")->AddComponent<OpenNewLocationController>();
    restarted->Load(files.LoadData(path));
    FakeWindow window;
    restarted->SetNewLocationWindow(&window);
    // The second notification alone is enough to open the window for a key that came from the
    // file.
    restarted->AfterLocationChanged(m_Island2);
    EXPECT_EQ(window.shown, 1);
    EXPECT_EQ(restarted->DataTypeName(), "CoreGameplay.Mine.OpenNewLocationController");
    EXPECT_EQ(restarted->LoadOrder(), 0);
}

TEST_F(OpenNewLocationControllerTest, AForeignOrMissingRecordStartsAnEmptyList) {
    m_Controller->ShowNewLocationWindow(m_Island2);
    struct Other final : Data {
        int value = 0;
        Data& SetDefault() override { return *this; }
        DATA_RECORD(Other, "OpenNewLocationTests.Other", value)
    };
    // The key recorded above must be gone afterwards: a record of another type replaces the list
    // with an empty one and is not merged into it.
    m_Controller->Load(std::make_unique<Other>());
    EXPECT_TRUE(m_Controller->GetData().NotOpenedNewsLocations.empty());
}

TEST_F(OpenNewLocationControllerTest, WithoutAWindowTheNoticeWaitsForALaterVisit) {
    m_Controller->ShowNewLocationWindow(m_Island2);
    m_Controller->SetNewLocationWindow(nullptr);
    Enter(m_Island2);
    // The whole visit logs a single error, and the key stays in the list, so the next visit with a
    // window still shows it.
    EXPECT_EQ(m_Log.Errors().size(), 1u);
    m_Controller->SetNewLocationWindow(&m_Window);
    Enter(m_Island2);
    EXPECT_EQ(m_Window.shown, 1);
}

}  // namespace
