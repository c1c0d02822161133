#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "EngineFixture.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/Beans.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/GameObject.h"

namespace beans_tests_file {

class IWallet {
public:
    virtual ~IWallet() = default;
    virtual int Money() const = 0;
};
class IClock {
public:
    virtual ~IClock() = default;
};

class FixedWallet final : public IWallet {
public:
    explicit FixedWallet(int money = 0) : money(money) {}
    int Money() const override { return money; }
    int money;
};

// What the composition root registers until the real wallet exists.
class WalletStandin final : public IWallet {
public:
    int Money() const override { return -1; }
};

// A scene controller that enters itself when it preloads, under both its interfaces.
class Bank final : public SoloController<Bank>, public IWallet, public IClock {
public:
    void Preload() { SetInstance(this); }
    int Money() const override { return 100; }
};
HOLLIN_CLASS(Bank, .MonoController().Implements<IWallet, IClock>());

using BeansTest = testing_support::EngineTest;

TEST_F(BeansTest, AMissIsNullAndRecordedAndAProvidedObjectIsFoundUntilItsEntryEnds) {
    EXPECT_EQ(Hollin::Beans::Find<IWallet>(), nullptr);
    ASSERT_EQ(Hollin::Beans::Missed().size(), 1u);
    EXPECT_EQ(Hollin::Beans::Missed()[0], std::type_index(typeid(IWallet)));

    FixedWallet first(1), second(2);
    auto a = Hollin::Beans::Provide<IWallet>(&first);
    {
        auto b = Hollin::Beans::Provide<IWallet>(&second);
        EXPECT_EQ(Hollin::Beans::Find<IWallet>(), &second);  // the last one given wins
        EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(IWallet)), std::type_index(typeid(FixedWallet)));
    }
    EXPECT_EQ(Hollin::Beans::Find<IWallet>(), &first);
    a.Reset();
    EXPECT_EQ(Hollin::Beans::Find<IWallet>(), nullptr);
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(IWallet)), std::type_index(typeid(void)));
}

TEST_F(BeansTest, AControllerEntersUnderItsInterfacesWhenItPreloadsAndLeavesWhenDestroyed) {
    auto* bank = engine::GameObject::Create("Bank")->AddComponent<Bank>();
    EXPECT_EQ(Hollin::Beans::Find<IWallet>(), nullptr);
    bank->Preload();
    EXPECT_EQ(Hollin::Beans::Find<Bank>(), bank);
    EXPECT_EQ(Hollin::Beans::Find<IWallet>(), static_cast<IWallet*>(bank));
    EXPECT_EQ(Hollin::Beans::Find<IClock>(), static_cast<IClock*>(bank));
    engine::Object::Destroy(bank->GetGameObject());
    Frames(1);
    EXPECT_EQ(Hollin::Beans::Find<IWallet>(), nullptr);
    EXPECT_EQ(Hollin::Beans::Find<Bank>(), nullptr);
}

TEST_F(BeansTest, TheContainersBeansAnswerBelowLiveControllersAndProvidedObjects) {
    Hollin::ClassTable::Scoped classes{Hollin::Describe<WalletStandin>().Controller().Implements<IWallet>()};
    auto context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
    context->InitContext({});
    IWallet* standin = Hollin::Beans::Find<IWallet>();
    ASSERT_NE(standin, nullptr);
    EXPECT_EQ(standin->Money(), -1);

    // A scene's controller shadows the stand-in from its preload on, before the container's
    // step for the scene has taken it in.
    auto* bank = engine::GameObject::Create("Bank")->AddComponent<Bank>();
    bank->Preload();
    EXPECT_EQ(Hollin::Beans::Find<IWallet>()->Money(), 100);
    // A bean the container builds later does not push the controller aside.
    context->ConfigureBeansInContext(Hollin::ContextOf<Hollin::GlobalContext>());
    EXPECT_EQ(Hollin::Beans::Find<IWallet>()->Money(), 100);
    {
        FixedWallet fake(7);
        auto entry = Hollin::Beans::Provide<IWallet>(&fake);
        EXPECT_EQ(Hollin::Beans::Find<IWallet>()->Money(), 7);
    }
    engine::Object::DestroyImmediate(bank->GetGameObject());
    EXPECT_EQ(Hollin::Beans::Find<IWallet>(), standin);
}

TEST_F(BeansTest, AnEngineResetEmptiesTheIndex) {
    FixedWallet wallet(3);
    auto entry = Hollin::Beans::Provide<IWallet>(&wallet);
    EXPECT_EQ(Hollin::Beans::Find<IWallet>(), &wallet);
    engine::Engine::Get().Reset(m_Clock);
    EXPECT_EQ(Hollin::Beans::Find<IWallet>(), nullptr);
    EXPECT_EQ(Hollin::Beans::Missed().size(), 1u);
}

}  // namespace
