#include "content/liveops/ForceUpdateController.h"

#include <charconv>

#include "content/bundles/IInternetChecker.h"
#include "content/liveops/DottedVersion.h"
#include "content/liveops/LiveOpsPresenter.h"
#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace ForceUpdate {

using VexPlugins::LiveOps::LiveOpsPresenter;

MasterFSM::OperationStatus ForceUpdateController::Initing() {
    GetGeneralDataToLiveOps();
    return MasterFSM::kDone;
}

void ForceUpdateController::SetStatusSkipForceUpdate() {
    IsForceUpdate = false;
    IsGetServerDatas = true;
}

void ForceUpdateController::ResetStatusSkipForceUpdate() {
    IsForceUpdate = true;
    IsGetServerDatas = false;
}

bool ForceUpdateController::IsOffline() const {
    auto* checker = Hollin::Beans::Find<Common::AssetBundles::IInternetChecker>();
    return checker && !checker->IsInternetReachable();
}

void ForceUpdateController::GetGeneralDataToLiveOps() {
    // Run again when its stage is stepped back: the earlier wait is over.
    if (m_BreakGetData) StopCoroutine(m_BreakGetData);
    m_BreakGetData = 0;
    if (IsOffline()) {
        SetStatusSkipForceUpdate();
        return;
    }
    // Nobody to ask: the same as no network.
    if (!LiveOpsPresenter::HasServer()) {
        DebugExtension::Log(*this, "no live-ops server is set; the version is not checked");
        SetStatusSkipForceUpdate();
        return;
    }
    if (!m_VersionConfig) m_VersionConfig = Common::Version::VersionConfig::Load();
    m_AppBundle.reset();
    const std::string text = m_VersionConfig ? m_VersionConfig->Version : std::string();
    int bundle = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), bundle);
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) m_AppBundle = bundle;
    else DebugExtension::LogError(*this, "Error parse m_VersionConfig.Version");

    ResetStatusSkipForceUpdate();
    // A request that fails is known at once (refused, a server error, a reply that cannot be
    // read): the start does not wait out the rest of its time for it.
    m_LiveOpsFailed = LiveOpsPresenter::OnUpdateFailed.Subscribe([this, alive = std::weak_ptr<bool>(m_Alive)] {
        auto live = alive.lock();
        if (!live || !*live || IsGetServerDatas) return;
        if (m_BreakGetData) StopCoroutine(m_BreakGetData);
        m_BreakGetData = 0;
        DebugExtension::Log(*this, "the live-ops request failed; the start goes on without the version check");
        SetStatusSkipForceUpdate();
    });
    LiveOpsPresenter::UpdateRemoteInfo();
    if (IsGetServerDatas) return;  // it failed before it was sent
    // Only an answer that comes after this point is compared, never the cached one.
    std::weak_ptr<bool> alive = m_Alive;
    m_ForceUpdateData = std::make_shared<ForceUpdateData>([this, alive] {
        if (auto live = alive.lock(); live && *live) CheckVersionApplication();
    });
    LiveOpsPresenter::RegisterImpl(m_ForceUpdateData, false);
    m_BreakGetData = StartCoroutine(BreakGetData());
}

engine::Routine ForceUpdateController::BreakGetData() {
    co_await engine::WaitForSeconds{m_WaitingTime};
    m_BreakGetData = 0;
    if (!IsGetServerDatas) DebugExtension::Log(*this, "no minimal version came in time; the start goes on");
    SetStatusSkipForceUpdate();
}

bool ForceUpdateController::IsUpdateDemanded(const std::optional<std::string>& minVersion, int minBundle, const std::string& appVersion,
                                             std::optional<int> appBundle) {
    bool demanded = false;
    if (minVersion) {
        auto wanted = DottedVersion::Parse(*minVersion);
        auto installed = DottedVersion::Parse(appVersion);
        if (!wanted) engine::Debug::LogError("ForceUpdateController >>> the server's min_version \"" + *minVersion + "\" is not a version; ignored");
        else if (!installed) engine::Debug::LogError("ForceUpdateController >>> this build's version \"" + appVersion + "\" cannot be read; not checked");
        else demanded = *wanted > *installed;
    }
    if (appBundle) demanded = demanded || *appBundle < minBundle;
    return demanded;
}

void ForceUpdateController::CheckVersionApplication() {
    if (IsOffline()) {
        SetStatusSkipForceUpdate();
        return;
    }
    if (m_BreakGetData) StopCoroutine(m_BreakGetData);
    m_BreakGetData = 0;
    IsGetServerDatas = true;
    if (!m_ForceUpdateData) return;
    if (!IsUpdateDemanded(m_ForceUpdateData->Version(), m_ForceUpdateData->Bundle(), engine::Application::Version(), m_AppBundle)) {
        IsForceUpdate = false;
        return;
    }
    DebugExtension::Log(*this, "this build is older than the server accepts; an update is needed");
    if (auto* popup = m_ForceUpdatePopup.Get()) {
        m_PopupClick = popup->OnClick.Subscribe([this] { OpenAppLinkURL(); });
        popup->Show();
    }
    IsForceUpdate = true;
}

void ForceUpdateController::OpenAppLinkURL() { engine::Application::OpenURL(StoreUrl); }

void ForceUpdateController::OnDestroy() {
    // A later reply of the run must not reach a controller that is gone.
    // The presenter holds the feature weakly, so dropping it unregisters it.
    *m_Alive = false;
    m_ForceUpdateData.reset();
    m_PopupClick.Reset();
    m_LiveOpsFailed.Reset();
}

}  // namespace ForceUpdate
