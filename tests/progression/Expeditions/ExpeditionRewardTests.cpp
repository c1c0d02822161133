/*
 * Pins down what an expedition reward grants for a given reward type, and how it draws an amount
 * and a booster group. Both tests start from the same prepared reward: one compares a table of
 * types with the expected grants, the other draws 400 times to check the range and the weighting.
 */
#include <gtest/gtest.h>

#include <set>

#include "EngineFixture.h"
#include "progression/Expeditions/ExpeditionReward.h"

namespace expedition_reward_tests_file {

class ExpeditionRewardTest : public testing_support::EngineTest {
protected:
    static ExpeditionReward Asset() {
        ExpeditionReward reward;
        reward.idReward = 12;
        reward.amountRewardMin = 2;
        reward.amountRewardMax = 5;
        ExpeditionReward::ChanceGroup poor;
        poor.id = 1;
        poor.weight = 3;
        poor.config.id = 38;
        ExpeditionReward::ChanceGroup rich;
        rich.id = 2;
        rich.weight = 1;
        rich.config.id = 40;
        reward.chanceGroups = {poor, rich};
        return reward;
    }
};

TEST_F(ExpeditionRewardTest, EachKindGrantsItsOwnThing) {
    const ExpeditionReward reward = Asset();
    // The 38 is the config id of the first chance group, and soft money is granted as that same
    // booster. Research and chests carry idReward, 12, while hard money carries id 0.
    const struct {
        RewardType type;
        std::optional<RewardRef> granted;
    } cases[] = {
        {RewardType::Boost, RewardRef(RewardType::Boost, 38)},
        {RewardType::MoneySoft, RewardRef(RewardType::Boost, 38)},
        {RewardType::MoneyHard, RewardRef(RewardType::MoneyHard, 0)},
        {RewardType::Research, RewardRef(RewardType::Research, 12)},
        {RewardType::Chest, RewardRef(RewardType::Chest, 12)},
        {RewardType::None, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(reward.RewardOf(c.type), c.granted) << ToString(c.type);
    ExpeditionReward bare;
    EXPECT_FALSE(bare.RewardOf(RewardType::Boost)) << "no booster to give";
    EXPECT_FALSE(bare.GetReward(RewardType::MoneyHard)) << "no reward master in the scene";
}

TEST_F(ExpeditionRewardTest, AmountsAreDrawnBelowTheMaximumAndGroupsByWeight) {
    ExpeditionReward reward = Asset();
    std::set<int> amounts;
    int rich = 0;
    // Weights 3 and 1 give the second group one draw in four, about 100 of 400. The bounds 60 and
    // 140 lie more than four standard deviations away, so chance alone hardly ever fails this.
    for (int i = 0; i < 400; ++i) {
        const int amount = reward.AmountReward();
        EXPECT_EQ(reward.LastAmount(), amount);
        amounts.insert(amount);
        const auto* group = reward.GetRandomBooster();
        ASSERT_TRUE(group);
        if (group->id == 2) ++rich;
    }
    EXPECT_EQ(amounts, (std::set<int>{2, 3, 4}));
    EXPECT_GT(rich, 60);
    EXPECT_LT(rich, 140);
    EXPECT_EQ(reward.GetSpecificBoosterByID(2)->config.id, 40);
    EXPECT_EQ(reward.GetSpecificBoosterByID(7), nullptr);
    reward.chanceGroups.clear();
    EXPECT_EQ(reward.GetRandomBooster(), nullptr);
}

}  // namespace expedition_reward_tests_file
