#pragma once
// The start screen's side of the bundle engine: download progress moves the loading bar up to
// 0.9, one step of the bar per request of the running batch, and a missing connection shows
// the no-internet popup.
#include <functional>
#include <memory>
#include <string>

#include "content/bundles/ILoadBundleViewer.h"
#include "content/bundles/NoInternetPopup.h"
#include "core/Hollin/ClassInfo.h"
#include "core/SceneStart/LoadingPanelState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"

namespace Common::AssetBundles {

class StartSceneBundleLoadViewer final : public engine::Component, public ILoadBundleViewer {
public:
    static constexpr float m_MaxSliderValue = 0.9f;
    // The bar's share of one request; the start loads fewer bundles than it has room for.
    static constexpr float SliderStep = 0.0375f;

    void LoadingBundleProgress(float progress, const std::string& fileName, float fileLength, const std::string& unit) override {
        LoadingBundleProgress(progress, fileName, fileLength, unit, 1, 1);
    }
    void LoadingBundleProgress(float progress, const std::string& fileName, float fileLength, const std::string& unit, int currentBundle,
                               int allBundles) override;
    void DuplicateLoadRequest() override;
    void NoInternetAtLoadingBundle(std::function<void()> callback, bool isBlockGame) override;
    void CompleteLoading(bool) override {}
    void AlreadyLoad() override {}

    // Sets up the popup with the connectivity check. The scene's builder calls it.
    void Init();
    // The animated "..." under the bar while nothing else is said.
    void StartDefaultAnimation(float time);
    void StopDefaultAnimation();

    // The bar's value for a request's progress: (progress + currentBundle - 1) steps, at most 0.9.
    static float SliderValue(float progress, int currentBundle);

    // Set by the scene's builder.
    engine::Ref<LoadingPanelState> m_Slider;
    engine::Ref<BundlesManagement::NoInternetPopup> m_NoInternetPopup;
    IInternetChecker* m_InternetChecker = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscription m_Entry;
    tween::TweenPtr m_Animation;
};

HOLLIN_CLASS(StartSceneBundleLoadViewer, .MonoController().Implements<ILoadBundleViewer>());

}  // namespace Common::AssetBundles
