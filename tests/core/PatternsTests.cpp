/*
 * Exercises four small generic building blocks: a pool customised by overriding, a pool customised
 * by function objects, a factory that picks the product from the type of its arguments, and a
 * state bound to a context. The helper types record what the library calls on them, as ids, flags
 * and lists, and the tests read those records. Items carry the running number of their creation,
 * so an id tells a reused item from a new one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/GenericFactory.h"
#include "core/ObjectPool.h"
#include "core/Pool.h"
#include "core/State.h"

namespace Pools = VexPlugins::Patterns::Pool;
namespace Factory = VexPlugins::Patterns::Factory;
namespace States = VexPlugins::Patterns::StateMachine;

namespace {
struct Item {
    int id = 0;
    bool active = false;
};
using ItemPtr = std::shared_ptr<Item>;

// Calls back before GetAsync returns, with an item already activated by Get. The counter doubles
// as the id of the next item, so the first one made is 1.
class CountingPool : public Pools::ObjectPool<ItemPtr> {
public:
    void GetAsync(Callback callback) override { callback(Get(), true); }
    int created = 0;

protected:
    ItemPtr Create() override { return std::make_shared<Item>(Item{++created}); }
    void ActivateItem(ItemPtr& item) override { item->active = true; }
    void DeactivateItem(ItemPtr& item) override { item->active = false; }
};
}  // namespace

TEST(ObjectPoolTest, GivesBackTheItemReturnedLast) {
    testing_support::LogCapture log;
    CountingPool pool;
    ItemPtr a = pool.Get(), b = pool.Get();
    // A freshly created item is activated as well, not only a reused one.
    EXPECT_TRUE(a->active);
    pool.Return(a);
    pool.Return(b);
    EXPECT_FALSE(b->active);
    // Last in, first out: a then b went back, so b comes out first. The count of 2 below shows
    // that neither Get created anything.
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.created, 2);
    pool.Return(nullptr);
    EXPECT_EQ(log.Count("Item isn't valid: item"), 1);
    // Both items are out again and the null was refused, so the pool has to make a third.
    EXPECT_EQ(pool.Get()->id, 3);  // nothing was kept
}

TEST(PoolTest, RefusesAMissingGenerator) {
    // The message is checked as well as the type: it must name the missing argument.
    try {
        Pools::Pool<ItemPtr> pool(Pools::Pool<ItemPtr>::Generator{}, {});
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("objectGenerator"), std::string::npos);
    }
    // Spelling out the function type selects the constructor for asynchronous generators, which
    // must refuse an empty one too.
    EXPECT_THROW(Pools::Pool<ItemPtr>(Pools::Pool<ItemPtr>::AsyncGenerator{}, {}), std::invalid_argument);
}

TEST(PoolTest, GetActivatesAndGetAsyncHandsOverWithoutActivating) {
    std::vector<std::pair<int, bool>> activations;
    int next = 0;
    Pools::Pool<ItemPtr> pool([&] { return std::make_shared<Item>(Item{++next}); },
                              [&](ItemPtr& item, bool active) { activations.push_back({item->id, active}); });
    ItemPtr a = pool.Get();
    pool.Return(a);
    // One entry for the Get of the new item and one for its Return, both with id 1.
    EXPECT_EQ(activations, (std::vector<std::pair<int, bool>>{{1, true}, {1, false}}));

    pool.GetAsync(nullptr);
    EXPECT_EQ(pool.Count(), 1u);  // without a callback nothing is taken
    ItemPtr handed;
    pool.GetAsync([&](ItemPtr item, bool ok) {
        EXPECT_TRUE(ok);
        handed = item;
    });
    EXPECT_EQ(handed, a);
    EXPECT_EQ(pool.Count(), 0u);
    // Still the two entries from before: GetAsync passes on a kept item as it is, so the receiver
    // has to activate it.
    EXPECT_EQ(activations.size(), 2u);

    bool called = false;
    pool.GetAsync([&](ItemPtr, bool) { called = true; });  // empty, and no asynchronous generator
    // This pool has only a synchronous generator, and GetAsync does not fall back on it: the
    // callback is never run.
    EXPECT_FALSE(called);
}

TEST(PoolTest, AMissingItemIsRefusedOnReturnAndNeverHandedOut) {
    testing_support::LogCapture log;
    int deactivations = 0, next = 0;
    // Counts only calls with active false, so the activation made by the later Get does not
    // disturb the check.
    Pools::Pool<ItemPtr> pool([&] { return std::make_shared<Item>(Item{++next}); },
                              [&](ItemPtr&, bool active) { deactivations += active ? 0 : 1; });
    pool.Return(nullptr);
    EXPECT_EQ(pool.Count(), 0u);
    EXPECT_EQ(deactivations, 0);
    EXPECT_TRUE(log.Contains("Item isn't valid: item"));
    ItemPtr got = pool.Get();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->id, 1);  // a new one, not the missing one
}

TEST(PoolTest, AsynchronousGeneratorMakesNewItems) {
    testing_support::LogCapture log;
    Pools::Pool<ItemPtr>::Callback pending;
    // The generator just stores the callback it is given, which lets the test finish the request
    // when it chooses.
    Pools::Pool<ItemPtr> pool(Pools::Pool<ItemPtr>::AsyncGenerator([&](Pools::Pool<ItemPtr>::Callback cb) { pending = std::move(cb); }), {});
    ItemPtr got;
    pool.GetAsync([&](ItemPtr item, bool) { got = item; });
    ASSERT_TRUE(pending);
    pending(std::make_shared<Item>(Item{9}), true);
    EXPECT_EQ(got->id, 9);
    // The item went straight to the caller, so the pool is empty, and a synchronous Get cannot use
    // an asynchronous generator. It gives null and logs one error.
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
}

namespace {
struct Unit {
    // Also makes Unit polymorphic, which the dynamic casts in the factory test need.
    virtual ~Unit() = default;
};
struct Args : Factory::IFactoryArgs {};
struct MinerArgs : Args {
    int level = 0;
};
struct CartArgs : Args {};
struct OtherArgs : Factory::IFactoryArgs {};
// Disposal comes from a separate interface; Unit knows nothing about it, and Cart does without.
struct Miner : Unit, Factory::IDisposable {
    explicit Miner(const MinerArgs& a) : level(a.level) {}
    void Dispose() override { disposed = true; }
    int level;
    bool disposed = false;
};
struct Cart : Unit {
    explicit Cart(const CartArgs&) {}
};
}  // namespace

TEST(GenericFactoryTest, BuildsTheProductRegisteredForTheArgumentsType) {
    // Registration is made on the registry type, not on a factory object, and comes before the
    // first Create.
    Factory::FactoryRegistry<Unit>::Register<Miner, MinerArgs>();
    Factory::FactoryRegistry<Unit>::Register<Cart, CartArgs>();
    Factory::GenericFactory<Unit, Args> factory;

    MinerArgs minerArgs;
    minerArgs.level = 4;
    auto miner = std::dynamic_pointer_cast<Miner>(factory.Create(&minerArgs));
    ASSERT_TRUE(miner);
    EXPECT_EQ(miner->level, 4);
    CartArgs cartArgs;
    EXPECT_TRUE(std::dynamic_pointer_cast<Cart>(factory.Create(&cartArgs)));

    // Derives from Args but was never registered, so the base type alone does not make a product.
    struct UnknownArgs : Args {} unknown;
    OtherArgs other;
    EXPECT_EQ(factory.Create(&unknown), nullptr);
    EXPECT_EQ(factory.Create(&other), nullptr);  // not an Args at all
    EXPECT_EQ(factory.Create(nullptr), nullptr);
    EXPECT_EQ(factory.Create(), nullptr);

    std::vector<bool> oks;
    // The two conditions are strict in opposite directions: "and" is true only with both success
    // and a product, "or" is false only with neither. The expected true and false thus check both
    // values.
    factory.CreateAsync(&minerArgs, [&](auto product, bool ok) { oks.push_back(ok && product); });
    factory.CreateAsync(&unknown, [&](auto product, bool ok) { oks.push_back(ok || product); });
    factory.CreateAsync([&](auto, bool ok) { oks.push_back(ok); });
    EXPECT_EQ(oks, (std::vector<bool>{true, false, false}));

    factory.ReleaseInstance(miner);
    EXPECT_TRUE(miner->disposed);
    // Releasing nothing must be harmless.
    factory.ReleaseInstance(nullptr);
}

namespace {
struct Context {
    int value = 0;
};
struct Idle : States::State<Context*> {
    // Records the context's value on each start, or -1 if none is bound. A single 7 in the test
    // therefore proves both that Start ran once and that the context was set before it.
    void Start() override { startsSeen.push_back(_context ? _context->value : -1); }
    void Update() override {}
    std::vector<int> startsSeen;
};
struct DeepIdle : Idle {};
}  // namespace

TEST(StateTest, BindingTheContextStartsOnceAndIsMatchesTheExactType) {
    Context context{7};
    Idle idle;
    idle.SetContext(&context);
    EXPECT_EQ(idle.startsSeen, std::vector<int>{7});
    DeepIdle deep;
    EXPECT_TRUE(idle.Is<Idle>());
    // The comparison is by exact type, so a derived state does not pass for its base.
    EXPECT_FALSE(deep.Is<Idle>());
    EXPECT_TRUE(deep.Is<DeepIdle>());
}
