#include "content/startup/StartSceneBundleLoadViewer.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Hollin/Beans.h"
#include "core/SceneStart/SwitchScenePanel.h"
#include "core/TextLocalizer.h"
#include "platform/engine/Log.h"

namespace Common::AssetBundles {

void StartSceneBundleLoadViewer::Awake() { m_Entry = Hollin::Beans::EnterObject(this); }

void StartSceneBundleLoadViewer::OnDestroy() {
    StopDefaultAnimation();
    m_Entry.Reset();
}

float StartSceneBundleLoadViewer::SliderValue(float progress, int currentBundle) {
    const float value = std::clamp(progress, 0.0f, 1.0f) * SliderStep + static_cast<float>(currentBundle - 1) * SliderStep;
    return std::clamp(value, 0.0f, m_MaxSliderValue);
}

void StartSceneBundleLoadViewer::LoadingBundleProgress(float progress, const std::string& fileName, float, const std::string&,
                                                       int currentBundle, int allBundles) {
    using Interfaces::SwitchScenePanel;
    SwitchScenePanel::SetSliderValue(progress);
    SwitchScenePanel::SetAnimatedLabelText(TextLocalizer::Localize("loading"));
    SwitchScenePanel::SetStatusLabelText(fileName);
    SwitchScenePanel::SetBundleCountLabelText(fmt::format("{}/{}", currentBundle, std::max(currentBundle, allBundles)));
    // The loader gives no true size of a download, only how far it is.
    SwitchScenePanel::SetUnitLabelText(fmt::format("{:.0f}%", std::clamp(progress, 0.0f, 1.0f) * 100));
    // The manifest and each new batch start again at the first step: the bar holds where it
    // stands rather than fall back while the start moves on.
    if (m_Slider) m_Slider->SetProgress(std::max(SliderValue(progress, currentBundle), m_Slider->GetProgress()));
}

void StartSceneBundleLoadViewer::DuplicateLoadRequest() { engine::Debug::Log("ILoadBundleViewer >>> duplicate request loading bundle"); }

void StartSceneBundleLoadViewer::NoInternetAtLoadingBundle(std::function<void()> callback, bool isBlockGame) {
    if (m_NoInternetPopup) {
        m_NoInternetPopup->Show(std::move(callback), isBlockGame);
        return;
    }
    // Without a popup there is nobody to wait for: go on at once.
    if (callback) callback();
}

void StartSceneBundleLoadViewer::Init() {
    if (!m_InternetChecker) m_InternetChecker = Hollin::Beans::Find<IInternetChecker>();
    if (m_NoInternetPopup) m_NoInternetPopup->Init(m_InternetChecker);
}

void StartSceneBundleLoadViewer::StartDefaultAnimation(float time) {
    StopDefaultAnimation();
    if (m_Slider) m_Slider->SetLabelText("...");
    // The dots grow one by one, round and round, until the animation is stopped.
    engine::Ref<LoadingPanelState> slider = m_Slider;
    m_Animation = tween::Tween::Float(0, 3, std::max(time, 0.1f), [slider](float value) {
                      if (slider) slider->SetLabelText(std::string(1 + static_cast<std::size_t>(std::min(value, 2.0f)), '.'));
                  })->SetLoops(-1);
}

void StartSceneBundleLoadViewer::StopDefaultAnimation() {
    if (m_Animation) m_Animation->Kill();
    m_Animation.reset();
}

}  // namespace Common::AssetBundles
