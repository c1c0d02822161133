/*
 * Runs tutorial listeners against the fake game and counts how often each reports completion. A
 * listener may complete during Init, because its fact already holds, or later, when an event of
 * the game makes it hold; after End it must stay silent. Most cases sit in one table that builds
 * the listener, starts it, changes the game and ends it. Two further tests cover the cached record
 * of the earlier tutorial and a listener without its price source.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "FakeGame.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "tutorial/Legacy/TutorialData.h"
#include "tutorial/Listeners/GameFactListeners.h"

namespace game_fact_listener_tests_file {

using namespace tutorial_tests;
using namespace Common::Tutorial;

class FixedPrice final : public Determiners::CurrencyDeterminer {
public:
    Utility::Datas::BigIntegerWrapper DetermineCurrency() override { return Utility::Datas::BigIntegerWrapper(price); }
    long long price = 100;
};

// Hands out the earlier tutorial's record at a given step.
class OldTutorialLoader final : public IDataControllerLoader {
public:
    // Ignores the name asked for and builds a new record from the current `step`, so a later
    // change of `step` is seen only by a listener that loads again. `loads` tells whether it did.
    std::unique_ptr<Data> Load(std::string_view) override {
        ++loads;
        auto data = std::make_unique<TutorialData>();
        data->active_step = step;
        return data;
    }
    int step = 7;
    int loads = 0;
};

class GameFactListenerTest : public testing_support::EngineTest {
protected:
    // The game and the loader are registered before any listener exists, since the listeners look
    // for them there.
    void SetUp() override {
        EngineTest::SetUp();
        game = std::make_unique<FakeGame>();
        loaderEntry = Hollin::Beans::Provide<IDataControllerLoader>(&loader);
        object = engine::GameObject::Create("Step");
    }
    void TearDown() override {
        // Takes down in the reverse order: the listeners go while the game they may be subscribed
        // to still exists, then the loader's entry, then the game.
        engine::Object::DestroyImmediate(object);
        loaderEntry = {};
        game.reset();
        EngineTest::TearDown();
    }
    std::unique_ptr<FakeGame> game;
    OldTutorialLoader loader;
    engine::Subscription loaderEntry;
    engine::GameObject* object = nullptr;
};

// `make` sets the starting state and builds the listener before Init runs. `then` is the later
// change in the game; where it is null, that phase is skipped and `firesThen` is not looked at.
struct Case {
    std::string name;
    std::function<TutorialListener*(engine::GameObject*, FakeGame&)> make;
    bool firesAtInit;
    std::function<void(FakeGame&)> then;
    bool firesThen;
};

FixedPrice* Price(engine::GameObject* object, long long price) {
    auto* determiner = object->AddComponent<FixedPrice>();
    determiner->price = price;
    return determiner;
}

TEST_F(GameFactListenerTest, EachListenerCompletesOrWaitsAsItsFactSays) {
    const std::vector<Case> cases{
        {"an ability used",
         [](engine::GameObject* o, FakeGame&) { return o->AddComponent<ActivateManagerListener>(); }, false,
         [](FakeGame& g) { g.managers.activated.Invoke(LineKey::Lift(), nullptr); }, true},
        {"an active object, asked active",
         [](engine::GameObject* o, FakeGame&) {
             auto* l = o->AddComponent<CheckActiveObjectListener>();
             l->m_CheckPlomark = engine::Ref<engine::GameObject>(engine::GameObject::Create("Badge", o));
             return l;
         }, true, nullptr, false},
        {"an inactive object, asked active",
         [](engine::GameObject* o, FakeGame&) {
             auto* l = o->AddComponent<CheckActiveObjectListener>();
             auto* badge = engine::GameObject::Create("Badge", o);
             badge->SetActive(false);
             l->m_CheckPlomark = engine::Ref<engine::GameObject>(badge);
             return l;
         }, false, nullptr, false},
        {"coins short of the price, then exactly enough",
         [](engine::GameObject* o, FakeGame& g) {
             // Set directly, so no event is raised and the listener learns of the balance in Init.
             // The game is shared by all cases, so each coin case has to set its own start.
             g.soft.coins = 50;
             auto* l = o->AddComponent<SoftCurrencyListenerWithDeterminer>();
             l->m_CurrencyDeteminer = Price(o, 100);
             return l;
         }, false,
         [](FakeGame& g) { g.soft.AddValueAtIsland(Utility::Datas::BigIntegerWrapper(50), Island::Island1); }, true},
        {"waiting for the coins to fall short",
         [](engine::GameObject* o, FakeGame& g) {
             g.soft.coins = 150;
             auto* l = o->AddComponent<SoftCurrencyListenerWithDeterminer>();
             l->m_CurrencyDeteminer = Price(o, 100);
             l->m_IsLess = true;
             // Buy takes the balance from 150 to 50 without an event. The empty amount added
             // afterwards raises one, and only then can the listener see that 50 is short of 100.
             return l;
         }, false, [](FakeGame& g) { g.soft.Buy(Utility::Datas::BigIntegerWrapper(100)); g.soft.AddValueAtIsland({}, Island::Island1); }, true},
        {"no price (-1) is always covered",
         [](engine::GameObject* o, FakeGame& g) {
             g.soft.coins = 0;
             auto* l = o->AddComponent<SoftCurrencyListenerWithDeterminer>();
             l->m_CurrencyDeteminer = Price(o, -1);
             return l;
         }, true, nullptr, false},
        {"the earlier tutorial past the step",
         [](engine::GameObject* o, FakeGame&) {
             auto* l = o->AddComponent<CheckStepOldTutorialListener>();
             l->m_StepOldTutorial = 6;
             return l;
         }, true, nullptr, false},
        {"the earlier tutorial at the step",
         [](engine::GameObject* o, FakeGame&) {
             auto* l = o->AddComponent<CheckStepOldTutorialListener>();
             // The loader hands out step 7. A listener set to 6 completes and one set to 7 does
             // not, so the stored step has to be strictly greater.
             l->m_StepOldTutorial = 7;
             return l;
         }, false, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own child of `object`, so TearDown removes them all with their
        // parent.
        engine::GameObject* step = engine::GameObject::Create(c.name, object);
        TutorialListener* listener = c.make(step, *game);
        int fired = 0;
        // Subscribed before Init, or a completion raised inside Init would be missed.
        auto s = listener->OnCompleteState().Subscribe([&](const ::Tutorial::CompleteStateInfo&) { ++fired; });
        listener->Init();
        EXPECT_EQ(fired > 0, c.firesAtInit);
        if (c.then) {
            // Cleared so that a completion during Init is not mistaken for an answer to the
            // change.
            fired = 0;
            c.then(*game);
            EXPECT_EQ(fired > 0, c.firesThen);
        }
        listener->End();
        if (c.then) {
            fired = 0;
            // The same change is made again and still meets the condition, for instance 150 coins
            // against a price of 100, so silence can only come from End.
            c.then(*game);
            EXPECT_EQ(fired, 0) << "nothing is heard after the end";
        }
    }
}

TEST_F(GameFactListenerTest, TheEarlierTutorialsRecordIsReadOnceAndKeptForLaterRuns) {
    auto* listener = object->AddComponent<CheckStepOldTutorialListener>();
    listener->m_StepOldTutorial = 3;
    int fired = 0;
    auto s = listener->OnCompleteState().Subscribe([&](const ::Tutorial::CompleteStateInfo&) { ++fired; });
    listener->Init();
    // Step 0 would not pass the mark of 3, so the second completion shows that Init used the
    // record kept from the first run.
    loader.step = 0;
    listener->Init();
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(loader.loads, 1);
}

TEST_F(GameFactListenerTest, APriceListenerWithoutItsDeterminerLogsAndWaits) {
    auto* listener = object->AddComponent<SoftCurrencyListenerWithDeterminer>();
    int fired = 0;
    auto s = listener->OnCompleteState().Subscribe([&](const ::Tutorial::CompleteStateInfo&) { ++fired; });
    listener->Init();
    // A balance change arrives after Init, so a missing determiner must be tolerated in the event
    // handler as well.
    game->soft.AddValueAtIsland(Utility::Datas::BigIntegerWrapper(1000), Island::Island1);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(m_Log.Contains("m_CurrencyDeteminer is null"));
}

}  // namespace game_fact_listener_tests_file
