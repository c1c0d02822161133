/*
 * Covers the different ways a component becomes reachable through a static Instance: registering
 * itself, being searched for in the scenes, or being created on demand. Small final classes at the
 * top instantiate each base, and the helpers below them make inactive objects, count root objects
 * by name and tell whether an object is kept across scenes. The tests mostly follow one path:
 * nothing there, an instance placed by hand, that instance destroyed, then a new one found or
 * made. The variants differ in whether inactive objects count and whether a lookup may create.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "InstanceLookup.h"
#include "core/Controllers/ConverterSingleton.h"
#include "core/Controllers/DontDesctroyObject.h"
#include "core/Controllers/PatternsUtils.h"
#include "core/Controllers/Singleton.h"
#include "core/Controllers/SoloController.h"
#include "core/Controllers/VeltrixSingleton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TypeName.h"

namespace singleton_tests_file {

class ScoreController final : public SoloController<ScoreController> {
public:
    // Registration hangs on this call; adding the component does not make it the instance.
    void PreInit() { Preload(); }

private:
    void Preload() { SetInstance(this); }
};

class Checker final : public Kestrova::Singleton<Checker> {};
class Finder final : public VexPlugins::Patterns::VeltrixSingleton<Finder> {};

class IPresenter {
public:
    virtual ~IPresenter() = default;
};
// IPresenter is a second base beside the component one, so the two pointers to one object may hold
// different addresses. Conversions between them have to go through static_cast, which adjusts the
// address.
class Presenter final : public VexPlugins::Patterns::ConverterSingleton<Presenter, IPresenter>, public IPresenter {};
class Loose final : public engine::Component {};

engine::GameObject* Inactive(const char* name) {
    auto* object = engine::GameObject::Create(name);
    object->SetActive(false);
    return object;
}

// Looks at root objects only, in every loaded scene, so a child with the same name is not counted.
int CountObjects(const std::string& name) {
    int n = 0;
    for (engine::Scene* scene : engine::SceneManager::GetLoadedScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects()) n += root->GetName() == name;
    return n;
}

// Relies on the scene for kept objects being the last one in the loaded list; the check loses its
// meaning if that order changes.
bool IsKept(engine::GameObject* object) { return object->GetScene() == engine::SceneManager::GetLoadedScenes().back(); }

using SingletonTest = testing_support::EngineTest;

TEST_F(SingletonTest, SoloControllerHoldsTheControllerFromItsPreInitUntilItIsDestroyed) {
    auto* controller = engine::GameObject::Create("score")->AddComponent<ScoreController>();
    EXPECT_EQ(ScoreController::Instance(), nullptr);
    controller->PreInit();
    EXPECT_EQ(ScoreController::Instance(), controller);
    EXPECT_EQ(controller->PreloadOrder(), 10);
    // Destroying the object must also clear the static pointer, or Instance would go on handing
    // out a dead controller.
    engine::Object::DestroyImmediate(controller->GetGameObject());
    EXPECT_EQ(ScoreController::Instance(), nullptr);
}

TEST_F(SingletonTest, EveryInstanceAnswersTheFakeGivenToTheContainer) {
    using testing_support::ExpectInstanceAnswersWhatTheContainerOffers;
    auto* score = engine::GameObject::Create("score")->AddComponent<ScoreController>();
    score->PreInit();
    // The fakes get names of their own, so the counts at the end of the test see only the objects
    // the singletons made themselves.
    auto fakeOn = [](const char* name) { return engine::GameObject::Create(name); };
    ExpectInstanceAnswersWhatTheContainerOffers<ScoreController>(&ScoreController::Instance,
                                                                 [&] { return fakeOn("fake score")->AddComponent<ScoreController>(); });
    ExpectInstanceAnswersWhatTheContainerOffers<Checker>(&Checker::Instance, [&] { return fakeOn("fake checker")->AddComponent<Checker>(); });
    ExpectInstanceAnswersWhatTheContainerOffers<Finder>(&Finder::Instance, [&] { return fakeOn("fake finder")->AddComponent<Finder>(); });
    // The converter hands out the component's interface; the index holds the component.
    ExpectInstanceAnswersWhatTheContainerOffers<Presenter>([] { return static_cast<Presenter*>(Presenter::Instance()); },
                                                           [&] { return fakeOn("fake presenter")->AddComponent<Presenter>(); });
    // Neither the fakes nor the scene searches made a second real one.
    EXPECT_EQ(CountObjects("[SINGLETON] " + engine::FullTypeName(typeid(Checker))), 1);
    EXPECT_EQ(CountObjects("Finder"), 1);
}

TEST_F(SingletonTest, SingletonFindsAnActiveInstanceOrMakesOneKeptAcrossScenes) {
    // One on an inactive object does not count.
    Inactive("hidden")->AddComponent<Checker>();
    EXPECT_FALSE(Checker::IsAwake());
    // With only a hidden instance around, the search comes up empty and a new object is made,
    // named after the full type with its namespace. The second call further down must return this
    // same object, not another one.
    Checker* made = Checker::Instance();
    const std::string name = "[SINGLETON] " + engine::FullTypeName(typeid(Checker));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetGameObject()->GetName(), name);
    EXPECT_TRUE(IsKept(made->GetGameObject()));
    EXPECT_EQ(Checker::Instance(), made);
    EXPECT_EQ(CountObjects(name), 1);
    EXPECT_TRUE(Checker::IsAwake());

    engine::Object::DestroyImmediate(made->GetGameObject());
    EXPECT_FALSE(Checker::IsAwake());
    // This one has an ordinary name and was not made by the singleton: the search goes by
    // component type, so it is taken over as it is and nothing is created.
    auto* existing = engine::GameObject::Create("checker")->AddComponent<Checker>();
    EXPECT_EQ(Checker::Instance(), existing);
}

TEST_F(SingletonTest, VeltrixSingletonSearchesInactiveObjectsAndMakesOneOnlyWhenAsked) {
    Finder* found = nullptr;
    // GetInstance only looks. It reports false, sets the pointer to null and, as the root count
    // shows, leaves no new object behind.
    EXPECT_FALSE(Finder::GetInstance(found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetRootCount(), 0u);

    // Unlike Checker above, an instance on an inactive object is found here.
    auto* hidden = Inactive("hidden")->AddComponent<Finder>();
    EXPECT_TRUE(Finder::GetInstance(found));
    EXPECT_EQ(found, hidden);

    engine::Object::DestroyImmediate(hidden->GetGameObject());
    // Instance does create when the search finds nothing. The new object is named by the short
    // type name, "Finder", without namespace or prefix.
    Finder* made = Finder::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetGameObject()->GetName(), "Finder");
    EXPECT_TRUE(IsKept(made->GetGameObject()));
}

TEST_F(SingletonTest, ConverterSingletonHandsOutTheComponentAsItsInterfaceAndNeverAStaleOne) {
    auto* hidden = Inactive("hidden")->AddComponent<Presenter>();
    IPresenter* presenter = nullptr;
    EXPECT_TRUE((Presenter::GetInstance(presenter)));
    EXPECT_EQ(presenter, static_cast<IPresenter*>(hidden));

    engine::Object::DestroyImmediate(hidden->GetGameObject());
    // The destroyed component was the last answer given, so a result kept without checking would
    // still report true here.
    EXPECT_FALSE((Presenter::GetInstance(presenter)));
    IPresenter* made = Presenter::Instance();
    ASSERT_TRUE(made);
    EXPECT_NE(made, static_cast<IPresenter*>(hidden));
}

TEST_F(SingletonTest, FindOrCreateFindsInactiveComponentsAndMakesAnUnkeptOneOnRequest) {
    using VexPlugins::Patterns::Utils;
    EXPECT_EQ(Utils::FindOrCreate<Loose>(false), nullptr);
    auto* hidden = Inactive("hidden")->AddComponent<Loose>();
    EXPECT_EQ(Utils::FindOrCreate<Loose>(false), hidden);
    engine::Object::DestroyImmediate(hidden->GetGameObject());
    Loose* made = Utils::FindOrCreate<Loose>(true);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetGameObject()->GetName(), "Loose");
    // An object made by FindOrCreate stays in an ordinary scene and so goes away with it, unlike
    // those made by the singletons.
    EXPECT_FALSE(IsKept(made->GetGameObject()));
}

TEST_F(SingletonTest, DontDesctroyObjectKeepsItsRootObjectWithItsChildrenAcrossTheSceneChange) {
    engine::SceneManager::RegisterScene("KeepNext", [](engine::Scene&) {});
    auto* root = engine::GameObject::Create("services");
    engine::GameObject::Create("child", root)->AddComponent<Loose>();
    auto* keeper = root->AddComponent<DontDesctroyObject>();
    auto* nested = engine::GameObject::Create("nested", root)->AddComponent<DontDesctroyObject>();

    EXPECT_TRUE(keeper->Initing().IsSuccess);
    // The nested component sits below "services", so its own attempt is refused with an error. Its
    // object still survives, because it moves along with the root.
    nested->Initing();
    EXPECT_EQ(m_Log.Errors().size(), 1u);  // only a root object can be kept

    engine::SceneManager::LoadScene("KeepNext");
    Frames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "KeepNext");
    // Loose sits on a child, so finding it after the change shows that the whole hierarchy was
    // carried over, not just the root.
    EXPECT_TRUE(engine::Engine::Get().FindObjectOfType<Loose>());
    EXPECT_EQ(CountObjects("services"), 1);
}

}  // namespace
