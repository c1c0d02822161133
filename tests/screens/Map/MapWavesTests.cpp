/*
 * Drives the map's waves, its camera buttons and its walking runner through simulated time and
 * checks what they show. The wave tests open and close a RootWave, which hands out WaveItem
 * objects from its pool, and then read sprites, positions and tweens after advancing the clock.
 * Because the times accumulate within a test, each check depends on the waits before it, and
 * adding a wait shifts the later ones. The second half calls Init on a Map and a ModulsManagement
 * by hand once their fields are filled, then compares the events they raise, in order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EngineFixture.h"
#include "core/RandomSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "screens/Map/RootWave.h"
#include "screens/Map/WaveItem.h"

namespace map_waves_tests_file {

class MapWavesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* root = engine::GameObject::Create("Waves");
        m_Root = root->AddComponent<RootWave>();
        engine::GameObject* item = engine::GameObject::Create("Wave", root);
        auto* wave = item->AddComponent<WaveItem>();
        for (int i = 0; i < WaveItem::kFrames; ++i) wave->spriteList.push_back("wave" + std::to_string(i));
        wave->icon = engine::GameObject::Create("Icon", item)->AddComponent<ui::Image>();
        // The template stays inactive, so the waves on screen are the ones RootWave hands out and
        // not this object.
        item->SetActive(false);
        m_Root->prefab = wave;
        m_Root->amountWave = 6;
        // Equal bounds take the chance out of a wave's life: it lasts 5 s, which the timings in
        // the tests rely on.
        m_Root->minRandomTime = 5;
        m_Root->maxRandomTime = 5;
        m_Root->Init();
    }
    static std::string Frame(const WaveItem* wave) { return wave->Icon()->sprite; }

    RootWave* m_Root = nullptr;
};

TEST_F(MapWavesTest, SixWavesShowAndCloseBackIntoThePoolAndTheNextOpeningReusesThem) {
    m_Root->AtShow();
    ASSERT_EQ(m_Root->Waves().size(), 6u);
    EXPECT_EQ(m_Root->Pool()->TotalCount(), 6);
    // Remembers the waves by address, so the second opening can be shown to use the same objects
    // and not just the same number.
    std::set<const WaveItem*> first;
    for (const auto& wave : m_Root->Waves()) {
        EXPECT_TRUE(wave->GetGameObject()->ActiveSelf());
        first.insert(wave.Get());
    }
    m_Root->AtClose();
    EXPECT_TRUE(m_Root->Waves().empty());
    // This count is expected to read six while the map is closed, though the next line finds each
    // of those objects inactive, so it does not follow ActiveSelf.
    EXPECT_EQ(m_Root->Pool()->ActiveCount(), 6);
    for (const WaveItem* wave : first) EXPECT_FALSE(wave->GetGameObject()->ActiveSelf());
    m_Root->AtShow();
    EXPECT_EQ(m_Root->Pool()->TotalCount(), 6);
    for (const auto& wave : m_Root->Waves()) EXPECT_TRUE(first.count(wave.Get()));
}

TEST_F(MapWavesTest, AWaveOfFiveSecondsShowsItsFramesASecondApartAndRisesElsewhereAtTheEnd) {
    // Changed after Init and still honoured, so the amount is read when the map is shown. The pool
    // total of 1 at the end also shows that Init did not fill the pool with six.
    m_Root->amountWave = 1;
    m_Root->AtShow();
    WaveItem* wave = m_Root->Waves()[0].Get();
    const engine::Vector3 start = wave->GetGameObject()->localPosition;
    EXPECT_EQ(Frame(wave), "wave0");
    // Halfway through each second.
    const char* expected[] = {"wave0", "wave1", "wave2", "wave3", "wave4"};
    // Shifts the samples to 0.5, 1.5, 2.5, 3.5 and 4.5 s, away from the frame changes on whole
    // seconds. The loop ends at 5.5 s, so the checks after it run at 5.6 s, 0.6 s into the second
    // life.
    Seconds(0.5);
    for (int second = 0; second < 5; ++second) {
        SCOPED_TRACE(second);
        EXPECT_EQ(Frame(wave), expected[second]);
        Seconds(1);
    }
    Seconds(0.1);
    // At 5 s it was shown again at a new place, from its first frame.
    EXPECT_EQ(Frame(wave), "wave0");
    EXPECT_NE(wave->GetGameObject()->localPosition, start);
    EXPECT_EQ(m_Root->Pool()->TotalCount(), 1);
    EXPECT_TRUE(wave->GetGameObject()->ActiveSelf());
}

TEST_F(MapWavesTest, ClosingTheMapMidWaveStopsItsFramesAndItsLife) {
    m_Root->amountWave = 1;
    m_Root->AtShow();
    WaveItem* wave = m_Root->Waves()[0].Get();
    Seconds(1.5);
    EXPECT_EQ(Frame(wave), "wave1");
    m_Root->AtClose();
    EXPECT_FALSE(wave->ActionTween());
    EXPECT_FALSE(wave->LifeTween());
    int deaths = 0;
    auto death = wave->OnDeath.Subscribe([&](WaveItem*) { ++deaths; });
    // At 1.5 s the wave had 3.5 s left to live, so six more would bring a death and new frames if
    // either tween had survived the closing.
    Seconds(6);
    EXPECT_EQ(Frame(wave), "wave1");
    EXPECT_EQ(deaths, 0);
}

TEST_F(MapWavesTest, PlacesLieWithinTwiceTheScreenEachWay) {
    ui::Screen::SetSize(100, 200);
    // A fixed seed makes the 2000 draws repeatable, which the exact extremes below need: a draw
    // must hit each end of the range.
    RandomSource::Shared().Seed(7);
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < 2000; ++i) {
        const engine::Vector3 p = RootWave::GetWavePosition();
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        EXPECT_EQ(p.z, 0);
    }
    // Twice the width of 100 gives -200 up to but not including 200, in whole numbers, hence 199.
    // The height of 200 gives -400 to 399 in the same way.
    EXPECT_EQ(minX, -200);
    EXPECT_EQ(maxX, 199);
    EXPECT_EQ(minY, -400);
    EXPECT_EQ(maxY, 399);
    // The screen size is shared state, so it is put back for the tests that follow.
    ui::Screen::ResetState();
}

TEST_F(MapWavesTest, SpawnWavePlacesItsFramesAtFixedTimes) {
    engine::GameObject* item = engine::GameObject::Create("Solo");
    auto* wave = item->AddComponent<WaveItem>();
    for (int i = 0; i < WaveItem::kFrames; ++i) wave->spriteList.push_back("wave" + std::to_string(i));
    wave->icon = item->AddComponent<ui::Image>();
    // 1, 2, 3.5, 4.5 and 5 s.
    auto sequence = wave->SpawnWave(1, 0.5f);
    ASSERT_TRUE(sequence);
    EXPECT_EQ(wave->ActionTween(), sequence);
    const struct {
        double at;
        const char* frame;
    } steps[] = {{1.1, "wave0"}, {2.1, "wave1"}, {3.4, "wave1"}, {3.6, "wave2"}, {4.6, "wave3"}, {5.1, "wave4"}};
    double now = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.at);
        // Steps hold absolute times, so only the difference is advanced: 1.1 s first, then 1.0,
        // then 1.3. The samples at 3.4 and 3.6 s enclose the change at 3.5 s.
        Seconds(step.at - now);
        now = step.at;
        EXPECT_EQ(Frame(wave), step.frame);
    }
}

}  // namespace map_waves_tests_file

#include "platform/ui/Button.h"
#include "screens/Map/Map.h"
#include "screens/Map/ModulsManagement.h"

namespace map_scene_components_tests_file {

class MapSceneComponentsTest : public testing_support::EngineTest {};

TEST_F(MapSceneComponentsTest, TheMapsButtonsSwitchToTheMineOrTheExpeditionCamera) {
    auto* map = engine::GameObject::Create("Map")->AddComponent<Map>();
    auto button = [](const char* name) { return engine::GameObject::Create(name)->AddComponent<ui::Button>(); };
    map->firstMine = button("First");
    map->secondMine = button("Second");
    map->expeditions = button("Expeditions");
    auto* main = engine::GameObject::Create("MainCamera");
    auto* mapCamera = engine::GameObject::Create("MapCamera");
    auto* expedition = engine::GameObject::Create("ExpeditionCamera");
    // The map gets this event's address, so it has to live as long as the buttons are pressed.
    Map::CameraEvent active;
    std::vector<CameraType> heard;
    auto listen = active.Subscribe([&](CameraType type) { heard.push_back(type); });
    map->Init(main, &active, mapCamera, expedition);

    // Sets the state of an open map, with only the map camera on, so that each switch below is a
    // visible change.
    main->SetActive(false);
    expedition->SetActive(false);
    map->expeditions->onClick.Invoke();
    EXPECT_FALSE(mapCamera->ActiveSelf());
    EXPECT_TRUE(expedition->ActiveSelf());
    map->firstMine->onClick.Invoke();
    EXPECT_TRUE(main->ActiveSelf());
    map->secondMine->onClick.Invoke();  // no action
    EXPECT_EQ(heard, (std::vector<CameraType>{CameraType::ExpeditionCamera, CameraType::MainCamera}));
}

TEST_F(MapSceneComponentsTest, TheRunnerPicksUpAtEachPointSellsAtTheFirstAndWaitsBetween) {
    engine::GameObject* root = engine::GameObject::Create("Runner");
    auto* runner = root->AddComponent<ModulsManagement>();
    const float xs[] = {0, 2, 4};
    for (float x : xs) {
        auto* point = engine::GameObject::Create("Point", root);
        point->localPosition = {x, 0, 0};
        // The order of the points is the route: index 0 is where the runner starts and sells, the
        // others are where it picks up.
        runner->pathRunner.emplace_back(point);
    }
    auto* walker = engine::GameObject::Create("Walker", root);
    walker->SetActive(false);
    runner->SetMovableObject(walker);
    runner->speed = 2;
    runner->timeToNeedToWait = 1;
    std::vector<std::string> events;
    auto got = runner->OnGetProduct.Subscribe([&](ModulsManagement::MoveData& d) { events.push_back("get" + std::to_string(d.indexNextPointToMove)); });
    auto sold = runner->OnSellProduct.Subscribe([&](ModulsManagement::MoveData&) { events.push_back("sell"); });
    runner->Init();
    ASSERT_EQ(runner->Instants().size(), 1u);
    engine::GameObject* moving = runner->Instants()[0].transformPosition.Get();
    EXPECT_EQ(moving->GetPosition().x, 0);
    // 1 s to point 1 (2 units at 2 a second), 1 s waiting, 1 s to point 2, 1 s waiting,
    // 2 s back to point 0.
    Seconds(0.5);
    EXPECT_NEAR(moving->GetPosition().x, 1, 0.05);
    Seconds(1.0);
    EXPECT_EQ(events, std::vector<std::string>{"get1"});
    // At 1.5 s the runner has stood at point 1 for half of its one-second wait.
    EXPECT_NEAR(runner->Instants()[0].timeToWait, 0.5f, 0.05f);
    EXPECT_NEAR(moving->GetPosition().x, 2, 0.01);
    Seconds(2.0);
    EXPECT_EQ(events, (std::vector<std::string>{"get1", "get2"}));
    Seconds(3.1);
    EXPECT_EQ(events, (std::vector<std::string>{"get1", "get2", "sell"}));
    EXPECT_NEAR(moving->GetPosition().x, 0, 0.01);
    // At 6.6 s it stands at point 0, reached at 6 s. The index still names the point just reached
    // and moves on after the wait, so "get1" above also carries the point of arrival.
    EXPECT_EQ(runner->Instants()[0].indexNextPointToMove, 0);
    // The wait ends at 7 s and point 1 is reached at 8 s, so by 8.6 s the second round has begun
    // with a new "get1".
    Seconds(2.0);
    EXPECT_EQ(events.back(), "get1");
}

}  // namespace map_scene_components_tests_file
