// Ten minutes of a new game on the real lines: three shafts, the lift and the warehouse, a
// manager on every line, upgrades bought at fixed times. The same inputs must give the same
// balance and levels on every run, whatever the frame length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "LineTestSupport.h"
#include "Managers/ManagersTestSupport.h"
#include "Mines/MinesTestSupport.h"
#include "RegisteredComponent.h"
#include "core/RandomSource.h"
#include "production/Mines/MinesController.h"
#include "production/ProductionScenePrefab.h"

namespace mine_determinism_tests_file {

using namespace line_tests;

constexpr int kShafts = 3;
constexpr double kMinutes = 10;

// Shaft i opens for 10 (i + 1); its miners dig 6 in 2 s and walk 2 s each way.
std::shared_ptr<LocationConfig> MakeMineLocation() {
    auto config = mines_tests::MakeLocation(kFirst);
    LocationConfig::LineConfigs lines = *config->ProductionLineConfigs();
    lines.push_back(LiftTable(kFirst));
    lines.push_back(TradeTable(kFirst));
    config->SetProdConfigs(&lines);
    AddLineMilestones(*config);
    config->m_AssetNamesCollection.m_AssetNamesByGroup = {
        {{"mines/test"}, ProductionGroup::Mine}, {{"lifts/test"}, ProductionGroup::Lift}, {{"trades/test"}, ProductionGroup::Trade}};
    return config;
}

struct Upgrade {
    double at;  // seconds into the run
    LineKey line;
    int levels;
};

// Bought when the wallet covers them; a purchase that cannot be paid is skipped the same way
// on every run.
const std::vector<Upgrade> kUpgrades{
    {60, LineKey::Mine(0), 1},  {90, LineKey::Trade(), 1},  {120, LineKey::Lift(), 1},  {150, LineKey::Mine(1), 2},
    {200, LineKey::Mine(2), 1}, {240, LineKey::Trade(), 3}, {300, LineKey::Lift(), 2},  {330, LineKey::Mine(0), 3},
    {400, LineKey::Trade(), 2}, {450, LineKey::Mine(1), 1}, {500, LineKey::Lift(), 4},  {560, LineKey::Mine(2), 2},
};

struct Outcome {
    std::string soft;
    std::vector<int> levels;  // shafts, then the lift, then the warehouse
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* os) {
    *os << "soft=" << outcome.soft << " levels=" << testing::PrintToString(outcome.levels);
}

class MineDeterminismTest : public LineTest, public testing::WithParamInterface<double> {
protected:
    MineDeterminismTest() { m_FakeManagersAndShafts = false; }
    void SetUp() override {
        LineTest::SetUp();
        RegisterLinePrefabs();
        RandomSource::Shared().Seed(20240611u);
        auto big = std::make_shared<BigLocationsConfig>();
        IslandBlock island;
        island.island = Island::Island1;
        island.locations = {MakeMineLocation()};
        big->islands = {island};
        m_Configs->SetBigLocationsConfig(big);
        m_Collector.shaft = shaft_tests::MakeGroup(shaft_tests::MakeTable({{0, 1, 1, 1, 1}}))->ViewConfig();
        m_Wallet.money = BigIntegerWrapper(2000);

        // What the managers and the shafts read beside the line tests' neighbours.
        m_Fakes.Add<IResearchBoosts, IManagerHirePriceBonus>(m_Research);
        m_Fakes.Add<IManagerEquipmentEffects>(m_NoItems);
        m_Fakes.Add<IHardCurrencyController>(m_Hard);
        m_Fakes.Add<IBlockersState>(m_Blockers);
        m_Managers = testing_support::MakeRegistered<ManagerController>("ManagerController");
        m_Managers->big_config = ManagerBigConfig::FromJson(managers_tests::TestConfigJson(), "test");
        m_Lines = ProductionScenePrefab::Build(m_Managers);
        m_Lines.mines->m_LocationConfigs = [this](const LocationKey& key) { return m_Configs->GetLocation(key); };
        // One container holds the lines and the managers, as the game scene's does.
        m_Context = production_tests::WireRegistered<MinesController, LiftController, TradeController, LocationsConfigController>(
            {m_Lines.mines, m_Lines.lift, m_Lines.trade, m_Managers, m_Configs});
        // A new save, started in the scene's order: managers, warehouse, lift, mines.
        std::vector<engine::Component*> order{m_Managers, m_Lines.trade, m_Lines.lift, m_Lines.mines};
        for (auto* component : order) dynamic_cast<IDataController*>(component)->Load(nullptr);
        for (auto* component : order) dynamic_cast<MasterFSM::IControlEntity*>(component)->PreInit();
        for (auto* component : order) dynamic_cast<MasterFSM::IControlEntity*>(component)->Initing();
        for (auto* component : order) dynamic_cast<MasterFSM::IControlEntity*>(component)->PostInit();
    }

