/*
 * Follows one application context through a change of scene. The first test registers two scenes,
 * loads them in turn and calls each controller's Initing by hand, so the lookups in between see
 * one start-up step at a time. The components carry no behaviour and differ in how the fixture's
 * class table describes them, while PanelUser is the injected bean whose field and Init count show
 * what the second step did again. The second test runs the game scene's step with no container
 * built before it.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "RegisteredComponent.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/FastMonoController.h"
#include "core/Hollin/Inject.h"
#include "core/HollinControllers/HollinController.h"
#include "core/HollinControllers/HollinSecondaryController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace hollin_boot_tests_file {

using namespace Hollin;
using HollinControllers::HollinController;
using HollinControllers::HollinSecondaryController;

// Both panels implement this, so a lookup by interface has to move from the start scene's panel to
// the game scene's.
class IPanel {
public:
    virtual ~IPanel() = default;
};
class StartPanel final : public engine::Component, public IPanel {};
class GamePanel final : public engine::Component, public IPanel {};
class KeptService final : public engine::Component {};
class HiddenThing final : public engine::Component {};
class LateGameView final : public FastMonoController {};

class PanelUser final : public Injectable {
public:
    Inject<IPanel> m_Panel{this};
    int m_Inits = 0;
    // The container calls this by the name given in the class table, once per boot step, so the
    // count is also the number of steps survived.
    void Init() { ++m_Inits; }
};

template <typename T>
T* Make(const char* name, bool active = true) {
    auto* object = engine::GameObject::Create(name);
    // Switched off before the component is added, so a hidden component never sits on an active
    // object.
    object->SetActive(active);
    return testing_support::AddRegistered<T>(object);
}

class HollinBootTest : public testing_support::EngineTest {
protected:
    // PanelUser is described as a plain controller with an init method. No scene creates one: the
    // container makes it on request.
    ClassTable::Scoped m_Classes{Describe<StartPanel>().MonoController().Implements<IPanel>(),
                                 Describe<GamePanel>().MonoController().Implements<IPanel>(),
                                 Describe<KeptService>().MonoController().InContext<GlobalContext>(),
                                 Describe<HiddenThing>().MonoController(), Describe<LateGameView>().MonoController(),
                                 Describe<PanelUser>().Controller("", "Init").Method("Init", &PanelUser::Init)};

    void Load(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        Frames(1);
    }
};

TEST_F(HollinBootTest, TheGameSceneTakesOverTheContainerBuiltInTheStartScene) {
    engine::SceneManager::RegisterScene("BootStart", [](engine::Scene&) {
        Make<HollinController>("Hollin");
        Make<StartPanel>("panel");
        // Must outlive the scene change, or the lookup after the second step would have no object
        // to find.
        Make<KeptService>("kept")->GetGameObject()->DontDestroyOnLoad();
        Make<HiddenThing>("hidden", false);
    });
    engine::SceneManager::RegisterScene("BootGame", [](engine::Scene&) {
        Make<HollinSecondaryController>("Hollin");
        Make<GamePanel>("panel");
        Make<HiddenThing>("hidden", false);
        Make<LateGameView>("late", false);
    });

    Load("BootStart");
    engine::Engine::Get().FindObjectOfType<HollinController>()->Initing();
    IApplicationContext* context = ApplicationContext::GetContext();
    ASSERT_TRUE(context);
    auto* startPanel = engine::Engine::Get().FindObjectOfType<StartPanel>();
    PanelUser* user = context->GetBean<PanelUser>();
    EXPECT_EQ(user->m_Panel.Get(), startPanel);
    EXPECT_EQ(user->m_Inits, 1);
    // The start scene's search sees active objects only.
    EXPECT_THROW(context->GetBean<HiddenThing>(), HollinException);
    EXPECT_TRUE(m_Log.Contains("Application context on first scene is ["));

    Load("BootGame");
    engine::Engine::Get().FindObjectOfType<HollinSecondaryController>()->Initing();
    // The second step extends the existing context. A new one would leave the pointers taken above
    // pointing into the old container.
    EXPECT_EQ(ApplicationContext::GetContext(), context);
    auto* gamePanel = engine::Engine::Get().FindObjectOfType<GamePanel>();
    EXPECT_EQ(context->GetBean<IPanel>(), gamePanel);
    EXPECT_EQ(context->GetBean<PanelUser>(), user);
    EXPECT_EQ(user->m_Panel.Get(), gamePanel);
    // The bean is kept but injected and initialised again: 1 after the start scene, 2 now.
    EXPECT_EQ(user->m_Inits, 2);
    // StartPanel went away with its scene, so its bean must be gone too instead of giving a stale
    // pointer.
    EXPECT_THROW(context->GetBean<StartPanel>(), HollinException);
    EXPECT_TRUE(context->GetBean<KeptService>());
    // The game scene's own objects are taken in inactive ones included, except late views.
    EXPECT_TRUE(context->GetBean<HiddenThing>());
    EXPECT_THROW(context->GetBean<LateGameView>(), HollinException);
    auto* late = engine::Engine::Get().FindObjectOfType<LateGameView>(true);
    EXPECT_TRUE(late->IsInactiveOnStart());
    EXPECT_TRUE(m_Log.Contains("Application context on second scene is ["));
}

TEST_F(HollinBootTest, TheGameScenesStepWithoutAContainerReportsItAndGoesOn) {
    auto* secondary = Make<HollinSecondaryController>("Hollin");
    auto status = secondary->Initing();
    // The missing container is reported as one logged error, not as a failed status, so start-up
    // is not stopped by it.
    EXPECT_TRUE(status.IsSuccess);
    EXPECT_EQ(secondary->GetApplicationContext(), nullptr);
    EXPECT_EQ(m_Log.Errors().size(), 1u);
}

}  // namespace
