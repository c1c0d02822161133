/*
 * Checks random values by their limits and by repeatability instead of by particular numbers, so
 * the generator behind them may change as long as its contract holds. The seeded source is tested
 * first, then the float and vector randomizers, and last the small result type with its default.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/CommonUtilsResult.h"
#include "core/FloatRandomizer.h"
#include "core/RandomSource.h"
#include "core/VectorRandomizer.h"

using Utility::Datas::RangeValue;

TEST(RandomSourceTest, SameSeedSameSequenceAndRangesHold) {
    RandomSource a(7), b(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.NextUInt(), b.NextUInt());
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The integer range excludes its upper bound, so -2 to 3 can give -2, -1, 0, 1 and 2: the
        // five values counted below. The float range may reach its upper bound.
        int v = a.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = a.Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        double d = a.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(a.Range(4, 4), 4);
    // With the bounds the wrong way round the first one is returned, as for an empty range.
    EXPECT_EQ(a.Range(5, 1), 5);
}

TEST(RandomSourceTest, SharedSourceRepeatsAfterSeeding) {
    RandomSource::Shared().Seed(11);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i) first.push_back(RandomSource::Shared().Range(0, 1000));
    RandomSource::Shared().Seed(11);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(RandomSource::Shared().Range(0, 1000), first[static_cast<std::size_t>(i)]);
}

TEST(RandomizerTest, FloatRandomizerStaysBetweenTheBounds) {
    Utility::Datas::FloatRandomizer randomizer;
    EXPECT_EQ(randomizer.GetRandom({2.5f, 2.5f}), 2.5f);
    for (int i = 0; i < 500; ++i) {
        float up = randomizer.GetRandom({1.0f, 3.0f});
        ASSERT_GE(up, 1.0f);
        ASSERT_LE(up, 3.0f);
        float down = randomizer.GetRandom({3.0f, 1.0f});  // counted down from the lower value
        ASSERT_LE(down, 3.0f);
        ASSERT_GE(down, 1.0f);
    }
}

TEST(RandomizerTest, VectorRandomizerUsesOneFactorForAllComponents) {
    Utility::Datas::VectorRandomizer randomizer;
    for (int i = 0; i < 100; ++i) {
        engine::Vector3 v = randomizer.GetRandom({{0, 0, 0}, {1, 2, 3}});
        ASSERT_GE(v.x, 0.0f);
        ASSERT_LE(v.x, 1.0f);
        // One factor t scales the whole vector: t, 2t and 3t here. A separate draw for each
        // component would break these ratios.
        ASSERT_FLOAT_EQ(v.y, 2 * v.x);
        ASSERT_FLOAT_EQ(v.z, 3 * v.x);
    }
}

TEST(ResultTest, OrDefaultFillsOnlyAMissingValue) {
    auto failed = Common::Utils::Result<int>::Fail();
    EXPECT_FALSE(failed.IsExist);
    EXPECT_EQ(failed.OrDefault(7), 7);
    // OrDefault also stores the default in the result, so this check depends on the call before
    // it.
    EXPECT_EQ(failed.Object, 7);
    auto found = Common::Utils::Result<int>::Success(3);
    EXPECT_EQ(found.OrDefault(7), 3);
    EXPECT_EQ(found.Object, 3);
}
