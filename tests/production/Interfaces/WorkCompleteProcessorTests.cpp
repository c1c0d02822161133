/*
 * Checks how the end of a work cycle splits a worker's cargo into a share sold at once and a rest
 * that the line keeps. The fixture's miner carries 100 on the second island, where the fake bonus
 * doubles what a sale earns. Processor takes the step from the newest container and wires one
 * without a warehouse if there is none, so StartWarehouse has to run first when a sale is
 * expected.
 */
#include <gtest/gtest.h>

#include "../LineTestSupport.h"
#include "production/Managers/WorkCompleteProcessor.h"
#include "production/Workers/MineWorker.h"

namespace work_complete_processor_tests_file {

using namespace line_tests;

class WorkCompleteProcessorTest : public LineTest {
protected:
    void SetUp() override {
        LineTest::SetUp();
        m_Fakes.Add<IEffectHandlersCollector>(m_Handlers);
        m_Miner = production_tests::Make<MineWorker>("Miner");
        m_Miner->Init(0, nullptr, nullptr, nullptr, nullptr, kOtherIsland, LineKey::Mine(2));
        m_Miner->SetCargoAmount(BigIntegerWrapper(100));
        m_Bonus.bonus[kOtherIsland] = 2;
    }
    // The step as the game scene's container makes it, beside the warehouse when one started.
    IWorkCompleteProcessor& Processor() {
        if (m_Contexts.empty()) Wire(nullptr);
        return production_tests::ProcessorOf(*m_Contexts.back());
    }
    void StartWarehouse() {
        m_Trade = BuildTrade();
        Wire(m_Trade.trade);
        m_Trade.trade->PreInit();
        m_Trade.trade->Initing();
    }

    FakeHandlers m_Handlers;
    MineWorker* m_Miner = nullptr;
    TradeScene m_Trade;
    production_tests::WorkCompleteRegistration m_Registration;
};

TEST_F(WorkCompleteProcessorTest, TheTeleportBoostSellsItsShareAtTheWorkersLocation) {
    StartWarehouse();
    struct Case {
        float boost;
        int kept;
        int sold;  // credited: the share sold times the location's bonus of 2
    };
    // The boost acts as a share held between 0 and 1. At 0.4 the step sells 40, credits 40 x 2 =
    // 80 and returns 60; -1 counts as 0, and 2.5 counts as 1, which credits 200 rather than 500.
    for (const Case& c : {Case{0.0f, 100, 0}, Case{-1.0f, 100, 0}, Case{0.4f, 60, 80}, Case{1.0f, 0, 200}, Case{2.5f, 0, 200}}) {
        m_Wallet.credited.clear();
        m_Passive.boosts[PassiveBoostType::TeleportFromShaftToTrade] = c.boost;
        EXPECT_EQ(Processor().WorkComplete(*m_Miner, LineKey::Mine(2), PassiveBoostType::TeleportFromShaftToTrade), BigIntegerWrapper(c.kept))
            << c.boost;
        if (c.sold == 0) {
            EXPECT_TRUE(m_Wallet.credited.empty()) << c.boost;
            continue;
        }
        ASSERT_EQ(m_Wallet.credited.size(), 1u) << c.boost;
        EXPECT_EQ(m_Wallet.credited[0].first, BigIntegerWrapper(c.sold)) << c.boost;
        EXPECT_EQ(m_Wallet.credited[0].second, Island::Island2);
    }
    // The effect handlers heard of every cycle; the cargo itself stays with the worker.
    EXPECT_EQ(m_Handlers.cycles, 5);
    EXPECT_EQ(m_Miner->CargoAmount(), BigIntegerWrapper(100));
}

TEST_F(WorkCompleteProcessorTest, WithoutAWarehouseTheLineKeepsTheWholeCargo) {
    // A boost of 1 asks for the full share, so the 100 coming back is due to the missing
    // warehouse.
    m_Passive.boosts[PassiveBoostType::TeleportFromLiftToTrade] = 1.0f;
    EXPECT_EQ(Processor().WorkComplete(*m_Miner, LineKey::Lift(), PassiveBoostType::TeleportFromLiftToTrade), BigIntegerWrapper(100));
    EXPECT_TRUE(m_Wallet.credited.empty());
}

}  // namespace
