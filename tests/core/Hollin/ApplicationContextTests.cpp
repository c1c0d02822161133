/*
 * Boots containers from class descriptions and checks the lookups, injected fields and error texts
 * that come out. A test puts its descriptions in a ClassTable::Scoped object, makes components
 * through Make if it needs them, and hands them to Build, which creates a context and runs
 * InitContext. The Scoped object has to be alive by then, because the container takes its beans
 * from the class table. Tests of errors wrap that sequence in Failure, which turns an exception
 * into a string to compare. Init order is reported through the global g_Calls, which the fixture
 * empties before a test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/FastMonoController.h"
#include "core/Hollin/HollinUtils.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectBeanPostProcessor.h"
#include "platform/engine/GameObject.h"

namespace application_context_tests_file {

using namespace Hollin;

std::vector<std::string> g_Calls;

// ---- plain beans, configurators and prototypes ----

class IRepository {
public:
    virtual ~IRepository() = default;
};
class Repository final : public IRepository {};

class Service final : public Injectable {
public:
    Inject<IRepository> m_Repository{this};
    int m_Inits = 0;
    void Init() { ++m_Inits; }
};

class Widget final : public Injectable {
public:
    Inject<IRepository> m_Repository{this};
};

class WidgetFactory {
public:
    std::shared_ptr<Widget> MakeWidget() { return std::make_shared<Widget>(); }
};

class PooledPart final : public Injectable {
public:
    Inject<IRepository> m_Repository{this};
    bool m_Initialised = false;
    // Records whether the repository was already there when the init method ran, so one true value
    // proves both that Setup was called and that injection came first.
    void Setup() { m_Initialised = m_Repository.Get() != nullptr; }
};
class PartsConfigurator {};

// The first argument of Create is the namespace filter, left out here so that the classes of this
// file's namespace are taken in. Tests keep the returned pointer in a local while they use the raw
// pointers that GetBean gives out.
std::shared_ptr<ApplicationContext> Build(const std::vector<engine::Component*>& components = {}) {
    auto context = ApplicationContext::Create(std::nullopt, std::nullopt, true);
    context->InitContext(components);
    return context;
}

// ---- components ----

class IScreen {
public:
    virtual ~IScreen() = default;
};
class ScreenA final : public engine::Component, public IScreen {};
class ScreenB final : public engine::Component, public IScreen {};
class ScreenC final : public engine::Component, public IScreen {};

class Hud final : public Injectable {
public:
    InjectList<IScreen> m_Screens{this};
    // Without the qualifier this field would be ambiguous as soon as more than one screen is
    // registered; the list above takes them all and needs none.
    Inject<IScreen> m_Main{this, "main"};
};

class Listener final : public engine::Component {};

// ---- init order ----

class Second final : public Injectable {
public:
    Inject<IRepository> m_Repository{this};
};
// Registered before Second, so its init runs before Second's fields would be filled if
// injection and init were interleaved.
class First final : public Injectable {
public:
    Inject<Second> m_Second{this};
    void Init();
};
// Looks two levels down, at the repository inside Second, because a non-null m_Second alone would
// not show that Second had its own field filled. The && tests the pointer first, so an empty field
// gives the second text instead of a null dereference.
void First::Init() { g_Calls.push_back(m_Second && m_Second->m_Repository ? "first saw second filled" : "first saw second empty"); }

// ---- failures ----

class NeedsArgument {
public:
    explicit NeedsArgument(int) {}
};
class HidesInit {};
class INeverImplemented {
public:
    virtual ~INeverImplemented() = default;
};
class OtherRepository final : public IRepository {};
class WantsUnknown final : public Injectable {
public:
    Inject<IScreen> m_Screen{this};
};
class EmptyScope final : public IScope {
public:
    // An empty BeanObject stands for a scope that produced nothing; the container must report it
    // as a creation error rather than pass on a null bean.
    BeanObject Get(const BeanDefinition&, IObjectFactory&) override { return {}; }
};

// ---- later components ----

class Popup final : public engine::Component, public Injectable {
public:
    Inject<IRepository> m_Repository{this};
    int m_Inits = 0;
    void Init() { ++m_Inits; }
};

class LateView final : public FastMonoController {
public:
    Inject<IRepository> m_Repository{this};
};

class ContextTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_Calls.clear();
    }
    template <typename T>
    T* Make(const std::string& name, bool active = true) {
        auto* object = engine::GameObject::Create(name);
        // Set before the component is added, so that with active false the component starts its
        // life on an inactive object.
        object->SetActive(active);
        return object->AddComponent<T>();
    }
};

// Returns the text of a HollinException thrown by f, or a fixed text when f returns normally, so a
// missing exception shows up as a string mismatch. Exceptions of other types pass through to the
// test framework.
std::string Failure(const std::function<void()>& f) {
    try {
        f();
    } catch (const HollinException& e) {
        return e.what();
    }
    return "(no failure)";
}

TEST_F(ContextTest, SingletonBeansAreSharedAndPrototypesAreMadeInjectedAndInitialisedPerLookup) {
    // Service names its init method in Controller and supplies the pointer under the same name in
    // Method. PooledPart is split: the configurator's BeanImpl makes it a prototype bean, while
    // its own description adds just the init method.
    ClassTable::Scoped classes(Describe<Repository>().Controller().Implements<IRepository>(),
                               Describe<Service>().Controller("", "Init").Method("Init", &Service::Init),
                               Describe<WidgetFactory>().Configurator().Bean(&WidgetFactory::MakeWidget, BeanDefinition::PrototypeScope),
                               Describe<PartsConfigurator>().Configurator().BeanImpl<PooledPart>(BeanDefinition::PrototypeScope),
                               Describe<PooledPart>().Init("Setup", &PooledPart::Setup));
    auto context = Build();

    Service* service = context->GetBean<Service>();
    EXPECT_EQ(service, context->GetBean<Service>());
    EXPECT_EQ(service->m_Repository.Get(), context->GetBean<IRepository>());
    EXPECT_EQ(service->m_Inits, 1);

    Widget* one = context->GetBean<Widget>();
    Widget* two = context->GetBean<Widget>();
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);
    EXPECT_TRUE(one->m_Repository);
    EXPECT_TRUE(two->m_Repository);

    // An implementation class runs its init method on every instance.
    PooledPart* part = context->GetBean<PooledPart>();
    ASSERT_TRUE(part);
    EXPECT_NE(part, context->GetBean<PooledPart>());
    EXPECT_TRUE(part->m_Initialised);
}

TEST_F(ContextTest, EveryBeanIsInjectedBeforeAnyInitMethodRuns) {
    ClassTable::Scoped classes(Describe<First>().Controller("", "Init").Method("Init", &First::Init), Describe<Second>().Controller(),
                               Describe<Repository>().Controller().Implements<IRepository>());
    Build();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"first saw second filled"}));
}

TEST_F(ContextTest, InterfaceLookupNeedsAQualifierOnlyWhenSeveralBeansImplementIt) {
    ClassTable::Scoped classes(Describe<Repository>().Controller("main").Implements<IRepository>(),
                               Describe<OtherRepository>().Controller().Implements<IRepository>(), Describe<Listener>().MonoController());
    auto context = Build();
    const std::string key = QualifiedTypeName<IRepository>();

    EXPECT_EQ(Failure([&] { context->GetBean<IRepository>(); }), "there are 2 or more candidate beans for type: " + key);
    EXPECT_NE(dynamic_cast<Repository*>(context->GetBean<IRepository>("main")), nullptr);
    EXPECT_EQ(Failure([&] { context->GetBean<IRepository>("spare"); }),
              "there are no candidate beans with qualifier name: spare bean name: " + key);
    // A bean registered under its own name is reached by that name or its interfaces only.
    EXPECT_EQ(Failure([&] { context->GetBean<Repository>(); }), "bean doesn't exist in context with name: " + QualifiedTypeName<Repository>());
    EXPECT_TRUE(context->GetBean("main").As<Repository>());

    // With a single implementer any qualifier is ignored.
    auto* listener = Make<Listener>("listener");
    ClassTable::Scoped more(Describe<ScreenA>().MonoController().Implements<IScreen>());
    auto* screen = Make<ScreenA>("screen");
    auto second = Build({listener, screen});
    EXPECT_EQ(second->GetBean<IScreen>("whatever"), screen);
}

TEST_F(ContextTest, ListsHoldEveryImplementerInRegistrationOrderAndQualifiedFieldsPickOne) {
    ClassTable::Scoped classes(Describe<ScreenA>().MonoController("main").Implements<IScreen>(),
                               Describe<ScreenB>().MonoController().Implements<IScreen>(),
                               Describe<ScreenC>().MonoController().Implements<IScreen>(), Describe<Hud>().Controller());
    auto* c = Make<ScreenC>("c");
    auto* a = Make<ScreenA>("a");
    auto* b = Make<ScreenB>("b");
    // The components are passed as c, a, b while the descriptions run A, B, C, so the expected
    // list can come only from the order of the components.
    auto context = Build({c, a, b});

    Hud* hud = context->GetBean<Hud>();
    EXPECT_EQ(hud->m_Screens.Items(), (std::vector<IScreen*>{c, a, b}));
    EXPECT_EQ(hud->m_Main.Get(), a);

    // A destroyed component reads as null rather than dangling.
    engine::Object::DestroyImmediate(a->GetGameObject());
    EXPECT_EQ(hud->m_Main.Get(), nullptr);
    EXPECT_EQ(hud->m_Screens.Items(), (std::vector<IScreen*>{c, b}));
}

TEST_F(ContextTest, ClearingTheSceneContextDropsItsBeansAndTheNextComponentsReuseTheirPositions) {
    ClassTable::Scoped classes(Describe<ScreenA>().MonoController().Implements<IScreen>(),
                               Describe<ScreenB>().MonoController().Implements<IScreen>(),
                               Describe<ScreenC>().MonoController().Implements<IScreen>(),
                               Describe<Listener>().MonoController().InContext<GlobalContext>(),
                               Describe<Service>().Controller("", "Init").Method("Init", &Service::Init), Describe<Repository>().Controller().Implements<IRepository>());
    auto* listener = Make<Listener>("kept");
    // Registers a1, then b1, then the listener. The screens land in the scene context, while the
    // listener asked for the global one and so survives the clearing.
    auto context = Build({Make<ScreenA>("a1"), Make<ScreenB>("b1"), listener});
    auto& factory = context->GetSimpleObjectFactory();
    const std::string screenKey = QualifiedTypeName<IScreen>();

    context->ClearBeansFromContext(ContextOf<SceneContext>());
    EXPECT_EQ(Failure([&] { context->GetBean<IScreen>(); }), "bean doesn't exist in context with name: " + screenKey);
    // An interface whose beans are gone still has an entry, so the result is an empty list;
    // INeverImplemented has no entry and gives no value at all. GetBean, in contrast, reports the
    // emptied interface as a missing bean.
    EXPECT_EQ(context->GetObjectFactory().GetBeansByInterface<IScreen>()->size(), 0u);
    EXPECT_FALSE(context->GetObjectFactory().GetBeansByInterface<INeverImplemented>().has_value());
    EXPECT_EQ(context->GetBean<Listener>(), listener);

    // The two freed positions go to the first two newcomers, last freed first.
    auto* c2 = Make<ScreenC>("c2");
    auto* a2 = Make<ScreenA>("a2");
    auto* b2 = Make<ScreenB>("b2");
    std::vector<engine::Component*> next{c2, a2, b2};
    context->AddVeltrixsToBeans(&next);
    // Clearing frees a1's position and then b1's. c2 comes first and takes b1's, a2 takes a1's,
    // and b2 finds no gap and is appended, which gives ScreenA, ScreenC, ScreenB although the
    // components came as c2, a2, b2.
    EXPECT_EQ(factory.GetInterfaceBeanNames(screenKey),
              (std::vector<std::string>{QualifiedTypeName<ScreenA>(), QualifiedTypeName<ScreenC>(), QualifiedTypeName<ScreenB>()}));
    auto names = factory.GetBeanNames();
    auto at = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    EXPECT_LT(at(QualifiedTypeName<ScreenA>()), at(QualifiedTypeName<ScreenC>()));
    EXPECT_LT(at(QualifiedTypeName<ScreenC>()), at(QualifiedTypeName<Listener>()));
    // The listener kept its position behind the two freed ones, so the appended ScreenB comes
    // after it.
    EXPECT_GT(at(QualifiedTypeName<ScreenB>()), at(QualifiedTypeName<Listener>()));

    // Global beans are configured again: init methods run a second time.
    context->ConfigureBeansInContext(ContextOf<GlobalContext>());
    // One run came from Build and one from the call above; registering the new components in
    // between added none.
    EXPECT_EQ(context->GetBean<Service>()->m_Inits, 2);
    EXPECT_EQ(factory.GetBeanContext(QualifiedTypeName<Listener>()), ContextOf<GlobalContext>());
}

TEST_F(ContextTest, RegistrationAndCreationFailuresNameTheCulprit) {
    // Each run makes its descriptions inside the lambda, so an exception thrown while they are
    // registered is caught like one from Build, and unwinding removes them before the next case
    // starts.
    struct Case {
        const char* what;
        std::function<void()> run;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"two definitions under one name",
         [] {
             ClassTable::Scoped c(Describe<Repository>().Controller("dup"), Describe<OtherRepository>().Controller("dup"));
             Build();
         },
         "beanDefinition with name: dup already exist"},
        {"two recipes for one type",
         [] {
             ClassTable::Scoped c(Describe<WidgetFactory>().Configurator().Bean(&WidgetFactory::MakeWidget).Bean(&WidgetFactory::MakeWidget));
             Build();
         },
         "recipe with that name already exists: " + QualifiedTypeName<Widget>()},
        {"no parameterless constructor",
         [] {
             ClassTable::Scoped c(Describe<NeedsArgument>().Controller());
             Build();
         },
         "bean hasn't default constructor: " + QualifiedTypeName<NeedsArgument>()},
        {"init method that is not public",
         [] {
             // HidesInit declares no method at all; the error arises because the description names
             // "Setup" without a Method entry that supplies it.
             ClassTable::Scoped c(Describe<HidesInit>().Controller("", "Setup"));
             Build();
         },
         "Cant get Init method in class " + QualifiedTypeName<HidesInit>() + " maybe It is private"},
        {"unknown scope",
         [] {
             ClassTable::Scoped c(Describe<PartsConfigurator>().Configurator().BeanImpl<PooledPart>("Weird"));
             Build();
         },
         "there is no scope with name: Weird"},
        {"scope that makes nothing",
         [] {
             ClassTable::Scoped c(Describe<PartsConfigurator>().Configurator().BeanImpl<PooledPart>("Empty"));
             auto context = ApplicationContext::Create(std::nullopt, std::nullopt, true);
             // The scope has to be known before InitContext meets the name "Empty", so this case
             // cannot use Build, which leaves no room between creating the context and
             // initialising it.
             context->AddScope("Empty", std::make_shared<EmptyScope>());
             context->InitContext({});
         },
         "error in creation bean, can't find suitable constructor for: " + QualifiedTypeName<PooledPart>()},
        {"a bean under the factory's own name",
         [] {
             // The factory is itself a bean under the type name of IObjectFactory, so a bean that
             // claims this name collides with it.
             ClassTable::Scoped c(Describe<Repository>().Controller(QualifiedTypeName<IObjectFactory>()));
             Build();
         },
         "bean has already existed with same name: " + QualifiedTypeName<IObjectFactory>()},
        {"an injected field with no bean",
         [] {
             ClassTable::Scoped c(Describe<WantsUnknown>().Controller());
             Build();
         },
         "bean doesn't exist in context with name: " + QualifiedTypeName<IScreen>()},
    };
    for (const Case& c : cases) EXPECT_EQ(Failure(c.run), c.message) << c.what;
}

TEST_F(ContextTest, TwoComponentsOfOneClassClashUnlessNamedByTheirObjects) {
    {
        // The inner block ends this description, so that Listener can be described a second time
        // below with other naming.
        ClassTable::Scoped c(Describe<Listener>().MonoController());
        auto* one = Make<Listener>("one");
        auto* two = Make<Listener>("two");
        EXPECT_EQ(Failure([&] { Build({one, two}); }), "bean with name: " + QualifiedTypeName<Listener>() + " already exists in context");
    }
    ClassTable::Scoped c(Describe<Listener>().MonoController().NameByOlvane());
    auto* one = Make<Listener>("one");
    auto* two = Make<Listener>("two");
    auto context = Build({one, two});
    auto names = context->GetSimpleObjectFactory().GetBeanNames();
    auto named = [&](const std::string& object) {
        // rfind with position 0 tests for a prefix only. The dot after the object's name keeps
        // "one" from matching a longer name such as "one2".
        return std::count_if(names.begin(), names.end(), [&](const std::string& n) { return n.rfind("olvane." + object + ".", 0) == 0; });
    };
    EXPECT_EQ(named("one"), 1);
    EXPECT_EQ(named("two"), 1);
}

TEST_F(ContextTest, TheNamespaceFilterKeepsOnlyListedNamespacesAndTheContainersOwn) {
    ClassTable::Scoped c(Describe<Repository>().Controller().Implements<IRepository>());
    // This file's classes live in another namespace than "Elsewhere", so Repository gets no bean
    // although it is described.
    auto context = ApplicationContext::Create(std::unordered_set<std::string>{"Elsewhere"});
    context->InitContext({});
    EXPECT_THROW(context->GetBean<IRepository>(), HollinException);
    EXPECT_TRUE(context->GetBean("InjectBeanPostProcessor").As<InjectBeanPostProcessor>());
    EXPECT_EQ(ApplicationContext::GetContext(), context.get());
}

TEST_F(ContextTest, ObjectsMadeLaterAreConfiguredButNotRegistered) {
    ClassTable::Scoped c(Describe<Repository>().Controller().Implements<IRepository>(),
                         Describe<Popup>().MonoController("", "Init").Init("Init", &Popup::Init), Describe<LateView>().MonoController());
    auto* late = Make<LateView>("late", false);
    auto context = Build({late});
    // Boot has seen the component and noted that it was inactive, but has left its field empty and
    // made no bean of it.
    EXPECT_TRUE(late->IsInactiveOnStart());
    EXPECT_FALSE(late->m_Repository);
    EXPECT_THROW(context->GetBean<LateView>(), HollinException);

    // Activation alone triggers the configuration; the test makes no call to the context here.
    late->GetGameObject()->SetActive(true);
    EXPECT_TRUE(late->IsConfigured());
    EXPECT_TRUE(late->m_Repository);

    // A template made through HollinUtils: its component and those it lists are configured.
    HollinUtils::Template<Popup> popupTemplate = [](engine::GameObject* parent) {
        auto* root = engine::GameObject::Create("popup", parent);
        auto* extra = engine::GameObject::Create("extra", root);
        extra->AddComponent<Popup>();
        // This list names the child whose component is to be configured along with the one the
        // template returns.
        root->AddComponent<VeltrixBeanContainerForPrefabs>()->m_Beans.push_back(extra);
        return root->AddComponent<Popup>();
    };
    Popup* popup = HollinUtils::Instantiate(popupTemplate, {1, 2, 0});
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->m_Repository);
    // Exactly one run for the root here and one for the listed child below, so neither is skipped
    // or configured twice.
    EXPECT_EQ(popup->m_Inits, 1);
    EXPECT_EQ(popup->GetGameObject()->GetPosition(), (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(popup->GetGameObject()->Find("extra")->GetComponent<Popup>()->m_Inits, 1);
    EXPECT_THROW(context->GetBean<Popup>(), HollinException);
}

}  // namespace
