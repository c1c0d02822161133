/*
 * Checks the index that Beans::Find reads, which leads from an interface to a live object and
 * works with or without a container. Entries come from Provide, whose returned handle ends the
 * entry, from controllers that call SetInstance, and from beans the container builds; the first
 * two kinds answer before the container's. FakeBeans goes further and puts a test object in both
 * the index and the class table, so injected fields receive it too. The wallet classes return
 * different Money values so that a test can tell which object answered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "EngineFixture.h"
#include "FakeBeans.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/Beans.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/HollinException.h"
#include "core/Hollin/Inject.h"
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
    // SetInstance is the call that puts the object into the index; adding the component alone does
    // not.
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
        // The answer is the object's own class, not the interface it was provided under; with no
        // entry left it is typeid(void), as checked below.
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
    // The two interfaces are separate base subobjects, so their addresses can differ from the
    // bank's own; the casts check that the index hands out each pointer properly adjusted.
    EXPECT_EQ(Hollin::Beans::Find<IWallet>(), static_cast<IWallet*>(bank));
    EXPECT_EQ(Hollin::Beans::Find<IClock>(), static_cast<IClock*>(bank));
    engine::Object::Destroy(bank->GetGameObject());
    // Destroy takes effect with a frame, so one has to pass before the entry is gone;
    // DestroyImmediate, used further down, needs none.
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
    // The bank is not handed to the context at all, so the new answer comes from SetInstance
    // alone.
    bank->Preload();
    EXPECT_EQ(Hollin::Beans::Find<IWallet>()->Money(), 100);
    // A bean the container builds later does not push the controller aside.
    context->ConfigureBeansInContext(Hollin::ContextOf<Hollin::GlobalContext>());
    EXPECT_EQ(Hollin::Beans::Find<IWallet>()->Money(), 100);
    {
        FixedWallet fake(7);
        // Declared after fake, so the entry ends before the object it points to.
        auto entry = Hollin::Beans::Provide<IWallet>(&fake);
        EXPECT_EQ(Hollin::Beans::Find<IWallet>()->Money(), 7);
    }
    engine::Object::DestroyImmediate(bank->GetGameObject());
    // With the fake's and the bank's entries gone, the container's bean shows through again, the
    // same object as at the start.
    EXPECT_EQ(Hollin::Beans::Find<IWallet>(), standin);
}

TEST_F(BeansTest, AnEngineResetEmptiesTheIndex) {
    FixedWallet wallet(3);
    auto entry = Hollin::Beans::Provide<IWallet>(&wallet);
    EXPECT_EQ(Hollin::Beans::Find<IWallet>(), &wallet);
    // The handle is still held at this point, so the empty index is the work of the reset. The one
    // miss counted below is the lookup right after it, since the earlier lookup succeeded.
    engine::Engine::Get().Reset(m_Clock);
    EXPECT_EQ(Hollin::Beans::Find<IWallet>(), nullptr);
    EXPECT_EQ(Hollin::Beans::Missed().size(), 1u);
}

// A scene component the container takes in, with a field of each interface.
class Teller final : public engine::Component, public Hollin::Injectable {
public:
    Hollin::Inject<IWallet> m_Wallet{this};
    Hollin::Inject<IClock> m_Clock{this};
};

class FakeWalletAndClock final : public IWallet, public IClock {
public:
    int Money() const override { return 42; }
};

std::shared_ptr<Hollin::ApplicationContext> Boot(const std::vector<engine::Component*>& components) {
    auto context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
    context->InitContext(components);
    return context;
}

TEST_F(BeansTest, AFakeGivenAsABeanFillsTheInjectedFieldsOfEveryInterfaceItStandsInForAndAnswersFind) {
    Hollin::ClassTable::Scoped classes{Hollin::Describe<Teller>().MonoController()};
    // Declared before its holder so that the holder, destroyed first, does not outlive the object
    // it refers to. The same order is kept in the tests below.
    FakeWalletAndClock fake;
    testing_support::FakeBeans fakes;
    fakes.Add<IWallet, IClock>(fake);
    // Find answers it before any container has booted, as a provided fake did.
    EXPECT_EQ(Hollin::Beans::Find<IWallet>(), static_cast<IWallet*>(&fake));

    auto* teller = engine::GameObject::Create("Teller")->AddComponent<Teller>();
    auto context = Boot({teller});
    // The container holds the fake itself, not a copy it made.
    EXPECT_EQ(teller->m_Wallet.Get(), static_cast<IWallet*>(&fake));
    EXPECT_EQ(teller->m_Clock.Get(), static_cast<IClock*>(&fake));
    EXPECT_EQ(context->GetBean<IWallet>(), static_cast<IWallet*>(&fake));
    EXPECT_EQ(Hollin::Beans::Find<IClock>(), static_cast<IClock*>(&fake));
}

TEST_F(BeansTest, AFakeLeavesBothTablesWhenItsHolderEnds) {
    Hollin::ClassTable::Scoped classes{Hollin::Describe<Teller>().MonoController()};
    FakeWalletAndClock fake;
    {
        testing_support::FakeBeans fakes;
        fakes.Add<IWallet, IClock>(fake);
    }
    EXPECT_EQ(Hollin::ClassTable::Find(typeid(FakeWalletAndClock)), nullptr);
    EXPECT_EQ(Hollin::Beans::Find<IWallet>(), nullptr);
    // A container booted afterwards has no bean for the field and says so.
    auto* teller = engine::GameObject::Create("Teller")->AddComponent<Teller>();
    EXPECT_THROW(Boot({teller}), Hollin::HollinException);
}

TEST_F(BeansTest, AFakeOfAClassTheTableHoldsAlreadyIsRefused) {
    struct Case {
        const char* what;
        bool registerFirst;
        bool addTwice;
    };
    for (const Case& c : {Case{"a class a root registered", true, false}, Case{"a second fake of one class", false, true}}) {
        FixedWallet first(1), second(2);
        // An optional lets just one of the two cases register the class, and the registration then
        // lasts to the end of the iteration, past the refused Add.
        std::optional<Hollin::ClassTable::Scoped> registered;
        if (c.registerFirst) registered.emplace(Hollin::Describe<FixedWallet>().Controller().Implements<IWallet>());
        testing_support::FakeBeans fakes;
        // In this case first may still answer the lookup, which is why the last check asks only
        // that second is not the answer.
        if (c.addTwice) fakes.Add<IWallet>(first);
        EXPECT_THROW(fakes.Add<IWallet>(second), std::logic_error) << c.what;
        // The refused fake is offered to nobody.
        EXPECT_NE(Hollin::Beans::Find<IWallet>(), static_cast<IWallet*>(&second)) << c.what;
    }
}

}  // namespace
