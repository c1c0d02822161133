/*
 * Pins down the edge cases of the small math, collection, curve and component helpers. Most tests
 * are tables of inputs and exact results, and random helpers are checked either by reseeding the
 * shared source or by drawing many times and testing the range. Only the component search needs
 * the engine fixture, as it walks a real object tree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "EngineFixture.h"
#include "core/ArrayExtentions.h"
#include "core/Components.h"
#include "core/Curves.h"
#include "core/IListExtensions.h"
#include "core/ListExtentions.h"
#include "core/Math.h"
#include "core/MathLib.h"
#include "core/MinMax.h"
#include "core/RefNumber.h"
#include "core/Vectors.h"

using Viduduvod::Extentions::ArrayExtentions;
using Viduduvod::Extentions::Components;
using Viduduvod::Extentions::Curves;
using Viduduvod::Extentions::IListExtensions;
using Viduduvod::Extentions::Math;
using Viduduvod::Extentions::Vectors;

TEST(MathExtensionsTest, RoundingSignAndAngles) {
    struct RoundCase {
        float value;
        int expected;
    };
    // Halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2 again. A value too
    // large for int, such as 1e20, is clamped to the largest int.
    for (auto c : {RoundCase{0.5f, 0}, {1.5f, 2}, {-0.5f, 0}, {2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {2.6f, 3}, {1e20f, 2147483647}})
        EXPECT_EQ(Math::RoundToInt(c.value), c.expected) << c.value;
    // Zero counts as positive, so the result is never 0 for it.
    EXPECT_EQ(Math::Sign(0), 1);
    EXPECT_EQ(Math::Sign(-0.1f), -1);
    struct AngleCase {
        float angle, expected;
    };
    // Negative angles are lifted by 360 after whole turns are taken off: -30 gives 330, and -360
    // and -720 give 360, not 0. Positive whole turns such as 720 give 0, so both ends of the range
    // can occur.
    for (auto c : {AngleCase{370, 10}, {-30, 330}, {-360, 360}, {-720, 360}, {720, 0}, {45, 45}})
        EXPECT_FLOAT_EQ(Math::ToAngle(c.angle), c.expected) << c.angle;
    EXPECT_TRUE(Math::IsNear(1.0f, 1.0000005f));
    EXPECT_FALSE(Math::IsNear(1.0f, 1.001f));
    EXPECT_TRUE(Math::NearTo(0.0f, 0.0f));
    EXPECT_EQ(Math::Abs(-3), 3);
    EXPECT_EQ(Math::AbsY(engine::Vector3{-1, -2, -3}), (engine::Vector3{-1, 2, -3}));
    EXPECT_EQ(Vectors::Middle(engine::Vector2{0, 2}, engine::Vector2{2, 4}), (engine::Vector2{1, 3}));
    EXPECT_TRUE(Vectors::IsNear(engine::Vector3{1, 1, 1}, engine::Vector3{1, 1, 1}));
    EXPECT_FALSE(Vectors::IsNear(engine::Vector3{1, 1, 1}, engine::Vector3{1, 1, 1.01f}));
    EXPECT_TRUE(Vectors::IsNear(engine::Vector3{1, 1, 1}, engine::Vector3{1, 1, 1.01f}, 0.1f));
    EXPECT_EQ(Vectors::SerializableVector3(1.5f, -2, 0.1f).ToString(), "[1.5, -2, 0.1]");
}

TEST(RefNumberTest, EverySetRaisesBothEvents) {
    RefInt holder(5);
    std::vector<int> adds, changes;
    auto a = holder.SubscribeOnAdd([&](int d) { adds.push_back(d); });
    auto c = holder.SubscribeOnChange([&](int v) { changes.push_back(v); });
    // Setting the value it already holds still raises both events, with a difference of 0 and the
    // value 5. The step to 8 then adds 3.
    holder.SetValue(5);
    holder.Value(8);
    EXPECT_EQ(adds, (std::vector<int>{0, 3}));
    EXPECT_EQ(changes, (std::vector<int>{5, 8}));

    // A handler of OnAdd that sets the holder again changes what OnChange reports.
    RefDouble nested;
    std::vector<double> reported;
    bool again = true;
    auto n1 = nested.SubscribeOnAdd([&](double) {
        // The flag lets the handler set the holder once only; without it the nested call would
        // raise OnAdd again and recurse without end.
        if (std::exchange(again, false)) nested.SetValue(100);
    });
    auto n2 = nested.SubscribeOnChange([&](double v) { reported.push_back(v); });
    // Setting 1 raises OnAdd, whose handler sets 100, and that inner call reports 100 first. Back
    // in the outer call, OnChange reports the value held by then, so it is 100 again and not 1.
    nested.SetValue(1);
    EXPECT_EQ(reported, (std::vector<double>{100, 100}));
}

TEST(CollectionExtensionsTest, IndexesRowsAndRandomPicks) {
    std::vector<int> three{1, 2, 3};
    const std::vector<int>* none = nullptr;
    int element = -1;
    EXPECT_TRUE(ArrayExtentions::IsNullOrEmpty(none));
    EXPECT_TRUE(ArrayExtentions::IsNullOrEmpty(std::vector<int>{}));
    // Index 3 is one past the end. A failed lookup also overwrites the output, here from -1 to 0,
    // so callers cannot keep a default in it.
    EXPECT_FALSE(ArrayExtentions::TryGetElement(&three, 3, element));
    EXPECT_EQ(element, 0);
    EXPECT_FALSE(ArrayExtentions::TryGetElement(&three, -1, element));
    EXPECT_TRUE(ArrayExtentions::TryGetElement(&three, 2, element));
    EXPECT_EQ(element, 3);
    EXPECT_FALSE(ArrayExtentions::TryGetElement(none, 0, element));

    Array2D<int> matrix(2, 3);
    // Each cell spells out its own place, row 1 and column 2 being 12, so a mix-up of rows and
    // columns would show.
    for (std::size_t r = 0; r < 2; ++r)
        for (std::size_t c = 0; c < 3; ++c) matrix(r, c) = static_cast<int>(r * 10 + c);
    EXPECT_EQ(ArrayExtentions::GetRow(matrix, 1), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(ArrayExtentions::GetColumn(matrix, 2), (std::vector<int>{2, 12}));

    RandomSource::Shared().Seed(9);
    std::vector<int> deck{1, 2, 3, 4, 5, 6, 7, 8};
    IListExtensions::Shuffle(deck);
    std::vector<int> sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The same seed and the same starting order must give the same shuffle, which holds only while
    // the helper draws from this shared source.
    RandomSource::Shared().Seed(9);
    std::vector<int> again{1, 2, 3, 4, 5, 6, 7, 8};
    IListExtensions::Shuffle(again);
    EXPECT_EQ(again, deck);

    // The picks are random, so the loop checks membership and range over many draws instead of
    // exact values.
    for (int i = 0; i < 50; ++i) {
        int pick = ListExtentions::GetRandom(three);
        ASSERT_TRUE(pick >= 1 && pick <= 3);
        const float signs[] = {-1.0f, 1.0f};
        float s = MathLib::ChooseRandom(signs);
        ASSERT_TRUE(s == -1.0f || s == 1.0f);
        float r = MinMax(2, 4).GetRandom();
        ASSERT_TRUE(r >= 2 && r <= 4);
    }
    EXPECT_THROW(ListExtentions::GetRandom(std::vector<int>{}), std::out_of_range);
}

TEST(CurvesTest, NormalisingAndFlatness) {
    engine::AnimationCurve curve{{{0, 2, 1, 1}, {1, 3, 0, 0}, {2, 6, 0, 0}}};
    EXPECT_FLOAT_EQ(Curves::Time(curve), 2);
    // Times are stretched from a length of 2 to 10, so 1 becomes 5. Values are shifted by the
    // first key's 2, so 3 becomes 1 and 6 becomes 4. The curve is changed in place, and the
    // tangents are not rescaled.
    Curves::Normilized(curve, 10);
    EXPECT_EQ(curve.keys[1], (engine::Keyframe{5, 1, 0, 0}));
    EXPECT_EQ(curve.keys[2], (engine::Keyframe{10, 4, 0, 0}));
    EXPECT_EQ(curve.keys[0].inTangent, 1);

    engine::AnimationCurve empty;
    EXPECT_FLOAT_EQ(Curves::Time(empty), 0);
    // An empty curve has length 0, so there is no factor to scale by; it comes back still empty.
    EXPECT_TRUE(Curves::Normilized(empty, 3).keys.empty());
    // Keys that differ only in sign, 2 and -2, still pass as flat, while 0 and 0.5 do not. A
    // single key has nothing to differ from.
    EXPECT_TRUE(Curves::IsLinearAndPlane(engine::AnimationCurve{{{0, 2}, {1, -2}, {2, 2}}}));
    EXPECT_FALSE(Curves::IsLinearAndPlane(engine::AnimationCurve{{{0, 0}, {1, 0.5f}}}));
    EXPECT_TRUE(Curves::IsLinearAndPlane(engine::AnimationCurve{{{0, 7}}}));
}

namespace {
struct Marker : engine::Component {
    int id = 0;
};
}  // namespace

class ComponentsTest : public testing_support::EngineTest {};

TEST_F(ComponentsTest, FindsComponentsDepthFirst) {
    auto* root = engine::GameObject::Create("root");
    auto* a = engine::GameObject::Create("a", root);
    auto* a1 = engine::GameObject::Create("a1", a);
    auto* b = engine::GameObject::Create("b", root);
    root->AddComponent<Marker>()->id = 1;
    a->AddComponent<Marker>()->id = 2;
    a1->AddComponent<Marker>()->id = 3;
    b->AddComponent<Marker>()->id = 4;
    auto any = [](Marker*) { return true; };
    EXPECT_EQ(Components::FindChildRecursive<Marker>(root, any)->id, 1);
    auto skipRootAndA = [&](engine::GameObject* g) { return g == root || g == a; };
    // The skip test here passes over an object's own components but still descends into its
    // children, so a1 below the skipped a is found with id 3.
    EXPECT_EQ(Components::FindChildRecursive<Marker>(root, any, skipRootAndA)->id, 3);
    EXPECT_EQ(Components::FindChildRecursive<Marker>(root, [](Marker* m) { return m->id == 4; })->id, 4);
    EXPECT_EQ(Components::FindChildRecursive<Marker>(root, [](Marker*) { return false; }), nullptr);

    auto ids = [](const std::vector<Marker*>& found) {
        std::vector<int> out;
        for (auto* m : found) out.push_back(m->id);
        return out;
    };
    EXPECT_EQ(ids(Components::FindAllChildsRecursive<Marker>(root, any)), (std::vector<int>{1, 2, 3, 4}));
    auto skipA = [&](engine::GameObject* g) { return g == a; };
    // In the collecting search, skipping a drops its whole branch: id 3 on a1 is missing as well
    // as id 2. The two searches are not interchangeable when a filter is given.
    EXPECT_EQ(ids(Components::FindAllChildsRecursive<Marker>(root, any, skipA)), (std::vector<int>{1, 4}));
}

TEST_F(ComponentsTest, AddMissingPiecesOnlyWhenMissing) {
    auto* parent = engine::GameObject::Create("parent");
    parent->localPosition = {5, 0, 0};
    Marker* first = Components::AddMissingComponent<Marker>(parent);
    EXPECT_EQ(Components::AddMissingComponent<Marker>(parent), first);
    EXPECT_EQ(Components::AddMissingComponent<Marker>(nullptr), nullptr);

    auto* existing = engine::GameObject::Create("Panel", parent);
    EXPECT_EQ(Components::AddMissingChildren(parent, "Panel"), existing);
    auto* made = Components::AddMissingChildren(parent, "Shadow");
    EXPECT_EQ(made->GetParent(), parent);
    EXPECT_EQ(made->GetName(), "Shadow");
    // The parent stands at x = 5, yet the new child is at the world origin: it is not moved to its
    // parent's position.
    EXPECT_EQ(made->GetPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(Components::AddMissingChildren(nullptr, "x"), nullptr);
    // One entry for each of the two calls with a null object above, which return null after
    // logging.
    EXPECT_EQ(m_Log.Count("object is null"), 2);
}
