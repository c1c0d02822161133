#pragma once
// Last participant of the start scene: loads the game scene in the background, fills the
// last tenth of the loading bar with the load's progress and shows a random tip under it.
#include <memory>
#include <string>
#include <vector>

#include "core/MasterFSM/MasterMachine.h"
#include "core/SceneStart/LoadingPanelState.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"

class SceneLoader final : public engine::Component, public MasterFSM::IControlEntity {
public:
    MasterFSM::OperationStatus Initing() override;
    MasterFSM::OperationStatus PostInit() override;

    void LoadGameScene();
    // The text of a tip chosen uniformly; empty when there are none.
    std::string GetRandomString() const;
    void UpdateProgressBar(const engine::AsyncOperation& load);

    const std::shared_ptr<engine::AsyncOperation>& GetSceneLoading() const { return m_SceneLoading; }

    // Set by the scene's builder: the bar the start bundle download filled up to 0.9, and the
    // tips as localization keys.
    engine::Ref<LoadingPanelState> m_Slider;
    std::vector<std::string> strings;

private:
    engine::Routine LoadScene(std::string sceneName);

    std::shared_ptr<engine::AsyncOperation> m_SceneLoading;
    static constexpr const char* m_GameSceneName = "Game";
    static constexpr float m_StartSliderValue = 0.9f;
    static constexpr float m_MaxSliderProgressValue = 0.1f;
};

HOLLIN_CLASS(SceneLoader, .Stage("StartSceneEndPhase", -10000));
