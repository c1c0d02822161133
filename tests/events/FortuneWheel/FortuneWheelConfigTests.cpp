// The wheel's table and save record: which tables are read, how cells are read, and a record
// written and read back, from a fresh player and from an older file.
#include <gtest/gtest.h>

#include "FortuneWheelTestSupport.h"
#include "SaveRoundTrip.h"
#include "platform/engine/Files.h"

namespace fortune_wheel_config_tests_file {

using namespace fortune_test;

// Each test either parses wheel text built by the shared table helpers and checks the config that
// comes out, or carries a FortuneWheelData through a save. The fixture adds nothing to EngineTest,
// whose captured log lets a test tell which parser refused or fell back.
class FortuneWheelConfigTest : public testing_support::EngineTest {};

TEST_F(FortuneWheelConfigTest, OnlyTheFirstSlotsTableIsReadAndEveryModuleTableInOrder) {
    // The second slots table holds only slot 7, so reading both would give three slots instead of
    // two. The module ids run 4, 0, 9 on purpose: in file order they stay that way, while sorting
    // by id would put 0 first.
    const std::string text = SlotsTable({{1, 10, 0}, {2, 30, 1}}) + SlotsTable({{7, 1, 0}}) + ModuleTable(4, {{0, "Ads", 0, 0, 1}}) +
                             ModuleTable(0, {{0, "Hard", 10, 15, 1}, {2, "Hard", 20, 0, 3}}) + ModuleTable(9, {}) + ExtraTable({{1, 5}});
    auto config = ParseWheel(text);
    ASSERT_TRUE(config && config->SlotsConfig);
    const auto& slots = config->SlotsConfig->GetSlots();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[1]->GetId(), 2);
    EXPECT_FLOAT_EQ(slots[1]->GetWeight(), 30);
    EXPECT_EQ(slots[1]->GetGrade(), 1);
    ASSERT_EQ(slots[1]->GetRewards().size(), 1u);
    // The table helper writes the slot's id as its reward amount, so the trailing 2 shows that
    // this reward came from slot 2's own row.
    EXPECT_EQ(Name(slots[1]->GetRewards()[0].get()), "currency|None|hard|2");
    ASSERT_EQ(config->ModulesOfTryConfigs.size(), 3u);
    EXPECT_EQ(config->ModulesOfTryConfigs[0].Id(), 4);
    EXPECT_EQ(config->ModulesOfTryConfigs[1].Id(), 0);
    EXPECT_EQ(config->ModulesOfTryConfigs[2].Id(), 9);
    // A module table without rows still takes its place in the list, with no steps in it.
    EXPECT_TRUE(config->ModulesOfTryConfigs[2].Configs().empty());
    // This is the row {2, "Hard", 20, 0, 3}: purchases needed, source, price, price without the
    // sale, spins given.
    const auto& step = config->ModulesOfTryConfigs[1].Configs()[1];
    EXPECT_EQ(step.MinAmountPurchases, 2);
    EXPECT_EQ(step.TrySource, FortuneTrySource::Hard);
    EXPECT_EQ(step.Price, 20);
    EXPECT_EQ(step.AmountTrys, 3);
    EXPECT_EQ(config->ModulesOfTryConfigs[1].Configs()[0].PriceWithoutSell, 15);
    ASSERT_TRUE(config->AdditionalRewardConfigs);
    EXPECT_EQ(config->AdditionalRewardConfigs->at(0).AtCountOfTrys(), 5);
}

