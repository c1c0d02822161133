/*
 * Checks where the balance controller takes its production tables from: the configured lines, a
 * saved record or the remote text held by the loader. Loading writes the replacements into the
 * shared line configs, so the tests look at those configs afterwards. The loader's parsing of the
 * remote text and of element names is tested here as well.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "production/BalanceController.h"
#include "production/LoaderBalance.h"

namespace balance_controller_tests_file {

// Level i costs cost * i, so Rows(3, 100) has the costs 0, 100 and 200. The factor tells the
// tables apart in the checks below.
std::vector<ProdInfo> Rows(int count, double cost) {
    std::vector<ProdInfo> rows;
    for (int i = 0; i < count; ++i) rows.emplace_back(i, cost * i, 1, 1, 10, 1, 0);
    return rows;
}

// Gives each test a controller over five lines, lift, trade and three mines, which all start with
// the same five rows.
class BalanceControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Lines = std::make_shared<AllProductionLineConfig>();
        for (auto key : {LineKey::Lift(), LineKey::Trade(), LineKey::Mine(0), LineKey::Mine(1), LineKey::Mine(2)}) {
            auto config = std::make_shared<ProductionLineConfigOld>(Rows(5, 7));
            config->SetConfig(key, LocationKey());
            m_Lines->configs.push_back(config);
        }
        m_Controller = engine::GameObject::Create("BalanceController")->AddComponent<BalanceController>();
        m_Controller->SetAllProductionLineConfig(m_Lines);
    }
    // Shared with the controller, so the tests see its replacements through this pointer.
    std::shared_ptr<AllProductionLineConfig> m_Lines;
    BalanceController* m_Controller = nullptr;
};

TEST_F(BalanceControllerTest, AFirstStartChangesNoTableAndSavesEmptyLists) {
    m_Controller->PreInit();
    EXPECT_EQ(BalanceController::Instance(), m_Controller);
    // Null stands for a start without a saved record.
    m_Controller->Load(nullptr);
    EXPECT_EQ(m_Lines->LiftLineConfig()->infos.size(), 5u);
    nlohmann::json saved;
    m_Controller->GetSave()->WriteFields(saved);
    EXPECT_EQ(saved, (nlohmann::json{{"NeedDoUpdateBalance", false},
                                     {"LiftInfos", nlohmann::json::array()},
                                     {"TradeInfos", nlohmann::json::array()},
                                     {"MineInfos", nlohmann::json::array()}}));
}

TEST_F(BalanceControllerTest, StoredTablesReplaceOnlyTheirOwnLines) {
    // A cached value of the old table must not survive the replacement.
    EXPECT_EQ(m_Lines->LiftLineConfig()->GetUpgradeCost(0), 7);
    auto record = std::make_unique<BalanceData>();
    record->LiftInfos = Rows(3, 100);
    // Trade and mine 2 are left out on purpose: lines without stored rows have to keep their own.
    record->MineInfos = {ProductionBalance(Rows(2, 50), LineKey::Mine(0)), ProductionBalance(Rows(4, 60), LineKey::Mine(1))};
    // Through the stored form, as the save system hands it over.
    nlohmann::json stored;
    record->WriteFields(stored);
    auto loaded = std::make_unique<BalanceData>();
    loaded->ReadFields(stored);
    m_Controller->Load(std::move(loaded));

    EXPECT_EQ(m_Lines->LiftLineConfig()->infos, Rows(3, 100));
    // The upgrade from level 0 is priced by the row of level 1, which is 100 * 1 here and was 7 *
    // 1 before.
    EXPECT_EQ(m_Lines->LiftLineConfig()->GetUpgradeCost(0), 100);
    EXPECT_EQ(m_Lines->TradeLineConfig()->infos, Rows(5, 7));
    EXPECT_EQ(m_Lines->MineLineConfigById(0)->infos, Rows(2, 50));
    EXPECT_EQ(m_Lines->MineLineConfigById(1)->infos, Rows(4, 60));
    EXPECT_EQ(m_Lines->MineLineConfigById(2)->infos, Rows(5, 7));
}

TEST_F(BalanceControllerTest, TheRemoteTableIsTakenWhenTheLoaderAsksForIt) {
    // No test code creates the loader object; asking for the instance does, and asking again gives
    // the same one.
    auto* loader = LoaderBalance::Instance();
    EXPECT_EQ(loader->GetGameObject()->GetName(), "LoaderBalance");
    EXPECT_EQ(LoaderBalance::Instance(), loader);
    // The text has a quoted header, CRLF line ends and a blank line in the middle, none of which
    // may become a row or an error.
    ASSERT_TRUE(loader->ParseBalanceText(
        "\"Element\",\"Level\",\"Cost\",\"MiningSpeed\",\"WorkerCapacity\",\"WorkersCount\",\"WalkingSpeed\"\r\n"
        "Shaft1,1,0,1,10,1,2\r\nShaft1,2,15,1.5,12,1,2\r\n\r\nLift,1,0,5,40,1,3\r\nShaft2,1,100,2,20,1,2\r\n"
        "Warehouse,1,0,4,50,1,1.5\r\nWarehouse,2,40,4.5,60,2,1.5\r\n"));
    EXPECT_EQ(loader->LiftInfo.size(), 1u);
    // Rows are grouped by element: the two levels of Shaft1 form one entry, and Shaft2 forms the
    // second, with the key of mine 1.
    ASSERT_EQ(loader->MainesInfo.size(), 2u);
    EXPECT_EQ(loader->MainesInfo[1].Key(), LineKey::Mine(1));
    ASSERT_EQ(loader->TradeInfo.size(), 2u);
    // The values are not in column order: walking speed is the last column but comes third in the
    // row, straight after the cost.
    EXPECT_EQ(loader->TradeInfo[1], ProdInfo(2, 40, 1.5, 4.5, 60, 2, 0));
    EXPECT_TRUE(m_Log.Contains("Warehouse parsed"));

    // With this flag set, a load without a record takes the loader's tables, both into the
    // controller's data and into the line configs.
    loader->NeedLoadBalance = true;
    m_Controller->Load(nullptr);
    EXPECT_EQ(m_Controller->Data().TradeInfos.size(), 2u);
    EXPECT_EQ(m_Lines->TradeLineConfig()->infos.size(), 2u);
    EXPECT_EQ(m_Lines->MineLineConfigById(1)->infos.size(), 1u);

    EXPECT_FALSE(loader->ParseBalanceText("head\r\nShaft1,1,0,1\r\n"));
    EXPECT_TRUE(m_Log.Contains("error in check target version e = line 2 has fewer than 7 values"));
    EXPECT_TRUE(loader->MainesInfo.empty());
}

// Shaft numbers start at 1 and mine indexes at 0, so Shaft12 is mine 11. A shaft without a number
// is no element.
TEST(LoaderBalanceTest, ElementNames) {
    EXPECT_EQ(LoaderBalance::ParseElement("Lift"), LineKey::Lift());
    EXPECT_EQ(LoaderBalance::ParseElement("Warehouse"), LineKey::Trade());
    EXPECT_EQ(LoaderBalance::ParseElement("Shaft1"), LineKey::Mine(0));
    EXPECT_EQ(LoaderBalance::ParseElement("Shaft12"), LineKey::Mine(11));
    EXPECT_EQ(LoaderBalance::ParseElement("Shaft"), std::nullopt);
    EXPECT_EQ(LoaderBalance::ParseElement("Tunnel"), std::nullopt);
}

}  // namespace
