#pragma once
// Stops an outdated build at the start: asks live-ops for the lowest version and build still
// accepted and, when this build is older, shows the blocking popup whose only button opens the
// store page. Holds the start for at most m_WaitingTime seconds; without a network, a live-ops
// server or an answer, the start goes on.
//
// The start may continue when IsGetServerDatas is set and IsForceUpdate is not.
#include <memory>
#include <optional>
#include <string>

#include "content/liveops/ForceUpdateData.h"
#include "content/liveops/ForceUpdatePopup.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Common/Version/VersionConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ForceUpdate {

class ForceUpdateController final : public engine::Component, public MasterFSM::IControlEntity {
public:
    static constexpr float m_WaitingTime = 15.0f;
    // The store's page of the game; a setting.
    static inline std::string StoreUrl = "https://play.google.com/store/apps/details?id=com.roz.orvalis";

    bool IsForceUpdate = false;
    bool IsGetServerDatas = false;
    bool MayContinue() const { return !IsForceUpdate && IsGetServerDatas; }

    MasterFSM::OperationStatus Initing() override;

    void SetStatusSkipForceUpdate();
    void ResetStatusSkipForceUpdate();

    // The popup it shows; none only logs the demand.
    void SetPopup(ForceUpdatePopup* popup) { m_ForceUpdatePopup = popup; }
    ForceUpdatePopup* Popup() const { return m_ForceUpdatePopup.Get(); }
    // The build-number asset; by default the built-in resource "Version".
    void SetVersionConfig(Common::Version::VersionConfig config) { m_VersionConfig = std::move(config); }

    // Whether a server that accepts `minVersion` and `minBundle` no longer accepts the
    // installed `appVersion` and `appBundle`. A part this build cannot read is logged and
    // does not demand anything: a damaged build never locks the player out.
    static bool IsUpdateDemanded(const std::optional<std::string>& minVersion, int minBundle, const std::string& appVersion,
                                 std::optional<int> appBundle);

protected:
    void OnDestroy() override;

private:
    void GetGeneralDataToLiveOps();
    void CheckVersionApplication();
    bool IsOffline() const;
    void OpenAppLinkURL();
    engine::Routine BreakGetData();

    std::shared_ptr<ForceUpdateData> m_ForceUpdateData;
    std::optional<int> m_AppBundle;
    engine::RoutineHandle m_BreakGetData;
    engine::Ref<ForceUpdatePopup> m_ForceUpdatePopup;
    std::optional<Common::Version::VersionConfig> m_VersionConfig;
    engine::Subscription m_PopupClick;
    engine::Subscription m_LiveOpsFailed;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

HOLLIN_CLASS(ForceUpdateController, .Stage("StartScenePhase1", 150));

}  // namespace ForceUpdate
