/*
 * Covers the container that finds a line's controller by its production group, and the calculator
 * that turns research boosts into worker multipliers. The container test describes fake
 * controllers in a class table, builds an application context over them and queries the container
 * it has wired. The calculator tests need no scene: a research fake backed by a map is either
 * handed to the constructor or registered as a bean.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "RegisteredComponent.h"
#include "core/Hollin/ApplicationContext.h"
#include "production/ProductionControllersContainer.h"
#include "production/WorkerDataCalculator.h"

using namespace Hollin;

namespace {

// The smallest controller the container can sort: only the group carries meaning, and a subclass
// fixes it. The other overrides return null, empty or constant values, with -1 as the level,
// because the lookup tests don't depend on them.
class FakeLine : public engine::Component, public IProductionController {
public:
    explicit FakeLine(ProductionGroup group) : m_Group(group) {}
    ProductionGroup Group() const override { return m_Group; }
    engine::Event<int, int>& OnUpgraded() override { return m_OnUpgraded; }
    Worker* GetWorker(int) override { return nullptr; }
    Utility::Datas::BigIntegerWrapper GetProductivity(const LocationKey&) override { return {}; }
    LineUpgradeButton* GetUpgradeButton(int) override { return nullptr; }
    Utility::UIElements::CustomEventTrigger* GetProductionTrigger(int) override { return nullptr; }
    int GetLevelAtLine(int) override { return -1; }
    int GetMaxLevel(int) override { return 0; }
    Utility::Datas::BigIntegerWrapper GetValueAtLine(int) override { return {}; }
    std::vector<EffectAtLine> GetAllEffects() override { return {}; }

private:
    ProductionGroup m_Group;
    engine::Event<int, int> m_OnUpgraded;
};
class FakeMines final : public FakeLine {
public:
    FakeMines() : FakeLine(ProductionGroup::Mine) {}
};
class FakeLift final : public FakeLine {
public:
    FakeLift() : FakeLine(ProductionGroup::Lift) {}
};
// Shares its group with FakeLift but is a class of its own, so it gets its own class table entry
// and its own name in the log.
class SecondLift final : public FakeLine {
public:
    SecondLift() : FakeLine(ProductionGroup::Lift) {}
};

class ProductionControllersContainerTest : public testing_support::EngineTest {
protected:
    // Each fake is described as an implementation of IProductionController, the interface under
    // which the container collects its list. As a member of the fixture, the registration lasts as
    // long as one test.
    ClassTable::Scoped m_Classes{Describe<FakeMines>().MonoController().Implements<IProductionController>(),
                                 Describe<FakeLift>().MonoController().Implements<IProductionController>(),
                                 Describe<SecondLift>().MonoController().Implements<IProductionController>()};

    template <typename T>
    T* Make() {
        // The object is named after its class, which lets the expected log text refer to the
        // duplicate as [SecondLift].
        return testing_support::AddRegistered<T>(engine::GameObject::Create(engine::ShortTypeName(typeid(T))));
    }
};

}  // namespace

TEST_F(ProductionControllersContainerTest, FindsTheControllerOfALineKeysGroupAndKeepsTheFirstOfADuplicateGroup) {
    auto* mines = Make<FakeMines>();
    auto* lift = Make<FakeLift>();
    auto* secondLift = Make<SecondLift>();
    auto* container = Make<ProductionControllersContainer>();
    auto context = ApplicationContext::Create(std::nullopt, std::nullopt, true);
    // The order matters: lift stands before secondLift, so lift is the one expected to keep the
    // group.
    context->InitContext({mines, lift, secondLift, container});

    // The container filled the list and called Init.
    auto* bean = context->GetBean<IProductionControllersContainer>();
    ASSERT_EQ(bean, container);
    EXPECT_EQ(container->GetProductionController(LineKey::Mine(4).group), mines);
    EXPECT_EQ(container->GetProductionController(LineKey::Lift().group), lift);
    EXPECT_TRUE(m_Log.Contains("ProductionControllersContainer >>> map is already contains controller for production group Lift duplicate: [SecondLift]"));

    // The duplicate message is dropped here, so that the comparison below sees only what the
    // failed lookup logs.
    m_Log.Clear();
    // No controller of the Trade group was given, so the lookup returns null and also logs an
    // error.
    EXPECT_EQ(container->GetProductionController(LineKey::Trade().group), nullptr);
    EXPECT_EQ(m_Log.Errors(), std::vector<std::string>{"ProductionControllersContainer >>> map doesn't contains controller with group [Trade]]"});
}

namespace {
class FakeResearch final : public IResearchBoosts {
public:
    // A pair without an entry yields 0, which means no boost and leads to a multiplier of 1.
    float GetBoostInteract(TypeBoostInteract type, ProductionGroup group) const override {
        auto it = values.find({type, group});
        return it == values.end() ? 0.0f : it->second;
    }
    std::map<std::pair<TypeBoostInteract, ProductionGroup>, float> values;
};
}  // namespace

// The multiplier is 1 plus the boost, and a sum below 0 is replaced by 1. For Mine, a MoveSpeed of
// 0.25 gives 1.25 and a WorkSpeed of -0.5 gives 0.5, which is kept because it is still positive.
// For Lift, -1.5 gives -0.5 and therefore 1.
TEST(WorkerDataCalculatorTest, ResearchBoostsBecomeWorkerMultipliersNeverBelowOne) {
    FakeResearch research;
    research.values[{TypeBoostInteract::MoveSpeed, ProductionGroup::Mine}] = 0.25f;
    research.values[{TypeBoostInteract::WorkSpeed, ProductionGroup::Mine}] = -0.5f;
    research.values[{TypeBoostInteract::LoadCapacity, ProductionGroup::Trade}] = 1.5f;
    research.values[{TypeBoostInteract::MoveSpeed, ProductionGroup::Lift}] = -1.5f;
    // This boost is set so that the UpgradeCost case proves something: the calculator must still
    // answer 1 there, not 1.3.
    research.values[{TypeBoostInteract::CheapeningUpgrade, ProductionGroup::Mine}] = 0.3f;
    WorkerDataCalculator calculator(&research);

    struct Case {
        ProductionGroup group;
        ProdParamType type;
        float expected;
    };
    const Case cases[] = {
        {ProductionGroup::Mine, ProdParamType::MoveTime, 1.25f},
        {ProductionGroup::Mine, ProdParamType::RssPerSec, 0.5f},
        {ProductionGroup::Trade, ProdParamType::CargoAmount, 2.5f},
        {ProductionGroup::Lift, ProdParamType::MoveTime, 1.0f},  // -1.5 + 1 is below 0
        {ProductionGroup::Mine, ProdParamType::UpgradeCost, 1.0f},
        {ProductionGroup::Mine, ProdParamType::WorkersCount, 1.0f},
        {ProductionGroup::Trade, ProdParamType::MoveTime, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(calculator.GetBoost(c.group, c.type), c.expected) << ToString(c.group) << " " << ToString(c.type);
}

TEST(WorkerDataCalculatorTest, ReadsTheResearchRegisteredAtTheTimeOfTheCall) {
    // Built without research, the calculator answers 1 until a bean is registered. It has to look
    // the bean up on each call: the same object, created before the registration, must then return
    // 1 + 0.5 = 1.5.
    WorkerDataCalculator calculator;
    EXPECT_FLOAT_EQ(calculator.GetBoost(ProductionGroup::Mine, ProdParamType::MoveTime), 1.0f);
    FakeResearch research;
    research.values[{TypeBoostInteract::MoveSpeed, ProductionGroup::Mine}] = 0.5f;
    auto provided = Hollin::Beans::Provide<IResearchBoosts>(&research);
    EXPECT_FLOAT_EQ(calculator.GetBoost(ProductionGroup::Mine, ProdParamType::MoveTime), 1.5f);
}
