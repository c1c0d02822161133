#pragma once
// What the live-ops presenter asks of its server: where the request goes (the regional
// live-ops base, application id, platform, version, "live"), the request body, which replies
// count, the cache of the last accepted reply and how long it stays fresh.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/liveops/ILiveOpsImpl.h"
#include "content/liveops/JsonFactory.h"
#include "content/liveops/LiveOpsUrlBuilder.h"
#include "content/liveops/LiveOpsValidators.h"
#include "content/liveops/LiveOpsPrefsDataHandler.h"
#include "content/liveops/LiveOpsResponceJsonContainer.h"
#include "platform/engine/Clock.h"

namespace VexPlugins::LiveOps {

class KorvaneLiveOpsModel {
public:
    static constexpr int DefaultDurationOfDataObsolescence = 1800;
    static constexpr const char* ProductionAppId = CustomApplicationIdInfoHandler::DefaultAppId;

    KorvaneLiveOpsModel();
    // The request URL; empty while no live-ops server is set (or without a URL builder).
    std::string RequestUrl() const { return m_UrlBuilder ? m_UrlBuilder->GetUrl() : std::string(); }
    void SetRegion(const std::string& region) {
        m_Region = region;
        if (m_UrlBuilder) m_UrlBuilder->SetUrl(region);
    }
    const std::optional<std::string>& Region() const { return m_Region; }
    void SetUrlBuilder(std::unique_ptr<IUrlBuilder> builder) { m_UrlBuilder = std::move(builder); }
    void SetDateHandler(std::unique_ptr<IDateHandler> handler) { m_DateHandler = std::move(handler); }
    void SetJsonFactory(std::unique_ptr<IJsonFactory> factory) { m_JsonFactory = std::move(factory); }
    const IStatusValidator& GetStatusValidator() const { return m_StatusValidator; }

    // True until a reply is accepted in this run, and again once it is older than the
    // obsolescence time.
    bool InfoIsOutdated() const;
    int DurationOfDataObsolescence() const { return m_DurationOfDataObsolescence; }
    engine::WallTime LastInfoReceiveDate() const { return m_LastInfoReceiveDate; }
    engine::WallTime DateTimeNow() const { return m_DateHandler ? m_DateHandler->Now() : engine::Clock::Get().Now(); }

    // Only a reply whose status parses, the status validator accepts and that has no error
    // text carries values.
    static bool StatusValidator(const LiveOpsResponceJsonContainer& reply) { return Accepts(reply, Status200Validator()); }
    static bool Accepts(const LiveOpsResponceJsonContainer& reply, const IStatusValidator& validator);
    // The values of `impl` in the cached reply; false (logged) when it has none.
    bool GetLiveOpsParameters(const ILiveOpsImpl* impl, std::unique_ptr<ILiveOpsParams>& parameters);

    void SetUserProperty(const std::string& key, const std::string& value) {
        if (m_JsonFactory) m_JsonFactory->SetProperty(key, value);
    }
    // The compact JSON body: player and attribution ids and the user properties.
    std::string CreateRequestInfoJson() const { return m_JsonFactory ? m_JsonFactory->Create() : std::string("{}"); }
    // Records the time and keeps the reply as the cached one; false (the reason in `error`,
    // the cache as it was) for a reply too large to keep.
    bool SetResponseInfoJson(LiveOpsResponceJsonContainer reply, std::string* error = nullptr);

    LiveOpsPrefsDataHandler& Cache() { return m_ServerResponseDataHandler; }

private:
    std::optional<std::string> m_Region;
    std::unique_ptr<IUrlBuilder> m_UrlBuilder;
    std::unique_ptr<IDateHandler> m_DateHandler;
    std::unique_ptr<IJsonFactory> m_JsonFactory;
    Status200Validator m_StatusValidator;
    LiveOpsPrefsDataHandler m_ServerResponseDataHandler;
    int m_DurationOfDataObsolescence = DefaultDurationOfDataObsolescence;
    engine::WallTime m_LastInfoReceiveDate = engine::WallTime::min();
};

}  // namespace VexPlugins::LiveOps