    IUpgradable& Line(const LineKey& line) {
        if (line.group == ProductionGroup::Lift) return *m_Lines.lift;
        if (line.group == ProductionGroup::Trade) return *m_Lines.trade;
        return *m_Lines.mines->GetMine(line.id);
    }

    // Shafts bought and a manager hired for each and for the lift and warehouse, as the
    // buy block and the managers window do it.
    void Staff() {
        // The buy block takes the next purchase once the opening animation is over.
        m_Lines.mines->buy_block->animationAddedMine->timeDurationAnim = 1.0f;
        for (int tries = 0; tries < kShafts && m_Lines.mines->GetMinesCount() < kShafts; ++tries) {
            m_Lines.mines->ListenSoftBuy();
            Seconds(1.5);
        }
        ASSERT_EQ(m_Lines.mines->GetMinesCount(), kShafts);
        for (int i = 0; i < kShafts; ++i) m_Managers->ListenBuyManager(LineKey::Mine(i));
        m_Managers->ListenBuyManager(LineKey::Lift());
        m_Managers->ListenBuyManager(LineKey::Trade());
    }

    Outcome Run(double dt) {
        Staff();
        std::size_t next = 0;
        const int frames = static_cast<int>(std::lround(kMinutes * 60 / dt));
        for (int frame = 1; frame <= frames; ++frame) {
            Frames(1, dt);
            const double now = frame * dt;
            for (; next < kUpgrades.size() && kUpgrades[next].at <= now + 1e-9; ++next) {
                IUpgradable& line = Line(kUpgrades[next].line);
                if (m_Wallet.CanBuy(line.GetPriceForLevels(kUpgrades[next].levels))) line.BuyUpgrade(kUpgrades[next].levels);
            }
        }
        Outcome outcome{m_Wallet.money.ToString(), {}};
        for (int i = 0; i < kShafts; ++i) outcome.levels.push_back(m_Lines.mines->GetMine(i)->Level());
        outcome.levels.push_back(m_Lines.lift->Level());
        outcome.levels.push_back(m_Lines.trade->Level());
        return outcome;
    }

    mines_tests::FakeHardWallet m_Hard;
    managers_tests::FakeResearch m_Research;
    managers_tests::NoEquipment m_NoItems;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    ManagerController* m_Managers = nullptr;
    ProductionScenePrefab::Lines m_Lines;
};

TEST_P(MineDeterminismTest, TenMinutesGiveTheRecordedBalanceAndLevels) {
    // Recorded once from a 60 fps run; 1-second frames reach the same figures, as every
    // worker step hands the rest of a long frame on to the next one.
    const Outcome recorded{"1540", {4, 3, 3, 3, 4}};
    EXPECT_EQ(Run(GetParam()), recorded);
    EXPECT_GT(m_Lines.lift->GetProductivity(kFirst), BigIntegerWrapper(0));
    // The first hire of a kind finds no manager of that kind yet, which the rarity draw logs.
    std::vector<std::string> errors = m_Log.Errors();
    std::erase(errors, "managers is null or empty");
    EXPECT_EQ(errors, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Frames, MineDeterminismTest, testing::Values(1.0 / 60, 1.0 / 60, 1.0));

}  // namespace
