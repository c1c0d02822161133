/*
 * Checks the saved record of a pass in memory, as JSON and on disk, and the move of a single-pass
 * save into the per-pass records. The takeover tests play whole starts of the game: WriteOldSave
 * leaves an old file, and each Load builds new controllers over the same data directory. Records
 * are read while the DataController runs Initing; the Initing of a pass controller comes later and
 * is the step after which the old file is gone. Leaving that step out stands for a process killed
 * in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "EngineFixture.h"
#include "battlepass/Data/BattlePassBoosterDataController.h"
#include "battlepass/Data/BattlePassData.h"
#include "battlepass/Data/BattlePassDataContainer.h"
#include "battlepass/Data/BattlePassTraningDataController.h"
#include "battlepass/Data/BattlePassWeekendDataController.h"
#include "battlepass/Data/OldPassSaveTakeover.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "core/Timer/TimeMaster.h"
#include "platform/engine/GameObject.h"

namespace battle_pass_data_tests_file {

using Controllers::DataLoading::DataController;

class BattlePassDataTest : public testing_support::EngineTest {};

TEST_F(BattlePassDataTest, StatusListsGrowTogetherToCoverALevelAndNeverShrink) {
    BattlePassData data("booster_pass");
    // Levels are indexes from 0, so covering level 3 takes four entries, 0 to 3, in both lists.
    data.SetLevel(3);
    EXPECT_EQ(data.LevelStatuses().size(), 4u);
    EXPECT_EQ(data.PremiumLevelStatuses().size(), 4u);
    data.SetLevel(2);
    // A negative level changes nothing and is logged with the current size, 4.
    data.SetLevel(-1);
    EXPECT_EQ(data.LevelStatuses().size(), 4u);
    EXPECT_EQ(data.PremiumLevelStatuses().size(), 4u);
    EXPECT_TRUE(m_Log.Contains("target level = -1, count statuses = 4"));
}

TEST_F(BattlePassDataTest, PurchasesCountPerRunAndOverAllRuns) {
    BattlePassData data("booster_pass");
    EXPECT_EQ(data.GetBuyCount(IAppType::Pass), 0);
    // Before the first purchase there is no list at all, which differs from a list with a count of
    // 0. GetBuyCount answers 0 in both situations.
    EXPECT_FALSE(data.CountBuyOffers().has_value());
    // The second argument is added to the count of that product: 1 and 1 give 2, while the pack
    // keeps its own 3.
    data.AddBuyCount(IAppType::Pass, 1);
    data.AddBuyCount(IAppType::Pass, 1);
    data.AddBuyCount(IAppType::BoosterPassPack, 3);
    EXPECT_EQ(data.GetBuyCount(IAppType::Pass), 2);
    EXPECT_EQ(data.GetBuyCount(IAppType::BoosterPassPack), 3);
    EXPECT_EQ(data.GetBuyCount(IAppType::WeekendPass), 0);

    data.AddPoints(70);
    data.SetLevel(2);
    data.MarkCollected(false, 1);
    data.InappData().SetWasBought(true);
    data.SetWasShowOpenPremium();
    // A default date is enough here, because the checks below only ask whether a date is present.
    data.SetStartPass(DateTime{});
    data.SetLastEnter(DateTime{});
    data.SetPassSoonStarted(true);
    data.SetWasInProgress(true);
    data.AddShowCount();
    data.SetState("InProgressState");
    // Ends the run. Progress, collected marks, the premium flag and the start date go, while the
    // facts about the pass itself stay.
    data.Reset();

    EXPECT_EQ(data.Points(), 0);
    EXPECT_TRUE(data.LevelStatuses().empty());
    EXPECT_TRUE(data.PremiumLevelStatuses().empty());
    EXPECT_FALSE(data.InappData().m_WasBought);
    EXPECT_FALSE(data.WasShowOpenPremium());
    EXPECT_FALSE(data.StartPass().has_value());
    EXPECT_EQ(data.GetBuyCount(IAppType::Pass), 0);
    ASSERT_TRUE(data.CountBuyOffers().has_value());
    // The count per run went back to 0, but the entry stays and its general count still holds both
    // purchases. Index 0 is Pass, the first product bought.
    EXPECT_EQ((*data.CountBuyOffers())[0].m_GeneralCount, 2);
    // What outlives a run.
    EXPECT_TRUE(data.LastEnter().has_value());
    EXPECT_TRUE(data.PassSoonStarted());
    EXPECT_TRUE(data.WasInProgress());
    EXPECT_EQ(data.GetShowCount(), 1);
    EXPECT_EQ(data.State(), "InProgressState");
    EXPECT_EQ(data.ID(), "booster_pass");
}

TEST_F(BattlePassDataTest, TheRecordReadsBackWholeAndAnOlderFileGetsDefaults) {
    BattlePassData data("traning_pass");
    data.AddPoints(42);
    // Makes both status lists long enough for index 1 before that entry is marked.
    data.SetLevel(1);
    data.MarkCollected(true, 1);
    data.AddBuyCount(IAppType::Pass, 1);
    // A real time is used so that the comparison below shows the date comes back equal after being
    // written and read.
    data.SetStartPass(Utils::Timer::TimeMaster::Now());
    nlohmann::json stored;
    data.WriteFields(stored);
    // Starts without an id, so the id checked below can only come from the stored record.
    BattlePassData back;
    back.ReadFields(stored);
    EXPECT_EQ(back.Points(), 42);
    // The first argument of MarkCollected picks the track: true went to the premium list.
    EXPECT_TRUE(back.PremiumLevelStatuses()[1].m_Collected);
    EXPECT_EQ(back.GetBuyCount(IAppType::Pass), 1);
    EXPECT_EQ(back.StartPass(), data.StartPass());
    EXPECT_EQ(back.ID(), "traning_pass");

    // A file of the single-pass game: only a few fields.
    BattlePassData old;
    // Absent keys are no error. The id stays empty, and an old premium purchase is only a flag
    // with no purchase count, which is why the takeover has to fill in both.
    old.ReadFields(nlohmann::json{{"m_Points", 12}, {"m_InappData", {{"m_WasBought", true}}}});
    EXPECT_EQ(old.Points(), 12);
    EXPECT_TRUE(old.InappData().m_WasBought);
    EXPECT_TRUE(old.ID().empty());
    EXPECT_FALSE(old.CountBuyOffers().has_value());
}

TEST_F(BattlePassDataTest, TheContainerFindsControllersByPassId) {
    auto* go = engine::GameObject::Create("Passes");
    auto* booster = go->AddComponent<BattlePassBoosterDataController>();
    auto* weekend = go->AddComponent<BattlePassWeekendDataController>();
    // The container is given only the controllers and finds them by the pass id each one reports.
    BattlePassDataContainer container({booster, weekend});
    EXPECT_EQ(container.GetBattlePassDataController("booster_pass"), booster);
    EXPECT_EQ(container.GetBattlePassDataController("weekend_pass"), weekend);
    // An id without a controller gives null and a log entry, so callers must check the result.
    EXPECT_EQ(container.GetBattlePassDataController("traning_pass"), nullptr);
    EXPECT_TRUE(m_Log.Contains("MapBattlePassDataController does not contain an index = traning_pass"));
}

// The save file of the single-pass game, as that game wrote it.
class OldPassController final : public IDataController {
public:
    int LoadOrder() const override { return 0; }
    // Hands over a copy, so the saving side owns what it gets and the record here stays usable.
    std::unique_ptr<Data> GetSave() override { return record.Clone(); }
    // Ignores what is loaded, so the record filled in by the test is what gets written.
    void Load(std::unique_ptr<Data>) override {}
    // The file on disk is named after this, and OldFileThere looks for the same constant.
    std::string_view DataTypeName() const override { return OldPassSaveTakeover::OldControllerTypeName; }
    std::string RecordTypeName() const override { return record.RecordTypeName(); }
    BattlePassData record;
};

class OldSaveTakeoverTest : public testing_support::EngineTest {
protected:
    // What one start of the game created. The pointers are plain references to components and are
    // not to be deleted by the test.
    struct Start {
        DataController* save;
        BattlePassBoosterDataController* booster;
        BattlePassTraningDataController* traning;
        BattlePassWeekendDataController* weekend;
    };

    void WriteOldSave(int points, bool premium) {
        OldPassController old;
        old.record.AddPoints(points);
        old.record.InappData().SetWasBought(premium);
        auto* save = engine::GameObject::Create("OldGame")->AddComponent<DataController>();
        save->SetDataControllers({&old});
        save->Initing();
        // A fatal check leaves only this helper, not the test that called it, and needs the helper
        // to return void.
        ASSERT_TRUE(save->SaveAll());
        // The controller was given a pointer to a local object that dies at the end of this
        // method, so no automatic save may come after it.
        save->StopAutoSave();
    }
    // A start of the game up to the loading of the records.
    Start Load() {
        auto* go = engine::GameObject::Create("Game");
        // The values must follow the member order of Start, and braces evaluate them from left to
        // right.
        Start s{go->AddComponent<DataController>(), go->AddComponent<BattlePassBoosterDataController>(), go->AddComponent<BattlePassTraningDataController>(),
                go->AddComponent<BattlePassWeekendDataController>()};
        // One takeover object is shared by both controllers, so the old save can be handed out
        // once: the first takes it and the other starts empty.
        auto takeover = std::make_shared<OldPassSaveTakeover>();
        takeover->SetDataController(s.save);
        // The takeover must be set before Initing of the DataController, because the records are
        // loaded there.
        s.traning->SetTakeover(takeover);
        s.weekend->SetTakeover(takeover);
        s.save->SetDataControllers({s.booster, s.traning, s.weekend});
        s.save->Initing();
        // From here on the records reach the disk only when a test makes it happen.
        s.save->StopAutoSave();
        return s;
    }
    bool OldFileThere() const { return std::filesystem::exists(m_DataDir / "Data" / (std::string(OldPassSaveTakeover::OldControllerTypeName) + ".data")); }
};

TEST_F(OldSaveTakeoverTest, TheFirstControllerTakesTheOldSaveAndItGoesOnceTheNewRecordsAreOnDisk) {
    WriteOldSave(70, true);
    ASSERT_TRUE(OldFileThere());
    Start s = Load();
    EXPECT_EQ(s.traning->Data().Points(), 70);
    EXPECT_EQ(s.traning->Data().ID(), "traning_pass");
    // The old premium flag became one purchase of Pass, in the count of this run and in the
    // general count.
    EXPECT_EQ(s.traning->Data().GetBuyCount(IAppType::Pass), 1);
    EXPECT_EQ((*s.traning->Data().CountBuyOffers())[0].m_GeneralCount, 1);
    EXPECT_EQ(s.weekend->Data().Points(), 0);
    EXPECT_EQ(s.weekend->Data().ID(), "weekend_pass");
    EXPECT_EQ(s.booster->Data().Points(), 0);
    // The booster controller has no takeover, so nothing of the old save may reach it.
    EXPECT_EQ(s.booster->Data().GetBuyCount(IAppType::Pass), 0);
    // The new records exist only in memory so far, so the old file must still be there.
    EXPECT_TRUE(OldFileThere());

    s.traning->Initing();
    s.weekend->Initing();
    EXPECT_FALSE(OldFileThere());

    Start next = Load();
    // The old file is gone by now, so 70 can only come from the new record; it was written before
    // the deletion.
    EXPECT_EQ(next.traning->Data().Points(), 70);
    EXPECT_EQ(next.traning->Data().GetBuyCount(IAppType::Pass), 1);
    EXPECT_EQ(next.weekend->Data().Points(), 0);
}

TEST_F(OldSaveTakeoverTest, AKillBeforeTheNewRecordsWereSavedLosesNothing) {
    WriteOldSave(55, false);
    Start killed = Load();
    EXPECT_EQ(killed.traning->Data().Points(), 55);
    // Killed here: no save pass, no cleanup.
    EXPECT_TRUE(OldFileThere());

    // The old file was not touched, so the second start takes it again and arrives at the same 55
    // points.
    Start again = Load();
    EXPECT_EQ(again.traning->Data().Points(), 55);
    // The old save had no premium, so no purchase is made up for it.
    EXPECT_EQ(again.traning->Data().GetBuyCount(IAppType::Pass), 0);
    again.traning->Initing();
    EXPECT_FALSE(OldFileThere());
}

TEST_F(OldSaveTakeoverTest, AKillAfterTheSaveButBeforeTheDeletionTakesNothingTwice) {
    WriteOldSave(30, true);
    Start first = Load();
    // Makes the new record differ from the old file, so the next start shows which one was used.
    first.traning->Data().AddPoints(5);
    // The records reach the disk, the deletion does not happen.
    ASSERT_TRUE(first.save->SaveAll());
    ASSERT_TRUE(OldFileThere());

    Start next = Load();
    // 30 taken and 5 added give 35. Reading the old file again would give 30.
    EXPECT_EQ(next.traning->Data().Points(), 35);
    EXPECT_EQ(next.traning->Data().GetBuyCount(IAppType::Pass), 1);
    // The leftover old file must not go to the next controller just because the first one already
    // has its record.
    EXPECT_EQ(next.weekend->Data().Points(), 0);
    // The file is removed at this start although nothing was taken from it.
    next.traning->Initing();
    EXPECT_FALSE(OldFileThere());
}

}  // namespace
