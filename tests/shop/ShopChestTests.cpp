// The stored chests of the shop: which one the HUD's notification shows, the tutorial's
// chest, and a stored chest that cannot be opened staying stored.
#include <gtest/gtest.h>

#include "ShopTestSupport.h"
#include "shop/CheastConfigs.h"

namespace shop_tests {

namespace shop_chest_tests_file {

// Replaces the shop's chest configs with four plain ones, ids 0 to 3, so the expected ids and
// icons do not depend on the shipped chests.
class ShopChestTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        shop->cheasts.clear();
        for (int id = 0; id < 4; ++id) {
            CheastConfig chest;
            chest.id = id;
            chest.sprites = {"chest_" + std::to_string(id)};
            chest.special_event_icon = "notify_" + std::to_string(id);
            shop->cheasts.push_back(chest);
        }
    }
    std::string Highest() const {
        // Empty when no chest is stored, which the tests read as "none".
        auto highest = shop->GetHigestContainedChest();
        return highest ? std::to_string(highest->Config->id) : "none";
    }
};

TEST_F(ShopChestTest, TheNotificationFollowsTheHighestStoredChestUntilNoneIsLeft) {
    EXPECT_EQ(Highest(), "none");
    // Two chests of id 1 against one of id 3: the higher id wins although fewer of it are stored,
    // and the total counts chests, not kinds.
    shop->AddCheast(1, 2);
    shop->AddCheast(3, 1);
    EXPECT_EQ(Highest(), "3");
    EXPECT_EQ(shop->GetNotifyIcon(), "notify_3");
    EXPECT_EQ(shop->TotalCheastsStored(), 3);
    // Taking the single chest 3 hands the notification back to chest 1, which has to be taken
    // twice before nothing is left.
    ASSERT_TRUE(shop->RemoveCheast(3));
    EXPECT_EQ(Highest(), "1");
    ASSERT_TRUE(shop->RemoveCheast(1));
    ASSERT_TRUE(shop->RemoveCheast(1));
    EXPECT_EQ(Highest(), "none");
    EXPECT_EQ(shop->GetNotifyIcon(), "");
    // Nothing stored: nothing taken, and the count stays at 0.
    EXPECT_FALSE(shop->RemoveCheast(1));
    EXPECT_EQ(shop->GetCheastData(1), 0);
}

TEST_F(ShopChestTest, TheTutorialChestIsStoredOnceAndChestsSurviveARestart) {
    shop->AddTutorialCheastIfNeeded(0, 1);
    shop->AddTutorialCheastIfNeeded(0, 1);
    EXPECT_EQ(shop->GetCheastData(0), 1);
    // Zero and negative amounts add nothing: the count stays at 0 and does not drop to -3.
    shop->AddCheast(2, 0);
    shop->AddCheast(2, -3);
    EXPECT_EQ(shop->GetCheastData(2), 0);
    shop->AddReward(RewardRef(RewardType::Chest, 2), 2, true);
    // The configs are copied and put back on the restarted shop by hand. The stored counts are
    // not, so 1 and 2 below can only have come through the saved record.
    const auto chests = shop->cheasts;
    Restart();
    shop->cheasts = chests;
    EXPECT_EQ(shop->GetCheastData(0), 1);
    EXPECT_EQ(shop->GetCheastData(2), 2);
}

TEST_F(ShopChestTest, AStoredChestWhoseCardsCannotBeDrawnStaysStored) {
    shop->AddCheast(2, 1);
    // No cards controller in this scene.
    EXPECT_FALSE(shop->OpenStoredCheast(2));
    // The chest is given up only if its opening succeeds, so a failed draw costs the player
    // nothing. Chest 0 was never stored and is refused as well.
    EXPECT_EQ(shop->GetCheastData(2), 1);
    EXPECT_FALSE(shop->OpenStoredCheast(0));
}

TEST(CheastConfigsTest, ABrokenChestIsLeftOutAndTheOthersRead) {
    // Of the five rows, the first and the last survive. Id 1 wants 3 different card types out of 2
    // cards, the second id 0 repeats one already read, and id 3 has a price of -1.
    const auto chests = CheastConfigs::Read(R"({"cheasts": [
        {"id": 0, "sprites": ["a"], "cheast_name": "A", "cheastNameLocalization": "A", "price": 5, "rarity": "Common",
         "cards_per_chest": 4, "different_card_types": 2, "values": [{"rarity": "Common", "promice": 1, "weight": 3}]},
        {"id": 1, "sprites": ["b"], "cheast_name": "B", "cheastNameLocalization": "B", "price": 5, "rarity": "Rare",
         "cards_per_chest": 2, "different_card_types": 3, "values": []},
        {"id": 0, "sprites": ["c"], "cheast_name": "C", "cheastNameLocalization": "C", "price": 5, "rarity": "Rare",
         "cards_per_chest": 2, "different_card_types": 1, "values": []},
        {"id": 3, "sprites": ["d"], "cheast_name": "D", "cheastNameLocalization": "D", "price": -1, "rarity": "Rare",
         "cards_per_chest": 2, "different_card_types": 1, "values": []},
        {"id": 4, "sprites": ["e"], "cheast_name": "E", "cheastNameLocalization": "E", "price": 9, "rarity": "Legendary",
         "cards_per_chest": 9, "different_card_types": 1, "legendary_chance": 12.5, "values": [{"rarity": "Zedo", "weight": 1}]}]})",
                                            "test");
    ASSERT_EQ(chests.size(), 2u);
    EXPECT_EQ(chests[0].cheast_name, "A");
    // The row names no event icon, so its first sprite is used.
    EXPECT_EQ(chests[0].special_event_icon, "a");
    EXPECT_EQ(chests[1].id, 4);
    EXPECT_EQ(chests[1].rarity, RarityObject::Legendary);
    EXPECT_FLOAT_EQ(chests[1].legendary_chance, 12.5f);
    // An array at the root, where an object is expected, gives an empty list and no exception.
    EXPECT_TRUE(CheastConfigs::Read("[1, 2]", "test").empty());
}

TEST(CheastConfigsTest, TheShippedChestsReadWhole) {
    const auto chests = CheastConfigs::LoadBuiltIn();
    ASSERT_EQ(chests.size(), 4u);
    for (int id = 0; id < 4; ++id) EXPECT_EQ(chests[static_cast<std::size_t>(id)].id, id);
}

}  // namespace
}  // namespace shop_tests
