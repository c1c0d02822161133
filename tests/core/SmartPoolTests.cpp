/*
 * Exercises SmartPool with small row components that a shared fixture places under a parent away
 * from the pool's list. Rows with hooks report into one string list reached through a global
 * pointer, so the order of hook calls and whether the object was shown at that moment can be
 * compared as plain text. The tests pop and return rows and then compare the pool's counts and
 * lists with what should be taken or free. A closing randomised run does the same against a simple
 * model kept in creation order. Throughout, ActiveCount is the number of free rows, while
 * ActiveElements lists the taken ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/SmartPool.h"
#include "platform/ui/RectTransform.h"

namespace smart_pool_tests_file {

using engine::GameObject;

// Points at the running test's hook list between SetUp and TearDown and is null otherwise, so a
// hook that fires outside that span records nothing.
std::vector<std::string>* g_Hooks = nullptr;
void Note(const std::string& what) {
    if (g_Hooks) g_Hooks->push_back(what);
}

// A row with every hook of the pool.
class HookedRow : public engine::Component,
                  public IPoolReturner,
                  public IPoolBeforePopListener,
                  public IPoolPopListener,
                  public IPoolReturnListener {
public:
    ENGINE_CLONEABLE(HookedRow)
    void BeforePopFromPool() override { Note(std::string("before-pop:") + (GetGameObject()->ActiveSelf() ? "shown" : "hidden")); }
    // The suffix records whether the object was already switched on when the hook ran, which lets
    // one string check both the call order and the moment of showing.
    void OnPopFromPool() override { Note(std::string("pop:") + (GetGameObject()->ActiveSelf() ? "shown" : "hidden")); }
    void BeforeReturnInPool() override { Note(std::string("return:") + (GetGameObject()->ActiveSelf() ? "shown" : "hidden")); }
};

// The same hooks on a type nothing can derive from.
class SealedHookedRow final : public HookedRow {
public:
    ENGINE_CLONEABLE(SealedHookedRow)
};

// A row without hooks that nothing can derive from.
class SealedRow final : public engine::Component {
public:
    ENGINE_CLONEABLE(SealedRow)
};

// A row without hooks.
class PlainRow : public engine::Component {
public:
    ENGINE_CLONEABLE(PlainRow)
    int filled = 0;
};

// A row that shows itself by a flag and keeps its object on.
class FadingRow : public engine::Component, public IPoolActivatable {
public:
    ENGINE_CLONEABLE(FadingRow)
    void SetActiveForPool(bool active) override { m_Visible = active; }
    // The pool's notion of active is answered from the flag here, so the GameObject's own active
    // state says nothing about whether this row is free.
    bool IsActiveForPool() const override { return m_Visible; }

private:
    bool m_Visible = true;
};

// A template that builds its rows itself.
class Factory : public engine::Component, public IPoolCreationable {
public:
    // Makes Create hand back a PlainRow, which is a Component but not a Factory, so the pool
    // receives a type it cannot hold.
    bool wrongType = false;
    // Counted on the template, since that is the object whose Create is called; the rows it makes
    // keep their own count at 0.
    int made = 0;
    engine::Component* Create() override {
        ++made;
        auto* go = GameObject::Create("made");
        if (wrongType) return go->AddComponent<PlainRow>();
        return go->AddComponent<Factory>();
    }
};

class SmartPoolTest : public testing_support::EngineTest {
protected:
    // The two parents sit at different positions, so a test can tell from a row's world position
    // whether it followed the template or the list.
    void SetUp() override {
        EngineTest::SetUp();
        g_Hooks = &hooks;
        templates = GameObject::Create("Templates");
        templates->localPosition = {100, 0, 0};
        list = GameObject::Create("List");
        list->localPosition = {10, 20, 0};
    }
    // The pointer is cleared before the engine is torn down, so rows destroyed there cannot write
    // through it.
    void TearDown() override {
        g_Hooks = nullptr;
        EngineTest::TearDown();
    }
    // Builds a template whose position and scale both differ from the defaults. With the parent at
    // x 100 and a local x of 5 its world position is (105, 5, 0), and the scale of 2 shows whether
    // a clone's transform was reset.
    template <typename T>
    T* Template(const char* name) {
        auto* go = GameObject::Create(name, templates);
        go->localPosition = {5, 5, 0};
        go->localScale = {2, 2, 1};
        return go->AddComponent<T>();
    }
    std::vector<std::string> hooks;
    GameObject* templates = nullptr;
    GameObject* list = nullptr;
};

TEST_F(SmartPoolTest, ReusesFreeItemsOldestFirstAndCountsThem) {
    SmartPool<PlainRow> pool(Template<PlainRow>("row"), list);
    int created = 0;
    auto sub = pool.OnItemCreated.Subscribe([&](PlainRow*) { ++created; });

    PlainRow* first = pool.Pop();
    EXPECT_NE(first, pool.CurrentPrefab());
    EXPECT_EQ(pool.TotalCount(), 1);
    // The row is shown and taken, yet the count is 0, because this number covers the free rows.
    EXPECT_EQ(pool.ActiveCount(), 0);
    EXPECT_TRUE(first->GetGameObject()->ActiveSelf());
    EXPECT_EQ(first->GetGameObject()->GetParent(), list);
    first->filled = 3;  // a reused item keeps what its last user left

    pool.ReturnAllItems();
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pool.ActiveCount(), 1);
    EXPECT_EQ(pool.Pop(), first);
    EXPECT_EQ(first->filled, 3);
    EXPECT_EQ(created, 1);

    PlainRow* second = pool.Pop();
    EXPECT_EQ(created, 2);
    // Lists the taken rows, in creation order, so it complements ActiveCount rather than matching
    // its size.
    EXPECT_EQ(pool.ActiveElements(), (std::vector<PlainRow*>{first, second}));
    // Given back in reverse order on purpose: if the pool reused the latest or the earliest
    // return, the result of the next pop would depend on this order. It must depend on creation
    // order alone.
    pool.ReturnItemInPull(second);
    pool.ReturnItemInPull(first);
    pool.ReturnItemInPull(first);  // already free: ignored
    pool.ReturnItemInPull(pool.CurrentPrefab());  // not from this pool: ignored
    // Four returns were made, but the repeated one and the template add nothing, which leaves the
    // two real rows free.
    EXPECT_EQ(pool.ActiveCount(), 2);
    EXPECT_EQ(pool.Pop(), first);  // created first, so reused first
    EXPECT_EQ(pool.AllElement(), (std::vector<PlainRow*>{first, second}));
    EXPECT_EQ(pool.ActiveElements(), (std::vector<PlainRow*>{first}));
}

TEST_F(SmartPoolTest, OutFormReportsCreationAndBatchInitialisesOnlyNewItems) {
    SmartPool<PlainRow> pool(Template<PlainRow>("row"), list);
    PlainRow* item = nullptr;
    // The out form returns true when it had to create the row and false when it reused a free one,
    // as the second call below shows.
    EXPECT_TRUE(pool.Pop(item));
    EXPECT_EQ(pool.TotalCount(), 1);
    pool.ReturnAllItems();
    EXPECT_FALSE(pool.Pop(item));
    EXPECT_EQ(pool.TotalCount(), 1);
    pool.ReturnAllItems();

    SmartPool<PlainRow> batch(Template<PlainRow>("cell"), list);
    int inits = 0;
    auto init = [&](PlainRow* row) {
        ++inits;
        row->filled = 1;
    };
    // The initialiser runs once for each row the batch creates. The second batch finds three free
    // rows, gets the same three in the same order, and the count stays at 3.
    auto three = batch.Pop(3, init);
    EXPECT_EQ(three.size(), 3u);
    EXPECT_EQ(inits, 3);
    batch.ReturnAllItems();
    EXPECT_EQ(batch.Pop(3, init), three);
    EXPECT_EQ(inits, 3);
}

TEST_F(SmartPoolTest, HooksRunInOrderAndOnlyPopListenersRaiseOnItemPop) {
    SmartPool<HookedRow> pool(Template<HookedRow>("row"), list);
    std::vector<HookedRow*> popped;
    auto sub = pool.OnItemPop.Subscribe([&](HookedRow* r) { popped.push_back(r); });
    HookedRow* row = pool.Pop();
    // The before-pop hook sees the row still hidden and the pop hook sees it shown, so work that
    // must not be visible belongs in the first.
    EXPECT_EQ(hooks, (std::vector<std::string>{"before-pop:hidden", "pop:shown"}));
    hooks.clear();
    pool.ReturnAllItems();
    // The return hook runs before the row is switched off, so it can still act on a visible
    // object.
    EXPECT_EQ(hooks, (std::vector<std::string>{"return:shown"}));
    hooks.clear();
    HookedRow* again = nullptr;
    pool.Pop(again);  // the out form skips the before-pop hook
    EXPECT_EQ(hooks, (std::vector<std::string>{"pop:shown"}));
    EXPECT_EQ(popped, (std::vector<HookedRow*>{row, row}));

    // PlainRow does not implement IPoolPopListener, so none of the five pop forms raises OnItemPop
    // for it. Nothing is given back in between, so each pop creates: four single rows and a batch
    // of two make 6.
    SmartPool<PlainRow> plain(Template<PlainRow>("plain"), list);
    int plainPops = 0;
    auto plainSub = plain.OnItemPop.Subscribe([&](PlainRow*) { ++plainPops; });
    PlainRow* out = nullptr;
    plain.Pop();
    plain.Pop(list);
    plain.Pop(out);
    plain.Pop(list, out);
    plain.Pop(2);
    EXPECT_EQ(plainPops, 0);
    EXPECT_EQ(plain.TotalCount(), 6);
}

TEST_F(SmartPoolTest, AFinalRowTypeRunsItsHooksAndAHiddenPopLeavesTheRowHidden) {
    // A final class cannot gain an interface in a subclass, so the pool has to find the hooks on
    // the type itself. The expected order is the same as for the open HookedRow.
    SmartPool<SealedHookedRow> sealed(Template<SealedHookedRow>("sealed"), list);
    sealed.Pop();
    sealed.ReturnAllItems();
    EXPECT_EQ(hooks, (std::vector<std::string>{"before-pop:hidden", "pop:shown", "return:shown"}));

    SmartPool<SealedRow> pool(Template<SealedRow>("row"), list);
    SealedRow* hidden = pool.PopHidden();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->GetGameObject()->ActiveSelf());
    // Hidden does not mean free: a row from PopHidden is listed as taken although its object is
    // off. That is why the second PopHidden has to create another row.
    EXPECT_EQ(pool.ActiveElements(), (std::vector<SealedRow*>{hidden}));
    EXPECT_EQ(pool.ActiveCount(), 0);
    SealedRow* second = pool.PopHidden();
    EXPECT_NE(second, hidden);
    pool.ReturnItemInPull(hidden);
    // Giving back a row that is already hidden still frees it, so the state has to come from the
    // pool's records and not from whether the object is on.
    EXPECT_EQ(pool.ActiveCount(), 1);
    EXPECT_FALSE(hidden->GetGameObject()->ActiveSelf());
    // Free again, and the oldest: the next pop shows it.
    EXPECT_EQ(pool.Pop(), hidden);
    EXPECT_TRUE(hidden->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pool.TotalCount(), 2);
}

TEST_F(SmartPoolTest, ARowGivesItselfBackThroughItsReturnAction) {
    SmartPool<HookedRow> pool(Template<HookedRow>("row"), list);
    auto* elsewhere = GameObject::Create("Elsewhere");
    elsewhere->localPosition = {-50, 0, 0};
    HookedRow* row = pool.Pop(elsewhere);
    EXPECT_EQ(row->GetGameObject()->GetParent(), elsewhere);
    // The template is scaled by 2, so a scale of one shows that a pop into a given parent does not
    // carry the template's scale over.
    EXPECT_EQ(row->GetGameObject()->localScale, engine::Vector3::One());
    // The pool fills in this action, and the test must stop here if it is unset, since calling an
    // empty std::function throws.
    ASSERT_TRUE(row->ReturnInPool);
    row->ReturnInPool();
    EXPECT_FALSE(row->GetGameObject()->ActiveSelf());
    // Giving back also moves the row from the parent it was popped into to the pool's own list.
    EXPECT_EQ(row->GetGameObject()->GetParent(), list);
    EXPECT_TRUE(pool.ActiveElements().empty());
    EXPECT_EQ(pool.ActiveCount(), 1);
    row->ReturnInPool();  // twice is once
    EXPECT_EQ(pool.ActiveCount(), 1);
}

TEST_F(SmartPoolTest, ClonesKeepTheTemplatesWorldPlaceUnlessValidated) {
    SmartPool<PlainRow> keep(Template<PlainRow>("row"), list);
    PlainRow* a = keep.Pop();
    // The world position is that of the template, 100 + 5 on x, although the list is at (10, 20,
    // 0). Were the local position kept instead, the row would land at (15, 25, 0).
    EXPECT_EQ(a->GetGameObject()->GetPosition(), (engine::Vector3{105, 5, 0}));

    SmartPool<PlainRow> validated(Template<PlainRow>("row2"), list);
    // Switched on before the first pop, so the clone ends up at the list's origin with a scale of
    // one in place of the template's values.
    validated.ActivateDefaultTransformValidation();
    PlainRow* b = validated.Pop();
    EXPECT_EQ(b->GetGameObject()->localPosition, (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(b->GetGameObject()->localScale, engine::Vector3::One());

    SmartPool<PlainRow> top(Template<PlainRow>("row3"));
    EXPECT_EQ(top.Pop()->GetGameObject()->GetParent(), nullptr);

    SmartPool<PlainRow> warm(Template<PlainRow>("row4"), list, 5);
    EXPECT_EQ(warm.TotalCount(), 1);
    EXPECT_EQ(warm.ActiveCount(), 1);
}

TEST_F(SmartPoolTest, ActivatableItemsAndCreatingTemplatesReplaceTheDefaults) {
    SmartPool<FadingRow> fading(Template<FadingRow>("fade"), list);
    FadingRow* f = fading.Pop();
    EXPECT_TRUE(f->IsActiveForPool());
    fading.ReturnAllItems();
    EXPECT_FALSE(f->IsActiveForPool());
    // Taking and giving back switch the row's flag in place of its object, so the object stays on
    // even while the row is free.
    EXPECT_TRUE(f->GetGameObject()->ActiveSelf());

    auto* factory = Template<Factory>("factory");
    SmartPool<Factory> made(factory, list);
    Factory* item = made.Pop();
    EXPECT_EQ(factory->made, 1);
    // The name set in Create proves the row was built by the template and not cloned from it.
    EXPECT_EQ(item->GetGameObject()->GetName(), "made");
    factory->wrongType = true;
    // Create returns a plain Component pointer, so the wrong type can only be noticed at run time;
    // the pool throws rather than hand out a PlainRow as a Factory.
    EXPECT_THROW(made.Pop(), std::logic_error);
}

TEST_F(SmartPoolTest, ClearPoolDestroysBehavioursButKeepsEngineComponents) {
    SmartPool<PlainRow> rows(Template<PlainRow>("row"), list);
    auto taken = rows.Pop(2);
    // The Ref turns false once its object is destroyed, which a raw pointer could not show. The
    // counts drop straight after ClearPool, while the Ref is checked after a frame has passed.
    engine::Ref<PlainRow> kept(taken[0]);
    rows.ClearPool();
    EXPECT_EQ(rows.TotalCount(), 0);
    EXPECT_EQ(rows.ActiveCount(), 0);
    Frames(1);
    EXPECT_FALSE(kept);
    EXPECT_NE(rows.Pop(), nullptr);  // starts over with a fresh clone
    EXPECT_EQ(rows.TotalCount(), 1);

    auto* rectTemplate = GameObject::Create("rect", templates)->AddComponent<ui::RectTransform>();
    SmartPool<ui::RectTransform> rects(rectTemplate, list);
    rects.Pop(2);
    rects.ClearPool();
    // RectTransform is an engine component, so clearing leaves both rows in the pool and the total
    // stays at 2.
    EXPECT_EQ(rects.TotalCount(), 2);
    rects.ClearPool();  // an empty pool: nothing to do
    SmartPool<PlainRow> empty(Template<PlainRow>("none"), list);
    empty.ClearPool();
    EXPECT_EQ(empty.TotalCount(), 0);
}

TEST_F(SmartPoolTest, ItemsDestroyedElsewhereAreNeverHandedOutAndOutlivedActionsAreHarmless) {
    SmartPool<PlainRow> pool(Template<PlainRow>("row"), list);
    auto items = pool.Pop(2);
    pool.ReturnAllItems();
    // Destroys the older free row behind the pool's back. The next pop must skip it and return the
    // younger one, and the total falls from 2 to 1.
    engine::Object::Destroy(items[0]->GetGameObject());
    Frames(1);
    PlainRow* next = pool.Pop();
    EXPECT_EQ(next, items[1]);
    EXPECT_EQ(pool.TotalCount(), 1);
    EXPECT_EQ(pool.ActiveCount(), 0);
    // One destroyed while taken is no longer counted.
    engine::Object::Destroy(next->GetGameObject());
    Frames(1);
    EXPECT_EQ(pool.TotalCount(), 0);
    EXPECT_EQ(pool.ActiveCount(), 0);
    EXPECT_TRUE(pool.ActiveElements().empty());
    PlainRow* fresh = pool.Pop();
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(pool.TotalCount(), 1);
    pool.ReturnAllItems();
    EXPECT_EQ(pool.ActiveCount(), 1);

    std::function<void()> action;
    HookedRow* row = nullptr;
    {
        SmartPool<HookedRow> shortLived(Template<HookedRow>("hooked"), list);
        row = shortLived.Pop();
        // Copies the action out so that it outlives the pool, which ends with this block while the
        // row is still taken.
        action = row->ReturnInPool;
    }
    action();  // its pool is gone: nothing happens
    EXPECT_TRUE(row->GetGameObject()->ActiveSelf());
}

// A pool of a few hundred rows worked on at random (takes, give-backs in any order, rows
// destroyed while free or taken, frames that let their memory be made again, whole-list
// give-backs) hands out, counts and lists exactly what a plain list of rows in creation order
// says it should: the oldest free row first, a new one only when none is free.
TEST_F(SmartPoolTest, ARowsBookkeepingFollowsAPlainListThroughAnyOrderOfTakesAndGiveBacks) {
    // One row of the model. Once alive is false the item pointer must not be followed, and free no
    // longer has a meaning.
    struct Row {
        PlainRow* item;
        bool free;
        bool alive;
    };
    // Fixed seeds make a failing run repeatable, with the traces naming the seed and step. The
    // distributions are not specified exactly by the standard, so another standard library may
    // draw a different sequence.
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        SmartPool<PlainRow> pool(Template<PlainRow>("row"), list);
        int created = 0;
        auto sub = pool.OnItemCreated.Subscribe([&](PlainRow*) { ++created; });
        std::vector<Row> rows;
        std::mt19937 random(seed);
        // Returns a random row that meets the condition, or null when none does. The empty case
        // must leave first, because size() - 1 would wrap around to a huge upper bound. The
        // pointer goes into rows, so it is valid until the next push_back.
        auto pick = [&](auto&& wanted) -> Row* {
            std::vector<Row*> matching;
            for (Row& row : rows)
                if (wanted(row)) matching.push_back(&row);
            if (matching.empty()) return nullptr;
            return matching[std::uniform_int_distribution<std::size_t>(0, matching.size() - 1)(random)];
        };
        for (int step = 0; step < 3000; ++step) {
            SCOPED_TRACE(step);
            // Before step 1500, 45 of 100 draws take a row and 35 give one back; later it is 30
            // against 50. The rest is fixed: 5 repeat a give-back, 8 destroy a row, 5 run a frame
            // and 2 return everything.
            const int op = std::uniform_int_distribution<int>(0, 99)(random);
            // Takes outweigh give-backs early on, so the pool grows past a few hundred rows.
            if (op < (step < 1500 ? 45 : 30)) {
                // Rows are appended as they are created and never removed, so the first free,
                // living one is the oldest. It has to be looked up before the pop changes the
                // pool.
                auto oldest = std::find_if(rows.begin(), rows.end(), [](const Row& row) { return row.free && row.alive; });
                const int before = created;
                PlainRow* item = pool.Pop();
                if (oldest != rows.end()) {
                    ASSERT_EQ(item, oldest->item);
                    ASSERT_EQ(created, before);
                    oldest->free = false;
                } else {
                    ASSERT_EQ(created, before + 1);
                    rows.push_back({item, false, true});
                }
            } else if (op < 80) {
                if (Row* row = pick([](const Row& r) { return r.alive && !r.free; })) {
                    pool.ReturnItemInPull(row->item);
                    row->free = true;
                }
            } else if (op < 85) {
                if (Row* row = pick([](const Row& r) { return r.alive && r.free; })) pool.ReturnItemInPull(row->item);  // ignored
            } else if (op < 93) {
                if (Row* row = pick([](const Row& r) { return r.alive; })) {
                    // Destroyed at once and not at the end of a frame, so the comparison at the
                    // end of this same step already expects the row to be gone.
                    engine::Object::DestroyImmediate(row->item->GetGameObject());
                    row->alive = false;
                }
            } else if (op < 98) {
                Frames(1);  // the destroyed rows' memory may now hold new ones
            } else {
                pool.ReturnAllItems();
                // Dead rows are marked free as well, which does no harm because the other uses of
                // the flag also look at alive.
                for (Row& row : rows) row.free = true;
            }
            // The expected lists are rebuilt from the model after every step, so a mismatch shows
            // up at the operation that caused it.
            std::vector<PlainRow*> taken, all;
            int free = 0;
            for (const Row& row : rows) {
                if (!row.alive) continue;
                all.push_back(row.item);
                if (row.free) ++free;
                else taken.push_back(row.item);
            }
            ASSERT_EQ(pool.ActiveElements(), taken);
            ASSERT_EQ(pool.AllElement(), all);
            ASSERT_EQ(pool.ActiveCount(), free);
            ASSERT_EQ(pool.TotalCount(), static_cast<int>(all.size()));
            std::vector<PlainRow*> visited;
            pool.ForEachTaken([&](PlainRow* item) { visited.push_back(item); });
            ASSERT_EQ(visited, taken);
        }
        // Guards the test itself: without enough creations the run would say little about a large
        // pool. It counts rows ever made, not rows alive together.
        EXPECT_GT(created, 200);
    }
}

}  // namespace
