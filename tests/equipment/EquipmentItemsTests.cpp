// Equipment: the tables, the record, crafting, the effects and the controller.
#include <gtest/gtest.h>

#include "EquipmentItemsTestSupport.h"
#include "equipment/EquipmentSuperManagersCraftController.h"
#include "equipment/Rewards/EquipmentRewardsCollector.h"
#include "equipment/Rewards/ReagentsRewardsCollector.h"
#include "production/Interfaces/IEquipmentEffectController.h"

namespace equipment_items_tests {

namespace equipment_items_tests_file {

using Craft = EquipmentSuperManagersCraftController;
// Written with the escape so that the Cyrillic last letter cannot be mistaken for a Latin y, which
// would match no row of the tables.
const std::string kRare = "Rar\u0443";

// ---------------------------------------------------------------- tables and record

TEST_F(EquipmentItemsScene, TheTablesLinkItemsToTheirRecipesAndEffects) {
    // "none" rows are no items; "none" and empty slots are no recipe elements.
    EXPECT_EQ(Parameters().EquipmentNames, (std::vector<std::string>{"pick", "bag", "lamp", "calm_a", "calm_b", "calm_c", "watch"}));
    EXPECT_FALSE(Parameters().MapConfigEquipments.contains("none"));
    ASSERT_TRUE(Item("bag", "Common"));
    // The bag's second slot reads "none" with count 0, so only A 3 remains in its recipe.
    EXPECT_EQ(Item("bag", "Common")->Recipe().RecipeElementEquipments.size(), 1u);
    EXPECT_FLOAT_EQ(Item("bag", "Common")->Effect()->Value, 0.15f);
    EXPECT_FLOAT_EQ(Item("watch", "Common")->Effect()->Value, 0.0f);  // no value
    // The second element holds a link to the reagent's own row, which exists only once the recipe
    // and reagent tables have been joined.
    EXPECT_EQ(Item("pick", "Zedo")->Recipe().RecipeElementEquipments[1].Resource->Index, "D");
    // The ladder is the view table's row order; an unreadable colour is white.
    EXPECT_EQ(Parameters().RarityManager->Rarity(), (std::vector<std::string>{"Common", kRare, "Zedo"}));
    EXPECT_EQ(Parameters().ViewConfig->Find("Zedo")->SuperManagerCardGlowTopColor, (engine::Color{1, 1, 1, 1}));
    // This colour stands in the title line of the table, not in the Zedo row, yet it can be read
    // from the row's configuration. The green part of #3FBF5A is 0xBF, or 191 of 255.
    EXPECT_NEAR(Parameters().ViewConfig->Find("Zedo")->OkColor.g, 0xBF / 255.0f, 1e-5);
}

// The parsers work on plain text and need no scene. Each of the first three tables repeats a key
// already present, and different values in the other columns do not excuse it: A is refused even
// with another rarity.
TEST(EquipmentTables, ARepeatedKeyOrAMissingLinkRefusesTheTable) {
    EXPECT_FALSE(EquipmentSuperManagersParser().TryParse(std::string(kItems) + "pick,pick,,,pick_1,Common,A,1,,\n").Success);
    EXPECT_FALSE(ResourceSuperManagersParser().TryParse(std::string(kReagents) + "A,a,a,,Zedo\n").Success);
    EXPECT_FALSE(EquipmentEffectsParser().TryParse(std::string(kEffects) + "bag,1,MoveTime,x,1\n").Success);
    // Parsing alone accepts an effect name that no table defines. The missing link shows only when
    // SetEffects is given the effects, here an empty set.
    auto items = std::dynamic_pointer_cast<EquipmentSuperManagersConfig>(
        EquipmentSuperManagersParser().TryParse("##Header{Columns:2|Start:3}!##,,,,,,\nname,name_localize_key,icon_name,drawing_icon_name,effect,rarity\n"
                                                "x,x,,,nothing,Common\n")
            .Value);
    ASSERT_TRUE(items);
    EXPECT_TRUE(items->MapConfigs.at("x").at("Common")->Recipe().RecipeElementEquipments.empty());  // no ResourceCount
    EXPECT_FALSE(items->MapConfigs.at("x").at("Common")->SetEffects({}));
}

// Indices come from a counter that only grows, so after 1 is removed the next item gets 3.
// Managers name their item by index, and a reused one would put a new item on a manager who wore
// the old.
TEST(EquipmentRecord, IndicesAreNeverReusedAndCountsNeverFallBelowZero) {
    EquipmentSuperManagersData data;
    EquipmentSuperManagers pick;
    pick.Name = "pick";
    pick.Rarity = "Common";
    EXPECT_EQ(data.AddEquipment(pick), 1);
    EXPECT_EQ(data.AddEquipment(pick), 2);
    data.RemoveEquipment(1);
    EXPECT_EQ(data.AddEquipment(pick), 3);
    pick.Rarity = "Zedo";
    EXPECT_TRUE(data.UpdateEquipment(2, pick));
    // GetIndexEquipment returns a place in the list, not the item's own index: item 2 moved to
    // place 0 when item 1 was removed, and the upgrade left it there.
    EXPECT_EQ(data.GetIndexEquipment(2), 0);
    EXPECT_EQ(data.GetEquipment(2)->m_Rarity, "Zedo");
    EXPECT_EQ(data.GetCountCraftUpgrade(), 4);  // three added, one upgraded, the removal not counted
    data.AddCountResource("A", 3);
    data.AddCountResource("A", -5);
    // Taking from a reagent that was never held still adds an entry for it, with count 0, so the
    // list ends up with two entries.
    data.AddCountResource("B", -5);
    EXPECT_EQ(data.GetCount("A"), 0);
    EXPECT_EQ(data.m_ResourcesData.size(), 2u);

    // A stored next index below an item held is raised past it.
    nlohmann::json stored;
    data.WriteFields(stored);
    // The items held are 2 and 3, so a stored next index of 2 would hand out a number in use.
    // Reading raises it to 4, one past the highest.
    stored["m_LastIndexEquipment"] = 2;
    // A save without the offers must still load: looking an offer up then gives -1, and the first
    // showing creates its entry.
    stored.erase("m_OfferData");
    EquipmentSuperManagersData back;
    back.ReadFields(stored);
    EXPECT_EQ(back.m_LastIndexEquipment, 4);
    EXPECT_EQ(back.GetIndexOffer("x"), -1);
    back.AddOfferCountShow("x");
    EXPECT_EQ(back.m_OfferData->at(0).m_CountShow, 1);

    // Loading replaces the record instead of merging into it, so the item added just before is
    // gone and the next index is the loaded 4.
    EquipmentSuperManagersDataController controller;
    controller.Data().AddEquipment(pick);
    controller.Load(std::make_unique<EquipmentSuperManagersData>(back));
    EXPECT_EQ(controller.Data().m_LastIndexEquipment, 4);
    class Other final : public Data {
    public:
        Data& SetDefault() override { return *this; }
        DATA_RECORD(Other, "Other", m_X)
        int m_X = 0;
    };
    // A record of another type cannot be used, and the controller then starts a new, empty one
    // whose next index is 1 instead of keeping the previous contents.
    controller.Load(std::make_unique<Other>());
    EXPECT_EQ(controller.Data().m_LastIndexEquipment, 1);
    EXPECT_TRUE(controller.Data().m_EquipmentsData.empty());
}

TEST_F(EquipmentItemsScene, ALostRecordStillHandsOutIndicesTheManagersDoNotWear) {
    ASSERT_TRUE(m_Supers->AddManager(1));
    // The manager's save still names item 4 while the equipment record starts new. Counting from 1
    // again would in time create an item 4 that this manager seemed to wear, so the first new item
    // gets 5.
    Record(1)->SetIndexEquipment(4);
    Restart(m_Supers->GetSave());
    EXPECT_TRUE(m_Equipment->AddEquipment("bag", "Common"));
    EXPECT_EQ(Record().m_EquipmentsData.back().m_Index, 5);
    // The item the manager named is gone: placed on a line, it wears nothing.
    Place(1, LineKey::Mine(0));
    EXPECT_EQ(Record(1)->IndexEquipment(), -1);
}

// ---------------------------------------------------------------- crafting

TEST_F(EquipmentItemsScene, CraftingPaysTheRecipeOnlyWhenEveryReagentIsHeld) {
    struct Case {
        const char* name;
        int a, b;
        bool crafted;
        int aLeft, bLeft;
    };
    // The common pick costs A 10 and B 4. With B one short nothing may be taken, so A stays at 10
    // instead of being paid before B is found missing.
    const Case cases[] = {{"exact amounts", 10, 4, true, 0, 0}, {"one short", 10, 3, false, 10, 3}, {"more than enough", 12, 9, true, 2, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record puts the counter of indices back too, which is why the crafted item has
        // index 1 in each case that succeeds.
        Record() = EquipmentSuperManagersData();
        m_Analytics.sent.clear();
        Give("A", c.a);
        Give("B", c.b);
        m_Equipment->CraftEquipment(*Item("pick", "Common"));
        EXPECT_EQ(Record().m_EquipmentsData.size(), c.crafted ? 1u : 0u);
        EXPECT_EQ(Held("A"), c.aLeft);
        EXPECT_EQ(Held("B"), c.bLeft);
        EXPECT_EQ(Sent("Item_craft"), c.crafted ? 1 : 0);
        if (c.crafted) {
            EXPECT_EQ(Record().m_EquipmentsData[0].m_Index, 1);
        }
    }
}

TEST_F(EquipmentItemsScene, AReagentInTwoSlotsMustBeHeldForBoth) {
    // Held against one slot at a time, 3 would seem enough for 2 twice. The slots must be added up
    // to 4 before anything is paid.
    Give("A", 3);  // the watch asks A 2 twice
    EXPECT_FALSE(Craft::TryCraft(*Item("watch", "Common"), Parameters()));
    EXPECT_EQ(Held("A"), 3);
    Give("A", 1);
    EXPECT_TRUE(Craft::TryCraft(*Item("watch", "Common"), Parameters()));
    EXPECT_EQ(Held("A"), 0);
}

TEST_F(EquipmentItemsScene, UpgradingRaisesOneRarityInPlaceAndStopsAtTheTop) {
    Give("A", 10);
    Give("B", 4);
    ASSERT_TRUE(Craft::TryCraft(*Item("pick", "Common"), Parameters()));
    // A second item stands in the record so that the upgrade has to find the right one by index
    // and leave its place in the list unchanged.
    ASSERT_TRUE(m_Equipment->AddEquipment("bag", "Common"));
    EXPECT_FALSE(Craft::TryUpdate(1, Parameters()));  // A 6, C 3 not held
    Give("A", 6);
    Give("C", 3);
    m_Equipment->UpdateEquipment(1);
    // The window shows the item as it will be after the upgrade, with the recipe of that rarity: A
    // 6 and C 3.
    EXPECT_EQ(m_View.shown, "pick " + kRare);
    EXPECT_EQ(Record().m_EquipmentsData[0].m_Rarity, kRare);
    EXPECT_EQ(Record().m_EquipmentsData[0].m_Index, 1);
    // Counts cannot fall below zero, so a sum of zero means that both reagents are used up.
    EXPECT_EQ(Held("A") + Held("C"), 0);
    EXPECT_EQ(Sent("Item_upgrade"), 1);
    Give("C", 5);
    Give("D", 1);
    ASSERT_TRUE(Craft::TryUpdate(1, Parameters()));
    // The number of windows shown so far is kept, because an item at the top must be turned away
    // before a window opens, not after the player confirms.
    const int shown = m_View.making;
    m_Equipment->UpdateEquipment(1);  // the highest rarity opens nothing
    EXPECT_EQ(m_View.making, shown);
    EXPECT_FALSE(Craft::TryUpdate(1, Parameters()));
}

TEST_F(EquipmentItemsScene, DeletingRefundsHalfOfEveryRecipeUpToTheItemsRarityHighestReagentFirst) {
    struct Case {
        const char* rarity;
        std::vector<std::pair<std::string, int>> refund;
    };
    // C 5 + 3, D 1, A 6 + 10, B 4: the halves, Zedo reagents first, then Rarу, then Common.
    const Case cases[] = {{"Zedo", {{"D", 0}, {"C", 4}, {"A", 8}, {"B", 2}}}, {"Common", {{"A", 5}, {"B", 2}}}};
    // Halving is done on the sum over all rarities and rounds down. C gives (5 + 3) / 2 = 4, where
    // halving each recipe alone would give 2 + 1 = 3. D gives 1 / 2 = 0 and still stays in the
    // list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rarity);
        Record() = EquipmentSuperManagersData();
        // Adding an item directly costs no reagents, so what is held after the deletion is the
        // refund alone.
        ASSERT_TRUE(m_Equipment->AddEquipment("pick", c.rarity));
        m_Equipment->RemoveEquipment(1);
        std::vector<std::pair<std::string, int>> shown;
        for (const auto& element : m_View.refund) shown.emplace_back(element.Resource->Index, element.Count);
        EXPECT_EQ(shown, c.refund);
        EXPECT_TRUE(Record().m_EquipmentsData.empty());
        for (const auto& [reagent, count] : c.refund) EXPECT_EQ(Held(reagent), count);
    }
    // A second confirmation of the same deletion pays nothing.
    EXPECT_FALSE(Craft::TryRemove(1, m_View.refund, Parameters()));
    EXPECT_EQ(Held("A"), 5);
}

// ---------------------------------------------------------------- effects

TEST_F(EquipmentItemsScene, NothingWornGivesExactlyOne) {
    auto* production = Hollin::Beans::Find<IEquipmentEffectController>();
    // Production code reaches the effects through this interface, and it must find the same object
    // that equipping changes.
    ASSERT_EQ(production, m_Effects);
    // The comparison is exact on purpose: a bonus multiplies a parameter, and with nothing worn it
    // must leave that parameter unchanged.
    for (const char* name : {"RssPerSec", "MoveTime", "CargoAmount", "SpeedCooldown", "UpgradeCost"})
        EXPECT_EQ(production->GetBonus(name, LineKey::Mine(0)), 1.0f) << name;
}

TEST_F(EquipmentItemsScene, AWornItemChangesItsLinesParameterByTheTablesValue) {
    ASSERT_TRUE(m_Supers->AddManager(1));
    Place(1, LineKey::Mine(0));
    ASSERT_TRUE(m_Equipment->AddEquipment("pick", "Common"));
    m_Equipment->EquipItem(1, 1);
    EXPECT_EQ(Sent("Item_assignment"), 1);
    EXPECT_EQ(Record(1)->IndexEquipment(), 1);
    // RssPerSec counts while an ability of a wearer of that type runs.
    EXPECT_FLOAT_EQ(m_Effects->GetBonus("RssPerSec", LineKey::Mine(0)), 1.0f);
    m_Managers->ActivateManager(Record(1), LineKey::Mine(0));
    EXPECT_FLOAT_EQ(m_Effects->GetBonus("RssPerSec", LineKey::Mine(0)), 1.1f);
    EXPECT_FLOAT_EQ(m_Effects->GetBonus("RssPerSec", LineKey::Mine(1)), 1.0f);
    // The upgrade swaps the bonus for the new rarity's, once.
    Give("A", 6);
    Give("C", 3);
    m_Equipment->UpdateEquipment(1);
    // The old bonus has to leave when the new one arrives. Keeping both would give 1 + 0.1 + 0.2 =
    // 1.3 instead of 1.2.
    EXPECT_FLOAT_EQ(m_Effects->GetBonus("RssPerSec", LineKey::Mine(0)), 1.2f);
    // Choosing the worn item again takes it off.
    m_Equipment->EquipItem(1, 1);
    EXPECT_EQ(Record(1)->IndexEquipment(), -1);
    // Taking an item off sends no assignment event, so the count stays at the one sent when it was
    // put on.
    EXPECT_EQ(Sent("Item_assignment"), 1);
    EXPECT_FLOAT_EQ(m_Effects->GetBonus("RssPerSec", LineKey::Mine(0)), 1.0f);
}

TEST_F(EquipmentItemsScene, AnItemMovesFromItsWearerAndADeletedItemFreesIt) {
    ASSERT_TRUE(m_Supers->AddManager(1));
    ASSERT_TRUE(m_Supers->AddManager(2));
    Place(1, LineKey::Mine(0));
    Place(2, LineKey::Mine(1));
    ASSERT_TRUE(m_Equipment->AddEquipment("pick", "Common"));
    m_Equipment->EquipItem(1, 1);
    // One item has at most one wearer. Giving it to manager 2 must clear manager 1's index as well
    // as move the effect to the other line.
    m_Equipment->EquipItem(2, 1);
    EXPECT_EQ(Record(1)->IndexEquipment(), -1);
    EXPECT_EQ(Record(2)->IndexEquipment(), 1);
    m_Managers->ActivateManager(Record(2), LineKey::Mine(1));
    EXPECT_FLOAT_EQ(m_Effects->GetBonus("RssPerSec", LineKey::Mine(0)), 1.0f);
    EXPECT_FLOAT_EQ(m_Effects->GetBonus("RssPerSec", LineKey::Mine(1)), 1.1f);
    m_Equipment->RemoveEquipment(1);
    // Deleting a worn item clears the wearer's index and drops the bonus at once, although the
    // ability is still running.
    EXPECT_EQ(Record(2)->IndexEquipment(), -1);
    EXPECT_FLOAT_EQ(m_Effects->GetBonus("RssPerSec", LineKey::Mine(1)), 1.0f);
}

TEST_F(EquipmentItemsScene, TheStrongestCooldownItemCountsForRegularManagersOnly) {
    ASSERT_TRUE(m_Supers->AddManager(1));
    Place(1, LineKey::Mine(0));
    struct Case {
        const char* first;
        const char* second;
        float regular;
    };
    // Equal magnitudes: the earlier registered wins.
    const Case cases[] = {{"calm_a", "calm_b", 0.8f}, {"calm_c", "calm_a", 1.1f}};
    // Only the strongest value counts and the values are not added: -10 and -20 give 0.8, not 0.7.
    // Strength is the size without its sign, so +10 and -10 tie and the first one registered gives
    // 1.1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // Effects of the previous case must be removed first, or its -20 would still be the
        // strongest in the second case.
        m_Effects->RemoveAllEffect();
        Parameters().Data->Data() = EquipmentSuperManagersData();
        ASSERT_TRUE(m_Equipment->AddEquipment(c.first, "Common"));
        ASSERT_TRUE(m_Equipment->AddEquipment(c.second, "Common"));
        for (int index : {1, 2}) {
            // The wearers are made here and handed straight to AddEffect, so two cooldown items
            // can be registered without hiring anyone. Shaft 0 alone then has a super manager, and
            // shaft 1 counts as a regular line.
            SuperManagerData wearer(std::nullopt, 7, ManagerRarity::Common, ::Sex::Female, LineKey::Lift());
            wearer.SetIndexEquipment(index);
            m_Effects->AddEffect(wearer);
        }
        EXPECT_FLOAT_EQ(m_Effects->GetBonus("SpeedCooldownAllRegularManagers", LineKey::Mine(1)), c.regular);
        EXPECT_FLOAT_EQ(m_Effects->GetBonus("SpeedCooldownAllRegularManagers", LineKey::Mine(0)), 1.0f);  // a super manager's line
    }
}

TEST_F(EquipmentItemsScene, ActiveSuperManagersRaiseEveryShaftButNotTheLiftOrWarehouse) {
    ASSERT_TRUE(m_Supers->AddManager(1));
    ASSERT_TRUE(m_Supers->AddManager(2));
    ASSERT_TRUE(m_Supers->AddManager(5));
    Place(1, LineKey::Mine(0));
    Place(2, LineKey::Mine(1));
    Place(5, LineKey::Lift());
    // The pick becomes item 1 and the lamp item 2, the indices used when they are put on. Manager
    // 2 wears nothing but still counts as active for the lamp.
    ASSERT_TRUE(m_Equipment->AddEquipment("pick", kRare));
    ASSERT_TRUE(m_Equipment->AddEquipment("lamp", "Common"));
    m_Equipment->EquipItem(1, 1);
    m_Equipment->EquipItem(5, 2);
    m_Managers->ActivateManager(Record(1), LineKey::Mine(0));
    m_Managers->ActivateManager(Record(2), LineKey::Mine(1));
    m_Managers->ActivateManager(Record(5), LineKey::Lift());
    // 0.2 from the worn pick, 3 × 0.05 from the lamp on every shaft.
    EXPECT_NEAR(m_Effects->GetBonus("RssPerSec", LineKey::Mine(0)), 1.35f, 1e-5);
    // Shaft 1 has no item of its own and gets only the lamp's 3 × 0.05, while the lift, whose
    // manager wears the lamp, gets nothing from it.
    EXPECT_NEAR(m_Effects->GetBonus("RssPerSec", LineKey::Mine(1)), 1.15f, 1e-5);
    EXPECT_FLOAT_EQ(m_Effects->GetBonus("RssPerSec", LineKey::Lift()), 1.0f);
    // Off its line, a manager's line effects go with it, and its ability no longer counts.
    m_Managers->DiscardManager(Record(1), LineKey::Mine(0));
    // Two managers are still active, so the lamp gives 2 × 0.05 = 0.1 even to the shaft that has
    // just lost its manager and the pick's 0.2.
    EXPECT_NEAR(m_Effects->GetBonus("RssPerSec", LineKey::Mine(0)), 1.1f, 1e-5);
}

TEST_F(EquipmentItemsScene, ALocationChangeKeepsOnlyTheItemsOfTheNewLocationsManagers) {
    ASSERT_TRUE(m_Supers->AddManager(1));
    ASSERT_TRUE(m_Supers->AddManager(2));
    Place(1, LineKey::Mine(0));
    ASSERT_TRUE(m_Equipment->AddEquipment("bag", "Common"));
    ASSERT_TRUE(m_Equipment->AddEquipment("bag", "Common"));
    m_Equipment->EquipItem(1, 1);
    // Entering the other location drops the effects registered for home, so the bag on shaft 0
    // gives nothing there while manager 2's bag does.
    Enter(supermanagers_tests::kAway);
    m_Managers->HireManager(Record(2), LineKey::Mine(1));
    m_Equipment->EquipItem(2, 2);
    m_Managers->ActivateManager(Record(2), LineKey::Mine(1));
    EXPECT_FLOAT_EQ(m_Effects->GetBonus("CargoAmount", LineKey::Mine(1)), 1.15f);
    EXPECT_FLOAT_EQ(m_Effects->GetBonus("CargoAmount", LineKey::Mine(0)), 1.0f);
    Enter(supermanagers_tests::kHome);
    EXPECT_FLOAT_EQ(m_Effects->GetBonus("CargoAmount", LineKey::Mine(1)), 1.0f);
    EXPECT_FALSE(Parameters().MapCurrentActiveEffects.contains(LineKey::Mine(1)));
    // The map shows the effects registered for a line even though manager 1's ability was never
    // activated here, so it proves that coming home brought the bag back.
    EXPECT_TRUE(Parameters().MapCurrentActiveEffects.contains(LineKey::Mine(0)));
}

TEST_F(EquipmentItemsScene, AnItemPutOnAManagerOfAnotherLocationWaitsForThatLocation) {
    ASSERT_TRUE(m_Supers->AddManager(1));
    Place(1, LineKey::Mine(0));
    ASSERT_TRUE(m_Equipment->AddEquipment("bag", "Common"));
    Enter(supermanagers_tests::kAway);
    // A line key does not name its location, so shaft 0 here and at home share one key.
    // Registering the bag now would wrongly tie it to the shaft on screen.
    m_Equipment->EquipItem(1, 1);
    // The manager works at home: away, its bag raises no shaft.
    EXPECT_FLOAT_EQ(m_Effects->GetBonus("CargoAmount", LineKey::Mine(0)), 1.0f);
    EXPECT_FALSE(Parameters().MapCurrentActiveEffects.contains(LineKey::Mine(0)));
    Enter(supermanagers_tests::kHome);
    EXPECT_TRUE(Parameters().MapCurrentActiveEffects.contains(LineKey::Mine(0)));
}

// ---------------------------------------------------------------- controller and rewards

TEST_F(EquipmentItemsScene, RewardsBringReagentsAndItemsAndAnUnknownItemIsRefused) {
    auto* object = engine::GameObject::Create("Rewards");
    auto* reagents = object->AddComponent<ReagentsRewardsCollector>();
    auto* items = object->AddComponent<EquipmentRewardsCollector>();
    // The collectors reach the equipment through the container, so they join the scene's.
    m_Extra.insert(m_Extra.end(), {reagents, items});
    Restart(nullptr);
    EXPECT_TRUE(static_cast<IRewardCollector*>(reagents)->CollectReward(std::make_shared<ReagentsReward>("C", "shop", 4).get()));
    EXPECT_EQ(Held("C"), 4);
    ASSERT_TRUE(LastEvent("Reagents_add"));
    // The reward names only the reagent, so the rarity in the event is looked up in the reagent
    // table.
    EXPECT_EQ(LastEvent("Reagents_add")->parameters.at("rarity"), kRare);
    EXPECT_EQ(LastEvent("Reagents_add")->parameters.at("type"), "shop");
    EXPECT_FALSE(static_cast<IRewardCollector*>(reagents)->CollectReward(std::make_shared<ReagentsReward>("Q", "reward", 4).get()));
    EXPECT_TRUE(static_cast<IRewardCollector*>(items)->CollectReward(std::make_shared<EquipmentReward>("pick", "Zedo").get()));
    EXPECT_EQ(Record().m_EquipmentsData.size(), 1u);
    // A rewarded item counts among those crafted or upgraded, but no craft event is sent, since no
    // recipe was paid.
    EXPECT_EQ(Record().GetCountCraftUpgrade(), 1);
    EXPECT_EQ(Sent("Item_craft"), 0);
    // The name exists but not in this rarity, so the pair is unknown. The reward is refused and
    // the list keeps its one item.
    EXPECT_FALSE(static_cast<IRewardCollector*>(items)->CollectReward(std::make_shared<EquipmentReward>("pick", "Legendary").get()));
    EXPECT_EQ(Record().m_EquipmentsData.size(), 1u);
    // The developer minus: -5 of 4 leaves 0 and still reports -5.
    m_Equipment->AddResource("test", "C", -5);
    EXPECT_EQ(Held("C"), 0);
    EXPECT_EQ(LastEvent("Reagents_add")->parameters.at("amount"), -5);
    // C is the only reagent of this rarity, so the total for the rarity falls to 0 together with
    // its count.
    EXPECT_EQ(Parameters().Analytic->GetCountReagentsToType(kRare), 0);
}

TEST_F(EquipmentItemsScene, TheCardSlotShowsTheWornItemOrThePlus) {
    ASSERT_TRUE(m_Supers->AddManager(1));
    auto empty = m_Equipment->GetIEquipmentButtonStateConfig(1);
    ASSERT_TRUE(empty);
    // A manager without an item still gets a slot, which shows a plus. A null result means that
    // there is no slot at all, and the missing view below is such a case.
    EXPECT_TRUE(empty->IsShowPlus());
    ASSERT_TRUE(m_Equipment->AddEquipment("pick", "Common"));
    m_Equipment->EquipItem(1, 1);
    auto worn = m_Equipment->GetIEquipmentButtonStateConfig(1);
    ASSERT_TRUE(worn);
    EXPECT_FALSE(worn->IsShowPlus());
    m_Equipment->SetView(nullptr);
    EXPECT_FALSE(m_Equipment->GetIEquipmentButtonStateConfig(1));  // nowhere to choose an item: no slot
}

}  // namespace
}  // namespace equipment_items_tests
