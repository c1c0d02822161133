#pragma once
// The live-ops request URL: the regional live-ops base (ending in "/api"), then the
// application id, the platform, the application version and "live".
#include <memory>
#include <optional>
#include <string>

#include "content/liveops/ApplicationInfoHandlers.h"
#include "content/liveops/ZedoLiveOpsUrlProvider.h"

namespace VexPlugins::LiveOps {

class IUrlBuilder {
public:
    virtual ~IUrlBuilder() = default;
    // Empty while no live-ops server is set.
    virtual std::string GetUrl() const = 0;
    virtual void SetUrl(const std::string& region) = 0;
};

class LiveOpsUrlBuilder final : public IUrlBuilder {
public:
    // `api` is a second service base that no request uses.
    explicit LiveOpsUrlBuilder(std::string api = "");
    LiveOpsUrlBuilder(std::string api, std::unique_ptr<IApplicationInfoHandler> platform, std::unique_ptr<IApplicationInfoHandler> appId);

    std::string GetUrl() const override;
    // Chooses the base for the region; until then the default base is used.
    void SetUrl(const std::string& region) override;
    const std::string& Api() const { return m_Api; }
    const std::optional<std::string>& Region() const { return m_Region; }

private:
    std::string m_Api;
    std::unique_ptr<IApplicationInfoHandler> m_PlatformInfo;
    std::unique_ptr<IApplicationInfoHandler> m_AppIdInfo;
    std::optional<std::string> m_Region;
};

}  // namespace VexPlugins::LiveOps
