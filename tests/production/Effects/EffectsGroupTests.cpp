/*
 * Checks how a group of production effects folds into one multiplier. Small effects are summed,
 * big ones are multiplied, and the two results are multiplied together; for a cost the sum is
 * instead a percentage taken off 1. The type of the first effect in the list chooses between these
 * two ways. The tests fill a group either directly or through SetEffect, then read GetEffectsMul,
 * which is 1 for an empty group.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "production/Effects/EffectUtils.h"
#include "production/Effects/EffectsGroup.h"

namespace effects_group_tests_file {

ProductionEffect Effect(EffectSource source, ProdParamType type, EffectInfluence influence, double value) {
    return ProductionEffect(source, type, influence, value);
}

// One row of the table: its effects share a single type, and their sources are left out because
// the loop assigns them.
struct CombineCase {
    const char* name;
    ProdParamType type;
    std::vector<std::pair<EffectInfluence, double>> effects;
    double expected;
};

TEST(EffectsGroupTest, CombinesSmallEffectsBySumAndBigOnesByProduct) {
    using I = EffectInfluence;
    // The small sum has a floor of 1, so 0.5 counts as 1. In the mixed row the bigs give 2 * 1.5 =
    // 3 and the small sum is 3, hence 9. A cost decrease of 20 gives 1 - 20/100 = 0.8.
    const std::vector<CombineCase> cases{
        {"empty", ProdParamType::RssPerSec, {}, 1.0},
        {"two small increases", ProdParamType::RssPerSec, {{I::Small, 2}, {I::Small, 3}}, 5.0},
        {"one big", ProdParamType::CargoAmount, {{I::Big, 1.5}}, 1.5},
        {"small below one is raised to one", ProdParamType::MoveTime, {{I::Small, 0.5}}, 1.0},
        {"big times small sum", ProdParamType::RssPerSec, {{I::Big, 2}, {I::Small, 3}, {I::Big, 1.5}}, 9.0},
        {"cost decrease of 20", ProdParamType::UpgradeCost, {{I::Small, 20}}, 0.8},
        {"cost decrease of 30", ProdParamType::UpgradeCost, {{I::Small, 30}}, 0.7},
    };
    for (const auto& c : cases) {
        EffectsGroup group;
        EffectSource source = EffectSource::Manager;
        for (auto [influence, value] : c.effects) {
            // Different sources, so every effect is kept.
            group.effects.push_back(Effect(source, c.type, influence, value));
            // With three effects the sources run Manager, Card, Manager. Pushing straight into the
            // list keeps both Manager entries, which SetEffect could merge.
            source = source == EffectSource::Manager ? EffectSource::Card : EffectSource::Manager;
        }
        EXPECT_DOUBLE_EQ(group.GetEffectsMul(), c.expected) << c.name;
    }
}

TEST(EffectsGroupTest, FirstEffectsLogicDecidesAndUnknownInfluenceThrows) {
    EffectsGroup group;
    group.effects.push_back(Effect(EffectSource::Manager, ProdParamType::UpgradeCost, EffectInfluence::Small, 10));
    group.effects.push_back(Effect(EffectSource::Card, ProdParamType::RssPerSec, EffectInfluence::Small, 10));
    // Both values count as percentages, 10 + 10 = 20, although the second effect's own type is an
    // increase.
    EXPECT_DOUBLE_EQ(group.GetEffectsMul(), 1.0 - 20.0 / 100.0);

    // The field is overwritten in place, so the bad influence comes to light only when the effects
    // are combined.
    group.effects.back().influence = static_cast<EffectInfluence>(7);
    EXPECT_THROW(group.GetEffectsMul(), std::out_of_range);
}

TEST(EffectsGroupTest, SameSourceUpdatesTheEffectAndRemovalEmptiesTheGroup) {
    EffectsGroup group;
    group.SetEffect(Effect(EffectSource::Manager, ProdParamType::CargoAmount, EffectInfluence::Big, 2));
    group.SetEffect(Effect(EffectSource::Manager, ProdParamType::CargoAmount, EffectInfluence::Big, 3));
    // Had both been kept, the product would be 2 * 3 = 6 instead of 3.
    ASSERT_EQ(group.effects.size(), 1u);
    EXPECT_DOUBLE_EQ(group.GetEffectsMul(), 3.0);

    group.SetEffect(Effect(EffectSource::Card, ProdParamType::CargoAmount, EffectInfluence::Big, 2));
    EXPECT_DOUBLE_EQ(group.GetEffectsMul(), 6.0);
    group.RemoveAllEffectsOfSource(EffectSource::Manager);
    EXPECT_DOUBLE_EQ(group.GetEffectsMul(), 2.0);
    group.RemoveAllEffectsOfSource(EffectSource::Card);
    EXPECT_TRUE(group.effects.empty());
    EXPECT_DOUBLE_EQ(group.GetEffectsMul(), 1.0);
}

TEST(EffectUtilsTest, LogicByTypeAndEmptyEffects) {
    // Running to the type count brings a newly added type in here too, where it is expected to
    // increase unless this line names it.
    for (int t = 0; t < kProdParamTypeCount; ++t) {
        auto type = static_cast<ProdParamType>(t);
        EXPECT_EQ(EffectUtils::GetEffectLogic(type), type == ProdParamType::UpgradeCost ? EffectLogic::Decrease : EffectLogic::Increase);
    }
    EXPECT_THROW(EffectUtils::GetEffectLogic(static_cast<ProdParamType>(10)), std::out_of_range);
    // The constructor itself rejects a bad type, so such an effect can't be built and put into a
    // group.
    EXPECT_THROW(ProductionEffect(EffectSource::Manager, static_cast<ProdParamType>(-1), EffectInfluence::Big, 1), std::out_of_range);

    EXPECT_TRUE(ProductionEffect::EmptyEffect(EffectSource::Card, ProdParamType::MoveTime).IsEmptyEffect());
    // A big 1 multiplies by nothing and counts as empty. A big 0 would wipe out the product and a
    // small 1 adds to the sum, so neither is empty.
    EXPECT_TRUE(Effect(EffectSource::Manager, ProdParamType::MoveTime, EffectInfluence::Big, 1).IsEmptyEffect());
    EXPECT_FALSE(Effect(EffectSource::Manager, ProdParamType::MoveTime, EffectInfluence::Big, 0).IsEmptyEffect());
    EXPECT_FALSE(Effect(EffectSource::Manager, ProdParamType::MoveTime, EffectInfluence::Small, 1).IsEmptyEffect());
}

}  // namespace