TEST_F(FortuneWheelConfigTest, CellsAreReadWithTheirDefaultsAndTheIslandAndAmountInLowerCase) {
    // No Grade column and no weight cell; islands and amounts in any case; an unknown method.
    const std::string text = std::string(kHeader) +
                             "Slots{ParseType:Slots},,,,,,\nId,RewardType,RewardIsland,RewardSubtype,RewardAmount,Weight,\n"
                             "3,Currency,ISLAND2,Hard,1E3,,\n4,gems,,0,10,2.5,\n" +
                             std::string(kHeader) +
                             "Module{ParseType:Module},,,,,,\nMinAmountPurchases,Method,Price,PriceWithoutSell,AmountOfTrys,,\n,Video,,,2,,\n,hard,5,,1,,\n";
    auto config = ParseWheel(text);
    ASSERT_TRUE(config && config->SlotsConfig);
    const auto& slots = config->SlotsConfig->GetSlots();
    // The second row has an empty island and still counts as a slot: an empty cell does not drop
    // its row.
    ASSERT_EQ(slots.size(), 2u);
    // The island is matched to its own spelling whatever its case; type and sub-type stay as written.
    EXPECT_EQ(Name(slots[0]->GetRewards()[0].get()), "Currency|Island2|Hard|1e3");
    // The empty weight cell of slot 3 reads as 0, while its neighbour's 2.5 below is kept.
    EXPECT_FLOAT_EQ(slots[0]->GetWeight(), 0);
    // A missing column reads as its default, not as the table's first column.
    EXPECT_EQ(slots[0]->GetGrade(), 0);
    EXPECT_FLOAT_EQ(slots[1]->GetWeight(), 2.5f);
    ASSERT_EQ(config->ModulesOfTryConfigs.size(), 1u);
    // The module's header gives a ParseType and no id, and the id comes out as 0.
    EXPECT_EQ(config->ModulesOfTryConfigs[0].Id(), 0);
    // Only the exact member names are sources; anything else pays with a video.
    EXPECT_EQ(config->ModulesOfTryConfigs[0].Configs()[0].TrySource, FortuneTrySource::Ads);
    EXPECT_EQ(config->ModulesOfTryConfigs[0].Configs()[1].TrySource, FortuneTrySource::Ads);
    // The price is read apart from the source: the row whose method "hard" was not recognised
    // keeps its 5.
    EXPECT_EQ(config->ModulesOfTryConfigs[0].Configs()[1].Price, 5);
    // No extra-rewards table: the config loads, the cycle has none.
    EXPECT_FALSE(config->AdditionalRewardConfigs);
    EXPECT_TRUE(m_Log.Contains("AdditionalRewardConfigParser >>> could not find valid table"));
}

TEST_F(FortuneWheelConfigTest, ATextThatIsNotTheWheelsFails) {
    FortuneWheelConfigParser parser(NamedRewards());
    parser.Init();
    EXPECT_FALSE(parser.TryParse(nullptr, typeid(FortuneWheelConfig)).Success);
    EXPECT_TRUE(m_Log.Contains("FortuneWheelConfigParser >>> config text is null"));
    const std::string table = SlotsTable({{1, 1, 0}});
    // The text is a valid slots table here, so the refusal can only come from the target type.
    EXPECT_FALSE(parser.TryParse(&table, typeid(int)).Success);
    EXPECT_TRUE(m_Log.Contains("FortuneWheelConfigParser >> wrong target type [int]"));
    // A header with no table under it is refused, unlike the extra-rewards table alone further
    // down, which loads.
    EXPECT_FALSE(parser.TryParse(std::string("##Header{Title:2|Columns:3}")).Success);
    // Without slots or modules the config still loads, with neither.
    auto config = ParseWheel(ExtraTable({{1, 2}}));
    ASSERT_TRUE(config);
    EXPECT_FALSE(config->SlotsConfig);
    EXPECT_TRUE(config->ModulesOfTryConfigs.empty());
    EXPECT_TRUE(m_Log.Contains("FortuneModulesConfigParser >>> list is empty"));
}

TEST_F(FortuneWheelConfigTest, TheShippedTableHasATutorialSlotAndAButtonPerModule) {
    auto text = engine::ReadWholeFile(std::string(GAME_ASSETS_DIR) + "/Bundles/common/balance/fortuneWheelConfig.csv");
    auto builtIn = engine::ReadWholeFile(std::string(GAME_ASSETS_DIR) + "/Configs/common/balance/fortuneWheelConfig.csv");
    ASSERT_TRUE(text && builtIn);
    // The two copies are compared whole, so an edit to the balance table has to be made in both.
    EXPECT_EQ(*text, *builtIn);
    auto config = ParseWheel(*text);
    ASSERT_TRUE(config && config->SlotsConfig && config->AdditionalRewardConfigs);
    bool tutorialSlot = false;
    // The tutorial spin asks for this slot by id, and an id the config lacks draws nothing, so the
    // shipped table must keep it.
    for (const auto& slot : config->SlotsConfig->GetSlots()) tutorialSlot |= slot->GetId() == FortuneWheelController::m_TutorialSlotId;
    EXPECT_TRUE(tutorialSlot);
    // These two counts belong to the shipped table and change with it when slots or modules are
    // added or removed.
    EXPECT_EQ(config->SlotsConfig->GetSlots().size(), 12u);
    EXPECT_EQ(config->ModulesOfTryConfigs.size(), 3u);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
}

