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
        item->SetActive(false);
        m_Root->prefab = wave;
        m_Root->amountWave = 6;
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
    std::set<const WaveItem*> first;
    for (const auto& wave : m_Root->Waves()) {
        EXPECT_TRUE(wave->GetGameObject()->ActiveSelf());
        first.insert(wave.Get());
    }
    m_Root->AtClose();
    EXPECT_TRUE(m_Root->Waves().empty());
    EXPECT_EQ(m_Root->Pool()->ActiveCount(), 6);
    for (const WaveItem* wave : first) EXPECT_FALSE(wave->GetGameObject()->ActiveSelf());
    m_Root->AtShow();
    EXPECT_EQ(m_Root->Pool()->TotalCount(), 6);
    for (const auto& wave : m_Root->Waves()) EXPECT_TRUE(first.count(wave.Get()));
}

TEST_F(MapWavesTest, AWaveOfFiveSecondsShowsItsFramesASecondApartAndRisesElsewhereAtTheEnd) {
    m_Root->amountWave = 1;
    m_Root->AtShow();
    WaveItem* wave = m_Root->Waves()[0].Get();
    const engine::Vector3 start = wave->GetGameObject()->localPosition;
    EXPECT_EQ(Frame(wave), "wave0");
    // Halfway through each second.
    const char* expected[] = {"wave0", "wave1", "wave2", "wave3", "wave4"};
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
    Seconds(6);
    EXPECT_EQ(Frame(wave), "wave1");
    EXPECT_EQ(deaths, 0);
}

TEST_F(MapWavesTest, PlacesLieWithinTwiceTheScreenEachWay) {
    ui::Screen::SetSize(100, 200);
    RandomSource::Shared().Seed(7);
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < 2000; ++i) {
        const engine::Vector3 p = RootWave::GetWavePosition();
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        EXPECT_EQ(p.z, 0);
    }
    EXPECT_EQ(minX, -200);
    EXPECT_EQ(maxX, 199);
    EXPECT_EQ(minY, -400);
    EXPECT_EQ(maxY, 399);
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
        Seconds(step.at - now);
        now = step.at;
        EXPECT_EQ(Frame(wave), step.frame);
    }
}

}  // namespace map_waves_tests_file
