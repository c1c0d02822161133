/*
 * Checks that purchase prices add up to a running total and that the total picks a row from a
 * table of currency ranges. Each test builds a controller on its own game object, joins it to the
 * fixture's notifier and feeds it prices by firing the purchase event. The record saved by one
 * controller can be loaded into another, which plays a restart. The last test reads the table from
 * its text form.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "shop/Cohort/CohortConfigParser.h"
#include "shop/Cohort/CohortController.h"
#include "shop/IPurchaseNotifier.h"

namespace cohort_controller_tests_file {

using Сohort::CohortConfig;
using Сohort::CohortController;
using Сohort::CohortInfo;

class FakeNotifier final : public IPurchaseNotifier {
public:
    engine::Event<const IAppConfig&>& OnPurchaseCompleted() override { return completed; }
    void Buy(float price) { completed.Invoke(IAppConfig(IAppType::NoAds, "p", "", StoreProductType::Consumable, price)); }
    engine::Event<const IAppConfig&> completed;
};

class CohortTest : public testing_support::EngineTest {
protected:
    // The notifier and the table are set before Load and Initing run. A null record, the default,
    // stands for a new player.
    CohortController* Start(std::vector<CohortInfo> rows, std::unique_ptr<Data> record = nullptr) {
        auto* controller = engine::GameObject::Create("CohortController")->AddComponent<CohortController>();
        controller->SetNotifier(&notifier);
        controller->SetConfig(std::make_shared<CohortConfig>(std::move(rows)));
        controller->Load(std::move(record));
        controller->Initing();
        return controller;
    }
    FakeNotifier notifier;
};

TEST_F(CohortTest, TheCohortIsTheFirstRowWhoseUpperBoundHoldsTheTotal) {
    struct Case {
        std::vector<CohortInfo> rows;
        std::vector<float> purchases;
        int cohort;
    };
    // The upper bound is inclusive and -1 leaves the row open at the top: a total of 20 stays in
    // cohort 1, while 19.99 + 0.02 = 20.01 goes on to cohort 2.
    const std::vector<CohortInfo> threeRows{{0, 0, 0}, {1, 0, 20}, {2, 20, -1}};
    // The last three cases cover the odd tables: 60 lies above both bounds and falls back to 0, an
    // open row listed first wins over a later match, and an empty table gives 0.
    const std::vector<Case> cases{
        {threeRows, {}, 0},
        {threeRows, {20}, 1},
        {threeRows, {19.99f, 0.02f}, 2},
        {threeRows, {4.99f}, 1},
        {{{0, 0, 10}, {1, 10, 50}}, {60}, 0},
        {{{3, 0, -1}, {1, 0, 20}}, {}, 3},
        {{}, {5}, 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        auto* controller = Start(cases[i].rows);
        for (float price : cases[i].purchases) notifier.Buy(price);
        EXPECT_EQ(controller->GetCohort(), cases[i].cohort);
        // All cases share one notifier, so this controller goes before the next one is started on
        // it.
        engine::Object::DestroyImmediate(controller->GetGameObject());
    }
}

TEST_F(CohortTest, TheTotalAddsUpInTheRecordAndANewPlayerStartsAtZero) {
    auto* controller = Start({{0, 0, 0}, {1, 0, 20}, {2, 20, -1}});
    EXPECT_EQ(controller->Data().TotalCurrency(), 0);
    notifier.Buy(4.99f);
    notifier.Buy(9.99f);
    // The expected sum is added in float and in purchase order, so both sides round alike.
    EXPECT_EQ(controller->Data().TotalCurrency(), 4.99f + 9.99f);
    auto saved = controller->GetSave();
    engine::Object::DestroyImmediate(controller->GetGameObject());
    controller = Start({{0, 0, 0}, {1, 0, 20}, {2, 20, -1}}, std::move(saved));
    // The saved 14.98 plus 6 is 20.98, which passes the bound of 20; 6 on its own would give
    // cohort 1.
    notifier.Buy(6);
    EXPECT_EQ(controller->GetCohort(), 2);
    // The name starts with two escaped bytes, not with a plain Latin C, so the word typed on a
    // Latin keyboard would not match.
    EXPECT_EQ(controller->DataTypeName(), "\xD0\xA1ohort.CohortController");
}

TEST_F(CohortTest, TheTableIsReadRowByRowWithEmptyCellsAsZero) {
    Сohort::CohortConfigParser parser;
    auto parsed = parser.TryParse("##Header{Columns:2|Start:3}!##,,\nindexCohort,minCurrency,maxCurrency\n0,0,0\n1,,20\n2,20,-1\n");
    ASSERT_TRUE(parsed.Success);
    auto config = std::dynamic_pointer_cast<CohortConfig>(parsed.Value);
    // The header line and the line of column names do not count as rows.
    ASSERT_EQ(config->CohortsInfos.size(), 3u);
    EXPECT_EQ(config->CohortsInfos[1].Index(), 1);
    EXPECT_EQ(config->CohortsInfos[1].MinCurrency(), 0);
    EXPECT_EQ(config->CohortsInfos[2].MaxCurrency(), -1);
}

}  // namespace
