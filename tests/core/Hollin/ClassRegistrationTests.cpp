#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <typeindex>
#include <vector>

#include "EngineFixture.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/Beans.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/GameObject.h"

namespace class_registration_tests_file {

using namespace Hollin;

int g_ListedMade = 0;
int g_UnlistedMade = 0;
int g_HelperMade = 0;

class IGreeter {
public:
    virtual ~IGreeter() = default;
};
class IFarewell {
public:
    virtual ~IFarewell() = default;
};

// Described beside it, as every game class is, and registered by the test.
class ListedGreeter final : public IGreeter {
public:
    ListedGreeter() { ++g_ListedMade; }
};
HOLLIN_CLASS(ListedGreeter, .Controller().Implements<IGreeter>());

// Described the same way, its header included, but no one registers it.
class UnlistedGreeter final : public IGreeter, public IFarewell {
public:
    UnlistedGreeter() { ++g_UnlistedMade; }
};
HOLLIN_CLASS(UnlistedGreeter, .Controller().Implements<IGreeter, IFarewell>());

class Helper final {
public:
    Helper() { ++g_HelperMade; }
};
HOLLIN_CLASS(Helper, .Controller());

// A scene component that enters itself when it preloads; nobody registers its class.
class Porter final : public SoloController<Porter>, public IFarewell {
public:
    void Preload() { SetInstance(this); }
};
HOLLIN_CLASS(Porter, .MonoController().Implements<IFarewell>());

std::vector<std::type_index> OrderOf(const std::vector<std::type_index>& types) {
    std::vector<std::type_index> order;
    for (auto& info : ClassTable::All())
        if (std::find(types.begin(), types.end(), info->type) != types.end()) order.push_back(info->type);
    return order;
}

class ClassRegistrationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_ListedMade = g_UnlistedMade = g_HelperMade = 0;
    }
    // What a test registers stays out of the other tests of this program.
    void TearDown() override {
        for (std::type_index type : {std::type_index(typeid(ListedGreeter)), std::type_index(typeid(UnlistedGreeter)),
                                     std::type_index(typeid(Helper)), std::type_index(typeid(Porter))})
            ClassTable::Remove(type);
        EngineTest::TearDown();
    }
    static std::shared_ptr<ApplicationContext> Boot() {
        auto context = ApplicationContext::Create(std::nullopt, std::nullopt, true);
        context->InitContext({});
        return context;
    }
};

TEST_F(ClassRegistrationTest, ADescribedClassThatNoOneRegistersIsNotInTheTableAndNeverMade) {
    Register<ListedGreeter>();
    EXPECT_EQ(ClassTable::Find(typeid(UnlistedGreeter)), nullptr);
    EXPECT_EQ(ClassTable::FindByName(QualifiedTypeName<UnlistedGreeter>()), nullptr);

    auto context = Boot();
    EXPECT_EQ(g_UnlistedMade, 0);
    EXPECT_EQ(g_ListedMade, 1);
    // The only greeter the container knows is the registered one, so the lookup is not ambiguous.
    EXPECT_NE(dynamic_cast<ListedGreeter*>(context->GetBean<IGreeter>()), nullptr);
    EXPECT_EQ(Beans::Find<IFarewell>(), nullptr);
}

TEST_F(ClassRegistrationTest, RegisteringAgainKeepsTheFirstEntryAndItsPlace) {
    Register<ListedGreeter, Helper>();
    auto first = ClassTable::Find(typeid(ListedGreeter));
    ASSERT_NE(first, nullptr);
    Register<Helper, ListedGreeter>();

    EXPECT_EQ(ClassTable::Find(typeid(ListedGreeter)), first);
    EXPECT_EQ(OrderOf({typeid(Helper), typeid(ListedGreeter)}),
              (std::vector<std::type_index>{typeid(ListedGreeter), typeid(Helper)}));
    EXPECT_EQ(first->interfaces, std::vector<std::string>{QualifiedTypeName<IGreeter>()});
    ASSERT_TRUE(first->controller.has_value());

    Boot();
    EXPECT_EQ(g_ListedMade, 1);
    EXPECT_EQ(g_HelperMade, 1);
}

TEST_F(ClassRegistrationTest, AnUnregisteredComponentIsFoundUnderItsOwnInterfacesButStaysOutOfTheTable) {
    auto* porter = engine::GameObject::Create("Porter")->AddComponent<Porter>();
    porter->Preload();
    EXPECT_EQ(Beans::Find<IFarewell>(), static_cast<IFarewell*>(porter));
    EXPECT_EQ(ClassTable::Find(typeid(Porter)), nullptr);
}

// The lookup by an object's type remembers its answers by address; each change of the table
// must reach it, the answer "not registered" included.
TEST_F(ClassRegistrationTest, ALookupByTypeFollowsEveryChangeOfTheTable) {
    const std::type_info& listed = typeid(ListedGreeter);
    EXPECT_EQ(ClassTable::Find(listed), nullptr);
    Register<ListedGreeter>();
    auto entry = ClassTable::Find(listed);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry, ClassTable::Find(std::type_index(listed)));
    ClassTable::Remove(listed);
    EXPECT_EQ(ClassTable::Find(listed), nullptr);
    {
        ClassTable::Scoped scoped{Describe<Helper>().Controller()};
        EXPECT_NE(ClassTable::Find(typeid(Helper)), nullptr);
    }
    EXPECT_EQ(ClassTable::Find(typeid(Helper)), nullptr);
}

}  // namespace class_registration_tests_file
