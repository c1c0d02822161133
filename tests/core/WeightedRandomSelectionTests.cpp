/*
 * Checks two weighted pickers that treat hopeless input differently: WeightLib throws, while
 * WeightedRandomSelection returns a result whose Success flag is false. Both walk the weights
 * until the drawn number is used up, so an element's share equals its part of the total.
 * Statistical tests seed the shared random source first to make their counts repeatable. Edge
 * cases skip the randomness and pass the drawn number in directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "core/RandomSource.h"
#include "core/WeightLib.h"
#include "core/WeightedRandomSelection.h"

namespace weighted_random_selection_tests_file {

using Scripts::Weights::ElementWithWeight;
using Scripts::Weights::WeightedRandomSelection;
using Utility::Weights::WeightLib;
using Utility::Weights::WeightLibError;
// Weighted by WeightLib's own interface; Slot below implements the interface of the same name in
// the other namespace, and the two are not interchangeable.
struct Rarity : Utility::Weights::IHasWeight {
    Rarity(int id_, float w_) : id(id_), w(w_) {}
    float Weight() const override { return w; }
    int id;
    float w;
};
struct Slot : Scripts::Weights::IHasWeight {
    Slot(int id_, float w_) : id(id_), w(w_) {}
    float Weight() const override { return w; }
    int id;
    float w;
};
// Large enough for the tolerances: with weights 1 and 3 the measured ratio has a standard
// deviation of about 0.035, so a margin of 0.15 is more than four of them.
constexpr int kDraws = 40000;

TEST(WeightLibTest, DrawsInProportionAndNeverAZeroWeight) {
    RandomSource::Shared().Seed(1);
    // The zero weight stands first, where a draw of exactly 0 would pick it if the comparison
    // included the boundary.
    std::vector<Rarity> zeroFirst{{0, 0}, {1, 5}};
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(WeightLib::GetWeightObject(zeroFirst).id, 1);

    std::vector<Rarity> oneThree{{0, 1}, {1, 3}};
    int counts[2] = {};
    for (int i = 0; i < kDraws; ++i) ++counts[WeightLib::GetWeightObject(oneThree).id];
    EXPECT_NEAR(static_cast<double>(counts[1]) / counts[0], 3.0, 0.15);

    // Elements held by pointer are weighed through the pointer, and the pointer is what comes
    // back.
    std::vector<std::shared_ptr<Rarity>> held{std::make_shared<Rarity>(0, 0), std::make_shared<Rarity>(1, 2)};
    EXPECT_EQ(WeightLib::GetWeightObject(held)->id, 1);
}

TEST(WeightLibTest, ThrowsWhenNothingCanBeDrawn) {
    std::vector<Rarity> empty;
    std::vector<Rarity> zeros{{0, 0}, {1, 0}};
    EXPECT_THROW(WeightLib::GetWeightObject(empty), WeightLibError);
    EXPECT_THROW(WeightLib::GetWeightObject(zeros), WeightLibError);
}

TEST(WeightLibTest, TopOfTheDrawLandsOnTheLastWeightedElement) {
    // The weights cover 0 up to 1 for id 0 and 1 up to 4 for id 1, a boundary belonging to the
    // later element. A draw equal to the total, 4, lies past both and must fall back to id 1, not
    // to the weightless id 2.
    std::vector<Rarity> rows{{0, 1}, {1, 3}, {2, 0}};
    EXPECT_EQ(WeightLib::GetWeightObjectAt(rows, 0.0f).id, 0);
    EXPECT_EQ(WeightLib::GetWeightObjectAt(rows, 1.0f).id, 1);
    EXPECT_EQ(WeightLib::GetWeightObjectAt(rows, 4.0f).id, 1);
}

TEST(WeightedRandomSelectionTest, AllZeroWeightsDrawEachElementEqually) {
    RandomSource::Shared().Seed(2);
    WeightedRandomSelection selection;
    // With a total of 0 there is no proportion to follow; unlike WeightLib, this picker then gives
    // each element the same chance, here about 13333 draws with a margin of 800.
    std::vector<ElementWithWeight<int>> zeros{{10, 0}, {20, 0}, {30, 0}};
    std::array<int, 3> counts{};
    for (int i = 0; i < kDraws; ++i) {
        auto r = selection.TryGetRandomElementValue(&zeros);
        ASSERT_TRUE(r.Success);
        // Maps the values 10, 20 and 30 to the indices 0, 1 and 2.
        ++counts[static_cast<std::size_t>(r.Value / 10 - 1)];
    }
    for (int c : counts) EXPECT_NEAR(c, kDraws / 3.0, kDraws * 0.02);
}

TEST(WeightedRandomSelectionTest, DrawsInProportionOverEveryForm) {
    RandomSource::Shared().Seed(3);
    WeightedRandomSelection selection;
    std::vector<ElementWithWeight<char>> wrapped{{'a', 1}, {'b', 3}};
    int b = 0;
    for (int i = 0; i < kDraws; ++i) b += selection.TryGetRandomValue(std::span<const ElementWithWeight<char>>(wrapped)).Value == 'b';
    EXPECT_NEAR(static_cast<double>(b) / (kDraws - b), 3.0, 0.15);

    auto element = selection.TryGetRandomElement(&wrapped);
    ASSERT_TRUE(element.Success);
    EXPECT_TRUE(element.Value.Value() == 'a' || element.Value.Value() == 'b');

    Slot never(1, 0), always(2, 4);
    // With a list of pointers the result is the stored pointer itself, so addresses can be
    // compared.
    std::vector<const Slot*> slots{&never, &always};
    for (int i = 0; i < 200; ++i) {
        auto r = selection.TryGetRandomValue(&slots);
        ASSERT_TRUE(r.Success);
        ASSERT_EQ(r.Value, &always);
    }
}

TEST(WeightedRandomSelectionTest, MissesAreFailedResults) {
    testing_support::LogCapture log;
    WeightedRandomSelection selection;
    // A null list is reported in the log, whereas an empty one is an ordinary miss and stays
    // silent.
    const std::vector<ElementWithWeight<int>>* absent = nullptr;
    EXPECT_FALSE(selection.TryGetRandomElementValue(absent).Success);
    EXPECT_EQ(log.Count("Weights >>> element's list is null"), 1);
    log.Clear();
    std::vector<ElementWithWeight<int>> empty;
    EXPECT_FALSE(selection.TryGetRandomValue(&empty).Success);
    EXPECT_FALSE(selection.TryGetRandomElement(&empty).Success);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(WeightedRandomSelectionTest, TopOfTheDrawIsNotAMiss) {
    std::vector<float> weights{1, 3, 0};
    auto at = [&](std::size_t i) { return weights[i]; };
    // 4 is the sum of the weights, so the walk runs off the end and has to settle on index 1, the
    // last with a weight above 0.
    auto top = WeightedRandomSelection::IndexAt(weights.size(), at, 4.0f);
    ASSERT_TRUE(top.Success);
    EXPECT_EQ(top.Value, 1u);
    EXPECT_EQ(WeightedRandomSelection::IndexAt(weights.size(), at, 0.5f).Value, 0u);
}

}  // namespace
