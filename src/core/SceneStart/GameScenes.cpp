/*
 * Registers one builder for each of the two scenes. A builder first makes the scene's own objects,
 * the start manager before the container's controller, and then runs the extra functions it was
 * given for that scene. Both builders read the same content, which the registered functions keep
 * alive.
 */
#include "core/SceneStart/GameScenes.h"

#include <memory>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/HollinControllers/HollinController.h"
#include "core/HollinControllers/HollinSecondaryController.h"
#include "core/SceneStart/GameSceneStartManager.h"
#include "core/SceneStart/LoadingPanelState.h"
#include "core/SceneStart/LoadingPanelView.h"
#include "core/SceneStart/SceneLoader.h"
#include "core/SceneStart/StartSceneStartManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeName.h"

namespace Scenes {

namespace {

using StartManager = StartScene::StartSceneStartManager::StartSceneStartManager;
using GameManager = GameScene::GameSceneStartManager::GameSceneStartManager;

void BuildStartScene(engine::Scene& scene, const SceneContent& content) {
    using engine::GameObject;
    GameObject::Create("StartSceneStartManager")->AddComponent<StartManager>();
    GameObject::Create("Hollin")->AddComponent<HollinControllers::HollinController>();

    GameObject* loadingScreen = GameObject::Create("LoadingScreen");
    // The panel state comes first because both the view and the loader are given it: the loader
    // writes progress into it and the view draws from it.
    auto* panel = loadingScreen->AddComponent<LoadingPanelState>();
    LoadingPanelView::Create(panel);
    auto* loader = loadingScreen->AddComponent<SceneLoader>();
    loader->m_Slider = panel;
    // These are localization keys, not finished texts.
    loader->strings = LoadingTips();

    // The start-up services (bundles, advertising, the update checks, the region) come from
    // the scene content the composition root gives: their classes, or their stand-ins.
    for (auto& extra : content.start)
        if (extra) extra(scene);
}

void BuildGameScene(engine::Scene& scene, const SceneContent& content) {
    using engine::GameObject;
    GameObject::Create("GameSceneStartManager")->AddComponent<GameManager>();
    GameObject::Create("Hollin")->AddComponent<HollinControllers::HollinSecondaryController>();
    // An empty function in the list is skipped, since calling it would throw. The others run in
    // list order, so a later one can rely on objects made by an earlier one.
    for (auto& extra : content.game)
        if (extra) extra(scene);
}

}  // namespace

const std::vector<std::string>& LoadingTips() {
    // The list is static so that the returned reference stays valid after the call.
    static const std::vector<std::string> tips = {"LoadingTip_1", "LoadingTip_2", "LoadingTip_3", "LoadingTip_4", "LoadingTip_5"};
    return tips;
}

void RegisterGameScenes(SceneContent content) {
    // The classes of the scenes' frame that core adds itself; the subsystems' come from their
    // composition roots.
    Hollin::Register<HollinControllers::HollinController, HollinControllers::HollinSecondaryController, SceneLoader>();
    // The content is moved once into shared, constant storage. The builders run after this
    // function has returned, so they can't refer to the parameter; copying a builder copies only
    // the pointer, not the lists.
    auto shared = std::make_shared<const SceneContent>(std::move(content));
    engine::SceneManager::RegisterScene(StartSceneName, [shared](engine::Scene& scene) { BuildStartScene(scene, *shared); });
    engine::SceneManager::RegisterScene(GameSceneName, [shared](engine::Scene& scene) { BuildGameScene(scene, *shared); });
}

}  // namespace Scenes
