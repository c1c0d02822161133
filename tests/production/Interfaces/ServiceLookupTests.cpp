#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "../ShaftTestSupport.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/Beans.h"
#include "production/Managers/WorkCompleteProcessor.h"
#include "production/IResearchBoosts.h"
#include "production/WorkerDataCalculator.h"
#include "production/ProductionParamsUnit.h"
#include "production/Interfaces/IAchievementController.h"
#include "production/Interfaces/ICardsController.h"
#include "production/Interfaces/IEffectSuperManagersController.h"
#include "production/Interfaces/IEquipmentEffectController.h"
#include "production/Interfaces/IUpgradeProductionWindow.h"
#include "production/UpgradeUtils.h"

namespace service_lookup_tests_file {

using namespace shaft_tests;

class ServiceLookupTest : public testing_support::EngineTest {
protected:
    // An analytics bean as the game has one, so lookups of it are answered.
    Hollin::ClassTable::Scoped m_Classes{Hollin::Describe<FakeAnalytics>().Controller().Implements<services::IAnalyticEvents>()};
};

TEST_F(ServiceLookupTest, TheContainerOffersANeutralSourceForEveryBonus) {
    // The production beans the composition root registers.
    Hollin::Register<WorkCompleteProcessor>();
    auto context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
    context->InitContext({});

    auto* passive = Hollin::Beans::Find<IPassiveBoostController>();
    auto* prestige = Hollin::Beans::Find<IPrestigeController>();
    auto* research = Hollin::Beans::Find<IResearchBoosts>();
    WorkerDataCalculator calculator;
    auto* workers = &calculator;
    auto* equipment = Hollin::Beans::Find<IEquipmentEffectController>();
    auto* superManagers = Hollin::Beans::Find<IEffectSuperManagersController>();
    auto* achievements = Hollin::Beans::Find<IAchievementController>();
    auto* managers = Hollin::Beans::Find<IManagerController>();
    // The worn equipment is the equipment's own: without it every bonus is 1.
    EXPECT_EQ(equipment, nullptr);
    // The super managers' effects are their own engine: without it every bonus is 1.
    EXPECT_EQ(superManagers, nullptr);
    // The passive boosts are the super managers' own: without them no boost applies.
    EXPECT_EQ(passive, nullptr);
    // The effect handlers are the game scene's own collector.
    EXPECT_EQ(Hollin::Beans::Find<IEffectHandlersCollector>(), nullptr);
    EXPECT_NE(Hollin::Beans::Find<IWorkCompleteProcessor>(), nullptr);
    EXPECT_NE(Hollin::Beans::Find<services::IAnalyticEvents>(), nullptr);
    // The upgrade window is the game scene's own: without it a tap on a line opens nothing.
    EXPECT_EQ(Hollin::Beans::Find<IUpgradeProductionWindow>(), nullptr);
    // The wallet is the currencies' own: nothing stands in for it.
    EXPECT_EQ(Hollin::Beans::Find<ISoftCurrencyController>(), nullptr);
    // The managers are the game scene's own controller: without it no line has a manager.
    EXPECT_EQ(managers, nullptr);
    // So is prestige: without it no location has a prestige bonus.
    EXPECT_EQ(prestige, nullptr);
    // So are the achievements: without them no bonus is earned.
    EXPECT_EQ(achievements, nullptr);
    // And the research lab: without it nothing is researched.
    EXPECT_EQ(research, nullptr);

    auto table = MakeTable({{0, 2, 5, 10, 3}, {25, 3, 6, 12, 4}});
    ProductionParamsUnit unit(table, workers, ProductionGroup::Mine, nullptr, equipment, superManagers, achievements,
                              {passive, Hollin::Beans::Find<ICardsController>(), prestige, Hollin::Beans::Find<IEffectHandlersCollector>()});
    for (int t = 0; t <= static_cast<int>(ProdParamType::UpgradeCost); ++t) {
        auto type = static_cast<ProdParamType>(t);
        EXPECT_DOUBLE_EQ(unit.GetParamValue(type, 1, LineKey::Mine(0)), table->GetParamValueAtLevel(type, 1)) << ToString(type);
    }
    EXPECT_EQ(UpgradeUtils::GetPriceForLevels(*table, 0, 1, 1.0, ProductionGroup::Mine), BigIntegerWrapper(25));

    // A provided service takes precedence, and only while its subscription lasts.
    FakeManagers placed;
    placed.placed.insert(LineKey::Mine(0));
    {
        auto provided = Hollin::Beans::Provide<IManagerController>(&placed);
        EXPECT_TRUE(Hollin::Beans::Find<IManagerController>()->HasPlacedManager(LineKey::Mine(0)));
    }
    EXPECT_EQ(Hollin::Beans::Find<IManagerController>(), managers);

    auto* analytics = dynamic_cast<FakeAnalytics*>(Hollin::Beans::Find<services::IAnalyticEvents>());
    ASSERT_NE(analytics, nullptr);
    analytics->LogEvent("Shaft3", {{"Level", 4}}, services::AnalyticType::ProductAnalytics);
    ASSERT_EQ(analytics->sent.size(), 1u);
    EXPECT_EQ(analytics->sent[0].parameters, (nlohmann::json{{"Level", 4}}));
}

}  // namespace
