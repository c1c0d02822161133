#pragma once
// The game scene's side of the bundle engine: a small indicator with the progress line while
// scenery or windows download, and the no-internet popup, which never blocks here.
#include <memory>
#include <optional>
#include <string>

#include "content/bundles/ILoadBundleViewer.h"
#include "content/bundles/NoInternetPopup.h"
#include "content/startup/LoadingDescriptionBuilder.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace ui {
class Text;
}  // namespace ui

namespace Common::AssetBundles {

class CoreSceneLoadBundleViewer final : public engine::Component, public ILoadBundleViewer {
public:
    // Builds the hidden indicator on a canvas of its own under `parent`.
    static CoreSceneLoadBundleViewer* Create(engine::GameObject* parent = nullptr);

    void Init();

    void LoadingBundleProgress(float progress, const std::string& fileName, float fileLength, const std::string& unit) override {
        LoadingBundleProgress(progress, fileName, fileLength, unit, 1, 1);
    }
    void LoadingBundleProgress(float progress, const std::string& fileName, float fileLength, const std::string& unit, int currentBundle,
                               int allBundles) override;
    void DuplicateLoadRequest() override {}
    void NoInternetAtLoadingBundle(std::function<void()> callback, bool isBlockGame) override;
    void CompleteLoading(bool otherBundlesDownloading) override;
    void AlreadyLoad() override {}

    bool IsIndicatorShown() const;
    ui::Text* Description() const { return m_LoadingDescriptionText; }

    // Set by the scene's builder: the popup that lives on from the start scene.
    engine::Ref<BundlesManagement::NoInternetPopup> m_NoInternetPopup;
    IInternetChecker* m_InternetChecker = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override { m_Entry.Reset(); }

private:
    std::optional<LoadingDescriptionBuilder> m_Builder;
    engine::GameObject* m_LoadingIndicator = nullptr;
    engine::GameObject* m_LoadingDescription = nullptr;
    ui::Text* m_LoadingDescriptionText = nullptr;
    engine::Subscription m_Entry;
};

HOLLIN_CLASS(CoreSceneLoadBundleViewer, .MonoController().Implements<ILoadBundleViewer>());

}  // namespace Common::AssetBundles
