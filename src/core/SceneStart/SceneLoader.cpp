/*
 * Loads the game scene as part of a start-up stage. Initing() starts a coroutine that keeps the
 * load in m_SceneLoading and moves the bar each frame until it is done, and PostInit() allows that
 * same load to activate.
 */
#include "core/SceneStart/SceneLoader.h"

#include <random>

#include "core/TextLocalizer.h"
#include "platform/engine/Log.h"

MasterFSM::OperationStatus SceneLoader::Initing() {
    LoadGameScene();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus SceneLoader::PostInit() {
    if (m_SceneLoading) m_SceneLoading->allowSceneActivation = true;
    return MasterFSM::kDone;
}

void SceneLoader::LoadGameScene() {
    engine::Debug::Log("Loading Game Scene");
    StartCoroutine(LoadScene(m_GameSceneName));
}

std::string SceneLoader::GetRandomString() const {
    // With no tips, size() - 1 would wrap to a huge upper bound.
    if (strings.empty()) return {};
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, strings.size() - 1);
    return TextLocalizer::Localize(strings[pick(random)]);
}

void SceneLoader::UpdateProgressBar(const engine::AsyncOperation& load) {
    // A progress of 0.5 gives 0.5 * 0.1 + 0.9 = 0.95 on the bar.
    if (m_Slider) m_Slider->SetProgress(load.progress * m_MaxSliderProgressValue + m_StartSliderValue);
}

engine::Routine SceneLoader::LoadScene(std::string sceneName) {
    m_SceneLoading = engine::SceneManager::LoadSceneAsync(sceneName);
    if (m_Slider) m_Slider->SetLabelText(GetRandomString());
    while (!m_SceneLoading->isDone) {
        UpdateProgressBar(*m_SceneLoading);
        co_await engine::NextFrame{};
    }
}
