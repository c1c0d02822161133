#pragma once
#include <string>

namespace Common::LiveOps {

class IZedoLiveOpsUrlProvider {
public:
    virtual ~IZedoLiveOpsUrlProvider() = default;
    // The live-ops server chosen for the region, ending in "/api"; empty when none is set.
    virtual const std::string& GetServerUrl() const = 0;
};

}  // namespace Common::LiveOps
