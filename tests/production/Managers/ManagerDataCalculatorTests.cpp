#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ManagersTestSupport.h"
#include "production/Managers/ManagerDataCalculator.h"
#include "production/Managers/ManagerInfo.h"

namespace manager_data_calculator_tests_file {

using namespace managers_tests;

class ManagerDataCalculatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Provided.push_back(Hollin::Beans::Provide<IResearchBoosts>(&m_Research));
        m_Provided.push_back(Hollin::Beans::Provide<IEquipmentEffectController>(&m_Equipment));
        m_Provided.push_back(Hollin::Beans::Provide<IEffectSuperManagersController>(&m_SuperManagers));
    }
    static ManagerInfo Info(ManagerType type) {
        ManagerTypeParams params;
        params.active_time = 20;
        params.cd_time = 60;
        return ManagerInfo(type, ProdParamType::RssPerSec, ProductionGroup::Mine, EffectInfluence::Big, params, 0, "");
    }

    FakeResearch m_Research;
    shaft_tests::FakeEquipment m_Equipment;
    shaft_tests::FakeSuperManagers m_SuperManagers;
    std::vector<engine::Subscription> m_Provided;
    ManagerDataCalculator m_Calculator;
};

// A manager of 20 s active and 60 s cool-down. The equipment that lengthens the ability is
// worn by super managers only; the cool-down equipment has one name for super managers and
// another for the regular ones; the running super-manager effects act on every manager.
TEST_F(ManagerDataCalculatorTest, EquipmentActsOnTheManagersItIsMeantForAndRunningEffectsOnAll) {
    struct Case {
        const char* name;
        ManagerType type;
        std::map<std::string, float> equipment;
        std::map<std::string, float> superManagers;
        float research;  // SlowdownEffectTime
        float active;
        float cooldown;
    };
    const std::map<std::string, float> worn{{"ActiveAbilityTime", 2.0f}, {"SpeedCooldown", 0.5f}, {"SpeedCooldownAllRegularManagers", 0.75f}};
    const Case cases[] = {
        {"plain", ManagerType::MineSpeed, {}, {}, 0, 20, 60},
        {"regular wearing", ManagerType::MineSpeed, worn, {}, 0, 20, 45},
        {"super wearing", ManagerType::Super, worn, {}, 0, 40, 30},
        // Two names of active-time equipment: their bonuses add, less one for the second.
        {"super, both active-time names", ManagerType::Super, {{"ActiveAbilityTime", 1.5f}, {"ActiveAbilityTimeToCountLine", 1.25f}}, {}, 0, 35, 60},
        {"regular, running effects", ManagerType::LoadSpeed, {}, {{"ActiveAbilityTime", 1.5f}, {"SpeedCooldown", 0.5f}}, 0, 30, 30},
        {"super, research and equipment", ManagerType::Super, worn, {}, 0.25f, 50, 30},
    };
    for (const Case& c : cases) {
        m_Equipment.bonuses = c.equipment;
        m_SuperManagers.bonuses = c.superManagers;
        m_Research.boosts = {{TypeBoostInteract::SlowdownEffectTime, c.research}};
        const ManagerInfo info = Info(c.type);
        EXPECT_FLOAT_EQ(m_Calculator.GetActiveTime(info, LineKey::Mine(0)), c.active) << c.name;
        EXPECT_FLOAT_EQ(m_Calculator.GetEffectCooldownTime(info, LineKey::Mine(0)), c.cooldown) << c.name;
    }
}

// The running effects are those of the manager's own line: another line's leave it alone.
TEST_F(ManagerDataCalculatorTest, RunningEffectsOfAnotherLineLeaveTheManagersTimes) {
    const ManagerInfo info = Info(ManagerType::Super);
    for (const LineKey& own : {LineKey::Mine(3), LineKey::Lift(), LineKey::Trade()}) {
        SCOPED_TRACE(own.ToString());
        const LineKey other = own == LineKey::Mine(3) ? LineKey::Trade() : LineKey::Mine(3);
        m_SuperManagers.lineBonuses = {{"ActiveAbilityTime", other, 1.5f}, {"SpeedCooldown", other, 0.5f}};
        EXPECT_FLOAT_EQ(m_Calculator.GetActiveTime(info, own), 20);
        EXPECT_FLOAT_EQ(m_Calculator.GetEffectCooldownTime(info, own), 60);
        m_SuperManagers.lineBonuses = {{"ActiveAbilityTime", own, 1.5f}, {"SpeedCooldown", own, 0.5f}};
        EXPECT_FLOAT_EQ(m_Calculator.GetActiveTime(info, own), 30);
        EXPECT_FLOAT_EQ(m_Calculator.GetEffectCooldownTime(info, own), 30);
    }
}

}  // namespace manager_data_calculator_tests_file
