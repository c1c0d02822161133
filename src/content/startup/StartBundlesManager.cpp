#include "content/startup/StartBundlesManager.h"

#include "content/bundles/NoInternetPopup.h"
#include "core/Hollin/Beans.h"
#include "core/SceneStart/StartSceneStartManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

const std::vector<std::string>& StartBundlesManager::StartBundles() {
    // Localization and constants first, then the windows and the balance, then the scenery of
    // the first mine.
    static const std::vector<std::string> bundles = {
        "common/localization", "common/constants",      "windows/windows",        "common/balance",       "lifts/lift_island1",
        "mines/mine_island1",  "paralaxes/paralax_1_1", "resources/resource_1_1", "trades/trade_island1", "view_common/view_common",
        "equipment/window",    "equipment/sprite",      "equipment/equipment_icon", "equipment/reagents_icon",
    };
    return bundles;
}

void StartBundlesManager::OnDestroy() {
    *m_Alive = false;
    if (m_Deadline) m_Deadline->Kill();
    if (m_Retry) m_Retry->Kill();
}

void StartBundlesManager::Init() {
    m_IsInitialized = false;
    engine::Debug::Log("StartBundlesManager >>> start init");
    if (!m_LoadRequester) m_LoadRequester = m_Requester.Get();
    // The start-up machine is no bean: it enters itself in the table as its scene is built.
    if (!m_StartManager)
        m_StartManager = Hollin::Beans::Find<Scenes::StartScene::StartSceneStartManager::StartSceneStartManager>();
    LoadNextFile();
}

void StartBundlesManager::LoadNextFile() {
    if (m_Deadline) m_Deadline->Kill();
    m_Deadline.reset();
    if (m_CurrentBundleIndex >= m_LoadBundles.size()) {
        engine::Debug::Log("StartBundlesManager >>> successful loading constants bundle");
        m_IsInitialized = true;
        return;
    }
    const std::size_t index = m_CurrentBundleIndex++;
    const int attempt = ++m_Attempt;
    if (!m_LoadRequester) {
        engine::Debug::LogError("StartBundlesManager >>> no bundle requester to load [" + m_LoadBundles[index] + "]");
        OnFailed(index, attempt);
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    ArmDeadline(index, attempt);
    m_LoadRequester->RequestDataLoader(
        m_LoadBundles[index],
        [this, alive, attempt](std::shared_ptr<Utility::IDataLoader>) {
            if (alive.expired() || attempt != m_Attempt) return;
            LoadNextFile();
        },
        [this, alive, index, attempt] {
            if (alive.expired() || attempt != m_Attempt) return;
            OnFailed(index, attempt);
        });
}

void StartBundlesManager::ArmDeadline(std::size_t index, int attempt) {
    std::weak_ptr<bool> alive = m_Alive;
    m_Deadline = tween::Tween::DelayedCall(RequestDeadlineSeconds, [this, alive, index, attempt] {
        if (alive.expired() || attempt != m_Attempt) return;
        // The request waits for the player to answer the no-internet popup: that is no hang,
        // and giving up under it would ask for the bundle a second time behind the popup.
        auto* popup = engine::Engine::Get().FindObjectOfType<Common::BundlesManagement::NoInternetPopup>(true);
        if (popup && popup->IsShown()) {
            ArmDeadline(index, attempt);
            return;
        }
        engine::Debug::LogError("StartBundlesManager >>> no answer for [" + m_LoadBundles[index] + "] in " +
                                std::to_string(static_cast<int>(RequestDeadlineSeconds)) + " s");
        OnFailed(index, attempt);
    });
}

void StartBundlesManager::OnFailed(std::size_t index, int attempt) {
    if (attempt != m_Attempt) return;
    ++m_Attempt;  // whatever the given-up request still says is ignored
    if (m_Deadline) m_Deadline->Kill();
    m_Deadline.reset();
    ++m_Failures;
    m_LastFailedBundle = m_LoadBundles[index];
    engine::Debug::LogError("StartBundlesManager >>> [" + m_LastFailedBundle + "] could not be loaded; the start steps back to try it again");
    // The failed bundle is the next one asked for: skipping it would start the game without it.
    m_CurrentBundleIndex = index;
    if (m_StartManager) {
        m_StartManager->RestartPreviousStage();
        return;
    }
    // No start-up machine to step back (a test scene): try again in a second.
    std::weak_ptr<bool> alive = m_Alive;
    m_Retry = tween::Tween::DelayedCall(1, [this, alive] {
        if (!alive.expired()) LoadNextFile();
    });
}
