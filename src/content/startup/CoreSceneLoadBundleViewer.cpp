/*
 * Builds the strip and text line that show bundle download progress in the game scene, and
 * switches them on and off. Create assembles the objects and ends with Init, which hides both. A
 * progress report shows them again and rewrites the line through m_Builder, until CompleteLoading
 * hides them. A no-internet report goes to the popup if one is set, otherwise straight to its
 * callback.
 */
#include "content/startup/CoreSceneLoadBundleViewer.h"

#include "core/Hollin/Beans.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Common::AssetBundles {

CoreSceneLoadBundleViewer* CoreSceneLoadBundleViewer::Create(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("CoreSceneLoadBundleViewer", parent);
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 900;  // over the HUD, under the popups
    canvas->FitToScreen();
    auto* viewer = root->AddComponent<CoreSceneLoadBundleViewer>();

    // A strip at the top of the screen, clear of the HUD's counters.
    auto* strip = engine::GameObject::Create("LoadingIndicator", root)->AddComponent<ui::RectTransform>();
    strip->SetSizeDelta({700, 64});
    strip->SetAnchoredPosition({0, 700});
    auto* back = strip->GetGameObject()->AddComponent<ui::Image>();
    back->color = {0, 0, 0, 0.6f};
    back->raycastTarget = false;
    viewer->m_LoadingIndicator = strip->GetGameObject();

    auto* line = engine::GameObject::Create("LoadingDescription", root)->AddComponent<ui::RectTransform>();
    line->SetSizeDelta({680, 56});
    // The line is a sibling of the strip, not its child, so it needs the same position to lie over
    // it and its own SetActive calls.
    line->SetAnchoredPosition({0, 700});
    auto* text = line->GetGameObject()->AddComponent<ui::Text>();
    text->fontSize = 34;
    text->alignment = ui::TextAlignment::Center;
    text->raycastTarget = false;
    viewer->m_LoadingDescription = line->GetGameObject();
    viewer->m_LoadingDescriptionText = text;
    // Must follow the assignments above: Init hides only the objects whose pointers are already
    // set.
    viewer->Init();
    return viewer;
}

void CoreSceneLoadBundleViewer::Awake() { m_Entry = Hollin::Beans::EnterObject(this); }

// May be called again. The call from Create runs before a caller can assign m_NoInternetPopup, so
// a popup set later gets its checker only through another Init.
void CoreSceneLoadBundleViewer::Init() {
    m_Builder.emplace("extra_loading");
    CompleteLoading(false);
    if (!m_InternetChecker) m_InternetChecker = Hollin::Beans::Find<IInternetChecker>();
    if (m_NoInternetPopup) m_NoInternetPopup->Init(m_InternetChecker);
}

void CoreSceneLoadBundleViewer::LoadingBundleProgress(float progress, const std::string& fileName, float fileLength, const std::string& unit,
                                                      int currentBundle, int allBundles) {
    // Covers a progress report that arrives before Init has made the builder.
    if (!m_Builder) m_Builder.emplace("extra_loading");
    if (m_LoadingIndicator) m_LoadingIndicator->SetActive(true);
    if (m_LoadingDescription) m_LoadingDescription->SetActive(true);
    const std::string& line = m_Builder->LoadingBundleProgress(progress, fileName, fileLength, unit, currentBundle, allBundles);
    if (m_LoadingDescriptionText) m_LoadingDescriptionText->SetText(line);
}

void CoreSceneLoadBundleViewer::NoInternetAtLoadingBundle(std::function<void()> callback, bool) {
    // The game goes on in this scene: the popup never blocks it.
    if (m_NoInternetPopup) {
        m_NoInternetPopup->Show(std::move(callback), false);
        return;
    }
    // With no popup to answer, the callback runs at once, so whatever waits on it can continue.
    if (callback) callback();
}

void CoreSceneLoadBundleViewer::CompleteLoading(bool otherBundlesDownloading) {
    // While other bundles still download, the strip and its last text stay up.
    if (otherBundlesDownloading) return;
    if (m_LoadingIndicator) m_LoadingIndicator->SetActive(false);
    if (m_LoadingDescription) m_LoadingDescription->SetActive(false);
}

bool CoreSceneLoadBundleViewer::IsIndicatorShown() const { return m_LoadingIndicator && m_LoadingIndicator->ActiveInHierarchy(); }

}  // namespace Common::AssetBundles
