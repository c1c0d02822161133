/*
 * Checks the multiplier that a location's balance row gives to each production parameter. The
 * holder combines two sources, the table of factors and the number of active mines at the
 * location, and falls back to 1 when either gives no reason for a change. A fake mine counter lets
 * the tests move the count across the start shaft.
 */
#include <gtest/gtest.h>

#include <map>

#include "EngineFixture.h"
#include "production/BalanceSettings/LocationsBalanceHolder.h"
#include "ProductionTestSupport.h"

namespace locations_balance_holder_tests_file {

using namespace CoreGameplay::BalanceSettings;
using Config::LocationBalanceConfig;
using Config::LocationsBalanceConfig;

// Reports the counts that a test puts in, and 0 for a location without one.
class FakeMines final : public IActiveMinesCounter {
public:
    int GetActiveMinesAtLocation(const LocationKey& location) const override {
        auto it = counts.find(location);
        return it == counts.end() ? 0 : it->second;
    }
    std::map<LocationKey, int> counts;
};

class LocationsBalanceHolderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LocationsBalanceConfig::Map rows;
        // Start shaft 5, production factor 1.5, cost factor 2.
        rows[m_Location] = LocationBalanceConfig(m_Location, 5, 1.5, 2.0);
        m_Holder.SetBalanceConfig(std::make_shared<LocationsBalanceConfig>(rows));
        // The holder gets a plain pointer. Members are destroyed in reverse order, so the holder
        // declared last goes before the counter it points to.
        m_Holder.SetMinesController(&m_Mines);
    }
    LocationKey m_Location{Island::Island2, Location::Location1};
    FakeMines m_Mines;
    LocationsBalanceHolder m_Holder;
};

TEST_F(LocationsBalanceHolderTest, FactorsApplyFromTheStartShaft) {
    // One mine short of the start shaft, so even the parameters that have a factor stay at 1.
    m_Mines.counts[m_Location] = 4;
    for (int t = 0; t < kProdParamTypeCount; ++t)
        EXPECT_EQ(m_Holder.GetMultiplier(static_cast<ProdParamType>(t), 3, LineKey::Mine(0), m_Location), 1) << t;
    // The limit is inclusive: the fifth mine switches the factors on.
    m_Mines.counts[m_Location] = 5;
    struct Case {
        ProdParamType type;
        double expected;
    };
    // The upgrade cost takes the cost factor, the four output parameters take the production
    // factor, and the two cash rewards are left alone.
    for (auto c : {Case{ProdParamType::MoveTime, 1.5}, Case{ProdParamType::RssPerSec, 1.5}, Case{ProdParamType::CargoAmount, 1.5},
                   Case{ProdParamType::WorkersCount, 1.5}, Case{ProdParamType::UpgradeCost, 2.0}, Case{ProdParamType::InstantCash, 1},
                   Case{ProdParamType::PiggyBank, 1}})
        EXPECT_EQ(m_Holder.GetMultiplier(c.type, 0, LineKey::Lift(), m_Location), c.expected) << ToString(c.type);
    // Another location, or no table at all.
    EXPECT_EQ(m_Holder.GetMultiplier(ProdParamType::RssPerSec, 0, LineKey::Lift(), LocationKey()), 1);
    m_Holder.SetBalanceConfig(nullptr);
    EXPECT_EQ(m_Holder.GetMultiplier(ProdParamType::RssPerSec, 0, LineKey::Lift(), m_Location), 1);
}

TEST_F(LocationsBalanceHolderTest, WithoutALocationGivenTheCurrentOneCounts) {
    m_Mines.counts[m_Location] = 9;
    production_tests::FakeLocations locations;
    auto provided = Hollin::Beans::Provide<ILocationsState>(&locations);
    // The fake does not start at the location in the table, so there is no row to apply.
    EXPECT_EQ(m_Holder.GetMultiplier(ProdParamType::UpgradeCost, 0, LineKey::Trade()), 1);
    locations.current = m_Location;
    // The current location is looked up on every call, so the change shows without setting up the
    // holder again.
    EXPECT_EQ(m_Holder.GetMultiplier(ProdParamType::UpgradeCost, 0, LineKey::Trade()), 2.0);
}

}  // namespace
