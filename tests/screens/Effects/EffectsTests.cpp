/*
 * Runs two pooled flight effects on the engine fixture's clock: comets launched again and again,
 * and reward icons that scatter from a start point before landing at an end point. The comet
 * launcher gets its prefab, sprites and time ranges first, then positions, and only then Init and
 * PlayAnimation. The ghosts' animator works on a pool it is given by pointer, so that pool is set
 * up before an animator uses it. In both cases the pool's active elements tell what is in flight.
 * Times are checked a little before or after an expected event, not on it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Renderer.h"
#include "screens/Effects/CometLauncher.h"
#include "screens/Effects/RewardGhosts.h"

namespace effects_tests_file {

using namespace Tweeners::RewardGhosts;
using UI::Effects::Comet;
using UI::Effects::CometLauncher;

// The position is set after parenting and through SetPosition, so it is the world position
// whatever the parent.
engine::GameObject* At(const char* name, engine::Vector3 position, engine::GameObject* parent = nullptr) {
    auto* object = engine::GameObject::Create(name, parent);
    object->SetPosition(position);
    return object;
}

// The prefab is an inactive child of the launcher's own object, so destroying the launcher
// destroys it as well.
class CometLauncherTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* root = engine::GameObject::Create("Back");
        m_Launcher = root->AddComponent<CometLauncher>();
        auto* prefab = engine::GameObject::Create("Comet", root);
        auto* comet = prefab->AddComponent<Comet>();
        comet->m_SpriteRenderer = prefab->AddComponent<ui::SpriteRenderer>();
        prefab->SetActive(false);
        m_Launcher->m_CometPrefab = comet;
        m_Launcher->m_CometSprites = {"comet_a"};
        // Both ends of each range are equal, so the drawn delay is exactly 0.5 and the flight
        // exactly 2 seconds, and the tests can count launches.
        m_Launcher->m_TimeDelay = {0.5f, 0.5f};
        m_Launcher->m_TimeFly = {2.0f, 2.0f};
    }
    CometLauncher* m_Launcher = nullptr;
};

TEST_F(CometLauncherTest, CometsKeepComingOneDelayApartAndOverlapWhenFlightsAreLonger) {
    m_Launcher->m_Positions = {{At("to", {-10, 0, 0}), At("from", {10, 5, 0})}};
    m_Launcher->Init();
    m_Launcher->PlayAnimation();
    Seconds(0.4);
    // The first comet waits for a delay too: none at 0.4 seconds, one at 0.6.
    EXPECT_EQ(m_Launcher->Flying(), 0u);
    Seconds(0.2);
    ASSERT_EQ(m_Launcher->Flying(), 1u);
    Comet* first = m_Launcher->Pool()->ActiveElements().front();
    EXPECT_EQ(first->m_SpriteRenderer->sprite, "comet_a");
    // Launched at 0.5, 1.0, 1.5, 2.0 s; each flies two seconds.
    Seconds(1.5);
    EXPECT_EQ(m_Launcher->Flying(), 4u);
    Seconds(1.0);
    // By 3.1 seconds six comets have started, at 0.5 to 3.0, and the first two have landed, which
    // leaves four.
    EXPECT_EQ(m_Launcher->Flying(), 4u);
    // The comets that landed went back to the pool and flew again.
    EXPECT_EQ(m_Launcher->Pool()->TotalCount(), 4);
    // Destroyed with its backdrop: every flight ends where it is.
    engine::Object::Destroy(m_Launcher->GetGameObject());
    Frames(1);
    // Longer than a delay and a flight together, so a tween or timer that outlived the launcher
    // would run into the destroyed objects here.
    Seconds(3.0);
}

TEST_F(CometLauncherTest, ACometPointsAlongItsFlightAndACometStandingStillIsNotTurned) {
    struct Case {
        engine::Vector3 from, to;
        float degrees;
    };
    // Zero degrees is a flight toward negative x, the opposite way is 180 and straight up is 90.
    // Coinciding points have no direction and give 0.
    for (const Case& c : {Case{{0, 0, 0}, {-3, 0, 0}, 0}, Case{{0, 0, 0}, {3, 0, 0}, 180}, Case{{0, 0, 0}, {0, 2, 0}, 90},
                          Case{{1, 1, 0}, {1, 1, 0}, 0}})
        EXPECT_NEAR(m_Launcher->AngleFor(c.from, c.to), c.degrees, 1e-3) << c.to.x << "," << c.to.y;

    // A start and end that coincide: a flight of the drawn time that goes nowhere.
    engine::GameObject* spot = At("spot", {2, 2, 0});
    m_Launcher->m_Positions = {{spot, spot}};
    m_Launcher->Init();
    m_Launcher->PlayAnimation();
    Seconds(0.6);
    ASSERT_EQ(m_Launcher->Flying(), 1u);
    Comet* comet = m_Launcher->Pool()->ActiveElements().front();
    EXPECT_FLOAT_EQ(comet->GetGameObject()->localRotation, 0);
    // At 1.6 seconds the flight that began at 0.5 still has time left, so the comet must be active
    // and on its spot, not ended early.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(comet->GetGameObject()->GetPosition().x, 2);
    EXPECT_TRUE(comet->GetGameObject()->ActiveSelf());
}

// The pool gets its prefab and root before Init, and it outlives the animators, which are locals
// of the tests and hold its address.
class RewardGhostsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* root = engine::GameObject::Create("Ghosts");
        auto* prefab = engine::GameObject::Create("Ghost", root);
        auto* ghost = prefab->AddComponent<RewardGhost>();
        ghost->m_Icon = prefab->AddComponent<ui::Image>();
        prefab->SetActive(false);
        m_Pool.m_GhostPrefab = ghost;
        m_Pool.m_Root = root;
        m_Pool.Init();
        m_Start = At("start", {0, 0, 0});
        m_End = At("end", {5, 8, 0});
    }
    // The start is a function that reads m_Start when called, while the end is a fixed object. The
    // function captures the fixture, so the settings must not outlive it.
    RewardGhostsAnimationSettings Settings(std::vector<RewardGhostAnimationSettings> entries) {
        RewardGhostsAnimationSettings settings;
        settings.GhostsSettings = std::move(entries);
        settings.StartPoint = [this] { return m_Start; };
        settings.EndPoint = m_End;
        return settings;
    }
    std::size_t Flying() const { return m_Pool.Pool()->ActiveElements().size(); }

    RewardGhostsPool m_Pool;
    engine::GameObject* m_Start = nullptr;
    engine::GameObject* m_End = nullptr;
};

TEST_F(RewardGhostsTest, EveryGhostScattersThenLandsAndCallsItsEntryBack) {
    RewardGhostsAnimator animator(&m_Pool);
    int coins = 0, gems = 0, none = 0;
    // Three and two ghosts make five. The entry with a count of zero adds none, and its callback
    // must not run.
    auto settings = Settings({{"coin", 3, [&coins] { ++coins; }}, {"gem", 2, [&gems] { ++gems; }}, {"empty", 0, [&none] { ++none; }}});
    animator.Animate(&settings);
    EXPECT_EQ(Flying(), 5u);
    Seconds(0.3);
    for (RewardGhost* ghost : m_Pool.Pool()->ActiveElements()) {
        const engine::Vector3 at = ghost->GetGameObject()->GetPosition();
        // The start is the origin, so this is the distance scattered. The end is about 9.4 away,
        // so the limit also shows that no ghost has set off for it yet.
        EXPECT_LE(std::sqrt(at.x * at.x + at.y * at.y), 1.1f + 1e-3f);
    }
    // Both phases with their largest random additions: 0.6 + 0.85 s.
    Seconds(1.3);
    EXPECT_EQ(Flying(), 0u);
    // The callback runs once for each ghost that lands, not once for each entry.
    EXPECT_EQ(coins, 3);
    EXPECT_EQ(gems, 2);
    EXPECT_EQ(none, 0);
}

TEST_F(RewardGhostsTest, ASecondAnimationPutsTheFlyingGhostsAwayAndStartsOver) {
    RewardGhostsAnimator animator(&m_Pool);
    int landed = 0;
    auto settings = Settings({{"coin", 4, [&landed] { ++landed; }}});
    animator.Animate(&settings);
    Seconds(0.3);
    auto again = Settings({{"gem", 1, [&landed] { ++landed; }}});
    animator.Animate(&again);
    EXPECT_EQ(Flying(), 1u);
    EXPECT_EQ(m_Pool.Pool()->ActiveElements().front()->m_Icon->sprite, "gem");
    Seconds(1.6);
    // Both animations count into the same variable, so 1 means the four coins put away in flight
    // did not call back.
    EXPECT_EQ(landed, 1);
    animator.StopAnimation();
    EXPECT_EQ(Flying(), 0u);
}

TEST_F(RewardGhostsTest, WithoutSettingsOrPoolNothingFlies) {
    RewardGhostsAnimator animator(&m_Pool);
    animator.Animate(nullptr);
    EXPECT_EQ(m_Log.Count("RewardGhostsAnimator >> settings is null"), 1);
    // The constructor reports the missing pool at once, and Animate reports it again with its own
    // message and then gives up before any ghost is made.
    RewardGhostsAnimator orphan(nullptr);
    EXPECT_EQ(m_Log.Count("RewardGhostsAnimator >> pool is null"), 1);
    auto settings = Settings({{"coin", 2, {}}});
    orphan.Animate(&settings);
    EXPECT_EQ(m_Log.Count("RewardGhostsAnimator >> pool is still null! Stop it work!"), 1);
    EXPECT_EQ(Flying(), 0u);
}

}  // namespace