TEST_F(FortuneWheelConfigTest, TheRecordKeepsItsQueuesAndCountersAcrossASave) {
    FortuneWheelData fresh;
    EXPECT_TRUE(fresh.SlotIds.empty());
    EXPECT_TRUE(fresh.NotShowedAdditionalRewards.empty());
    EXPECT_FALSE(fresh.StartDate);
    EXPECT_FALSE(fresh.IsShowSpinSpinYouWin);
    EXPECT_FALSE(fresh.WasOpenFortuneWheelInThisCycle);

    // The queues, the start date and the opened flag are moved away from the fresh values checked
    // above, so one lost in the save would come back as its default and show.
    FortuneWheelData record;
    record.SlotIds = {3, 9};
    record.NotShowedAdditionalRewards = {2};
    record.AllCountOfTrys = 7;
    // The date is a fixed number of ticks after ZeroDate rather than the current time, so each run
    // saves the same value.
    record.StartDate = SerializedDateTime(FromTicks(ToTicks(ZeroDate()) + 639'000'000'000'000'000LL));
    record.DataOfTrys->ModulesData = {std::make_shared<FortuneWheelModuleOfTrysData>(), std::make_shared<FortuneWheelModuleOfTrysData>()};
    // Only the second module gets purchases, so the check after loading also shows that modules
    // keep their positions.
    record.DataOfTrys->ModulesData[1]->AmountPurchases = 4;
    record.DataOfTrys->LastRestartDate = record.StartDate;
    record.AdditionalRewardsData->CollectedRewardIds = {1, 2};
    record.WasOpenFortuneWheelInThisCycle = true;
    auto loaded = testing_support::RoundTrip(m_DataDir, record);
    // The cast succeeds only if the loader rebuilt the concrete record type. The pointer is
    // borrowed from loaded, which has to stay alive through the checks below.
    auto* back = dynamic_cast<FortuneWheelData*>(loaded.get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->SlotIds, (std::vector<int>{3, 9}));
    EXPECT_EQ(back->NotShowedAdditionalRewards, (std::vector<int>{2}));
    EXPECT_EQ(back->AllCountOfTrys, 7);
    ASSERT_TRUE(back->StartDate);
    EXPECT_EQ(back->StartDate->Data(), record.StartDate->Data());
    ASSERT_EQ(back->DataOfTrys->ModulesData.size(), 2u);
    EXPECT_EQ(back->DataOfTrys->ModulesData[1]->AmountPurchases, 4);
    EXPECT_EQ(back->AdditionalRewardsData->CollectedRewardIds, (std::vector<int>{1, 2}));
    EXPECT_TRUE(back->WasOpenFortuneWheelInThisCycle);

    // A file of an older game that knew only the slot queue and the count.
    FortuneWheelData old;
    // One part is null in the text and others are absent; both cases must leave a usable record.
    old.ReadFields(nlohmann::json::parse(R"({"SlotIds":[5],"AllCountOfTrys":2,"DataOfTrys":null})"));
    EXPECT_EQ(old.SlotIds, (std::vector<int>{5}));
    // An explicit null does not clear the part: the object is there with no modules, so code that
    // goes straight to ModulesData still works. The absent AdditionalRewardsData is kept likewise.
    ASSERT_TRUE(old.DataOfTrys);
    EXPECT_TRUE(old.DataOfTrys->ModulesData.empty());
    EXPECT_TRUE(old.AdditionalRewardsData);
    // The start date is the exception: absent from the file, it stays empty, which is also how a
    // fresh record begins.
    EXPECT_FALSE(old.StartDate);
}

}  // namespace
