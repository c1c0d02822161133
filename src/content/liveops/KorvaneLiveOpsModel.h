#pragma once
// What the live-ops presenter asks of its server: where the request goes (the regional
// live-ops base, application id, platform, version, "live"), the request body, which replies
// count, the cache of the last accepted reply and how long it stays fresh.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/liveops/ILiveOpsImpl.h"
#include "content/liveops/LiveOpsPrefsDataHandler.h"
#include "content/liveops/LiveOpsResponceJsonContainer.h"
#include "platform/engine/Clock.h"

namespace VexPlugins::LiveOps {

class KorvaneLiveOpsModel {
public:
    static constexpr int DefaultDurationOfDataObsolescence = 1800;
    static constexpr const char* ProductionAppId = "com.roz.orvalis";

    // The request URL; empty while no live-ops server is set.
    std::string RequestUrl() const;
    void SetRegion(const std::string& region) { m_Region = region; }
    const std::optional<std::string>& Region() const { return m_Region; }

    // True until a reply is accepted in this run, and again once it is older than the
    // obsolescence time.
    bool InfoIsOutdated() const;
    int DurationOfDataObsolescence() const { return m_DurationOfDataObsolescence; }
    engine::WallTime LastInfoReceiveDate() const { return m_LastInfoReceiveDate; }
    static engine::WallTime DateTimeNow() { return engine::Clock::Get().Now(); }

    // Only a reply with the status 200 and no error text carries values.
    static bool StatusValidator(const LiveOpsResponceJsonContainer& reply);
    // The values of `impl` in the cached reply; false (logged) when it has none.
    bool GetLiveOpsParameters(const ILiveOpsImpl* impl, std::unique_ptr<ILiveOpsParams>& parameters);

    void SetUserProperty(const std::string& key, const std::string& value) { m_Properties[key] = value; }
    // The compact JSON body: player and attribution ids and the user properties.
    std::string CreateRequestInfoJson() const;
    // Records the time and keeps the reply as the cached one.
    void SetResponseInfoJson(LiveOpsResponceJsonContainer reply);

    LiveOpsPrefsDataHandler& Cache() { return m_ServerResponseDataHandler; }

private:
    std::optional<std::string> m_Region;
    std::map<std::string, std::string> m_Properties;
    LiveOpsPrefsDataHandler m_ServerResponseDataHandler;
    int m_DurationOfDataObsolescence = DefaultDurationOfDataObsolescence;
    engine::WallTime m_LastInfoReceiveDate = engine::WallTime::min();
};

}  // namespace VexPlugins::LiveOps
